#include "reports/dialogo_imprimir.h"

#include "platform/dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintEngine>
#include <QPrinter>
#include <QRadioButton>

namespace {

// Where Qt's CUPS print engine keeps the options it sends with the job besides its own: a flat
// list of names and values.
constexpr auto kOpcionesCups = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The options the dialog left for the print system to pick pages by.
const QStringList kOpcionesDePaginas = {QStringLiteral("page-ranges"), QStringLiteral("page-set")};

void quitarOpcionesCups(QPrinter& impresora, const QStringList& nombres)
{
    QPrintEngine* motor = impresora.printEngine();
    const QStringList opciones = motor->property(kOpcionesCups).toStringList();
    QStringList quedan;
    for (qsizetype i = 0; i + 1 < opciones.size(); i += 2)
        if (!nombres.contains(opciones[i])) quedan << opciones[i] << opciones[i + 1];
    motor->setProperty(kOpcionesCups, quedan);
}

QString paginasMalIndicadas(const QString& escrito)
{
    const QString como = QStringLiteral(
        "Separe las páginas con comas y escriba cada intervalo como dos números unidos por un "
        "guion, sin que se superpongan; por ejemplo: 1,3-5.");
    if (escrito.trimmed().isEmpty()) return QStringLiteral("No indicó qué páginas imprimir.\n") + como;
    return QStringLiteral("\"%1\" no indica páginas del documento.\n").arg(escrito.trimmed()) + como;
}

} // namespace

DialogoImprimir::DialogoImprimir(QPrinter& impresora, Dialogs& dialogs, QWidget* parent)
    : QPrintDialog(&impresora, parent), dialogs_(dialogs)
{
    // Qt moves the printer to each printer the list goes through, typing included, before this
    // runs.
    if (auto* impresoras = findChild<QComboBox*>(QStringLiteral("printers")))
        connect(impresoras, &QComboBox::currentIndexChanged, this,
                &DialogoImprimir::margenesDeLaImpresora);
    margenesDeLaImpresora();
}

// A printer's page layout keeps its margins no narrower than the least the printer reaches, and
// Qt leaves them as they were when the printer changes: they start again from the new one's.
// What the user then sets in Propiedades comes on top of them.
void DialogoImprimir::margenesDeLaImpresora()
{
    const QPageLayout hoja = printer()->pageLayout();
    printer()->setPageMargins(hoja.minimumMargins(), hoja.units());
}

void DialogoImprimir::accept()
{
    const auto* porPaginas = findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    const auto* paginas = findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    if (porPaginas && paginas && porPaginas->isChecked()) {
        const QPageRanges pedidas = QPageRanges::fromString(paginas->text());
        if (pedidas.isEmpty()) {
            dialogs_.aviso(paginasMalIndicadas(paginas->text()),
                           QStringLiteral("Páginas mal indicadas"), Icono::Exclamacion);
            return;
        }
        // Qt's own check reads the printer's pages before it gives it those typed here.
        printer()->setPageRanges(pedidas);
    }
    QPrintDialog::accept();
    if (result() != QDialog::Accepted) return;

    // Its entries, in the order Qt adds them: every page, the odd ones, the even ones. A dialog
    // that prints to a file has it disabled.
    const auto* juego = findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    if (juego && juego->isEnabled() && juego->currentIndex() == 1) conjunto_ = ConjuntoHojas::Impares;
    else if (juego && juego->isEnabled() && juego->currentIndex() == 2) conjunto_ = ConjuntoHojas::Pares;
    if (printer()->outputFormat() == QPrinter::NativeFormat)
        quitarOpcionesCups(*printer(), kOpcionesDePaginas);
}
