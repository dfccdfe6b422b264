// The payment slip on paper, printed as the user prints it: from its preview, through the print
// dialog, to the queues of a print system of the test's own. Whatever the paper and the margins
// the printer reports, the queue receives the whole sheet inside the area the printer reaches,
// scaled no more than that needs, with the barcode the bank reads; a queue that refuses the job,
// one that holds it and a machine without printers are said, never taken for a print.

#include "declarations/pago_cabecera.h"
#include "reports/seleccion_hojas.h"
#include "reports/motor_reportes.h"
#include "support/base_declaraciones.h"
#include "support/impresora_del_programa.h"
#include "support/impresora_guionada.h"
#include "support/pdf_prueba.h"
#include "support/servidor_cups.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <functional>
#include <cups/cups.h>

namespace {

using namespace prueba_declaraciones;

// The slip of the fixture's declaration: its three copies on one sheet, and its barcode.
const QString kCodigo = QStringLiteral("CODE-128:000123" "01" "01" "04" "05" "00123456" "00000000"
                                       "0000617" "00" "*");

// The pictures the pages are measured on: two pixels a point.
constexpr int kPixelesPorPunto = 2;
constexpr int kPuntos = 72 * kPixelesPorPunto;

class ImpresionPapelTest : public BaseDeclaraciones {
protected:
    void SetUp() override
    {
        ASSERT_EQ(cups.falla(), QString());
        activarEntorno();
        vencimiento(2004, 5, QStringLiteral("2004-06-15"));
        sql("DELETE FROM Tasas");
        base.ejecutar(QStringLiteral("INSERT INTO Tasas (FechaVig, Tasa) VALUES (?, ?)"),
                      {QStringLiteral("2004-01-01"), monto("3.00")});
        const qint64 id = cabecera();
        retencion(id, {.comprobante = QStringLiteral("00000001"), .retenido = "1234.56"});
        ASSERT_TRUE(entorno.activarCabecera(id));
        // B. de Pago fills the slip's rows; the test prints them as its preview does.
        dialogs.respuestas = {Respuesta::Si};
        dialogs.textos = {QStringLiteral("20/06/2004"), std::nullopt};
        ImpresoraGuionada anotada;
        ASSERT_TRUE(imprimirBoletaPago(contexto, id, anotada));
        dialogs.mensajes.clear();
    }

    // The preview of the slip, Imprimir, and in the print dialog the queue `cola` with the paper
    // `papel` (none: the one the printer starts with), then OK. What the program said.
    std::vector<Mensaje> imprimir(const QString& cola, std::optional<QPageSize::PageSizeId> papel,
                                  MotorReportes::ListarImpresoras impresoras =
                                      &QPrinterInfo::availablePrinterNames)
    {
        dialogs.mensajes.clear();
        dialogs.clasesAbiertas.clear();
        dialogs.modales = {QDialog::Accepted, 0};
        dialogs.alAbrir = [&](QDialog& ventana) {
            if (auto* dialogo = qobject_cast<QPrintDialog*>(&ventana)) {
                // The dialog starts on the printer's own paper; the user may choose another.
                dialogo->printer()->setPrinterName(cola);
                dialogo->printer()->setPageSize(
                    papel ? QPageSize(*papel) : QPrinterInfo::printerInfo(cola).defaultPageSize());
                return;
            }
            for (QAction* accion : ventana.findChildren<QAction*>())
                if (accion->text() == QStringLiteral("Imprimir...")) accion->trigger();
        };
        MotorReportes motor(base, dialogs, reportesDelPrograma(), std::move(impresoras));
        EXPECT_TRUE(motor.imprimir({QStringLiteral("bolpago.rpt"), 1, Destino::Pantalla}).correcto());
        dialogs.alAbrir = nullptr;
        return dialogs.mensajes;
    }

    // What the user does in the print dialog, in its own widgets, before its Imprimir.
    struct EnElDialogo {
        QStringList colas{};  // chosen one after the other in its list of printers, as typing does
        std::optional<QString> paginas{};  // typed in "Páginas"
        ConjuntoHojas juego = ConjuntoHojas::Todas;  // its "page set"
        bool inverso = false;
        int copias = 1;
        std::function<void()> antes{};  // what happens meanwhile, before Imprimir is pressed
    };

    // The preview of the slip, with `copias` copies of its own, Imprimir, and in the print dialog
    // what `enDialogo` says; then the dialog's Imprimir, which Qt answers as it does for the user.
    // What the program said.
    std::vector<Mensaje> imprimirConDialogo(const EnElDialogo& enDialogo, int copias = 1)
    {
        dialogs.mensajes.clear();
        dialogs.clasesAbiertas.clear();
        dialogs.modales = {0, 0};
        dialogs.alAbrir = [&](QDialog& ventana) {
            if (auto* dialogo = qobject_cast<QPrintDialog*>(&ventana)) {
                auto* impresoras = dialogo->findChild<QComboBox*>(QStringLiteral("printers"));
                for (const QString& cola : enDialogo.colas)
                    impresoras->setCurrentIndex(impresoras->findText(cola));
                if (enDialogo.paginas) {
                    dialogo->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))
                        ->setChecked(true);
                    dialogo->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))
                        ->setText(*enDialogo.paginas);
                }
                dialogo->findChild<QComboBox*>(QStringLiteral("pageSetCombo"))
                    ->setCurrentIndex(int(enDialogo.juego));
                dialogo->findChild<QCheckBox*>(QStringLiteral("reverse"))
                    ->setChecked(enDialogo.inverso);
                dialogo->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(enDialogo.copias);
                if (enDialogo.antes) enDialogo.antes();
                dialogo->accept();
                // The dialog closes only when it takes what it was given.
                dialogs.modales.front() = dialogo->result();
                return;
            }
            for (QAction* accion : ventana.findChildren<QAction*>())
                if (accion->text() == QStringLiteral("Imprimir...")) accion->trigger();
        };
        MotorReportes motor(base, dialogs, reportesDelPrograma());
        EXPECT_TRUE(
            motor.imprimir({QStringLiteral("bolpago.rpt"), copias, Destino::Pantalla}).correcto());
        dialogs.alAbrir = nullptr;
        return dialogs.mensajes;
    }

    ServidorCups cups;
};

struct Papel {
    QPageSize::PageSizeId id;
    QSize puntos;
};
const Papel kA4{QPageSize::A4, {595, 842}};
const Papel kCarta{QPageSize::Letter, {612, 792}};

struct CasoPapel {
    const char* cola;
    const char* papelDeLaCola;
    QMarginsF margenes;  // points the printer cannot reach: left, top, right, bottom
    std::optional<Papel> elegido;  // chosen in the dialog; none: the queue's own
    Papel papel;                   // the paper of the job
};

TEST_F(ImpresionPapelTest, EnCadaPapelLaHojaEnteraDentroDeLoQueLaImpresoraAlcanza)
{
    const CasoPapel casos[] = {
        // A page the printer reaches to its edges: the sheet exactly as laid out.
        {"SinMargenes", "A4", {0, 0, 0, 0}, std::nullopt, kA4},
        // The generic PostScript driver's 4.2 mm all round, on A4 and on Letter.
        {"PostScript", "A4", {12, 12, 12, 12}, std::nullopt, kA4},
        {"PostScriptCarta", "Letter", {12, 12, 12, 12}, std::nullopt, kCarta},
        // A LaserJet's 6.3 mm at the sides, 12.7 mm at the top and the bottom.
        {"LaserJet", "A4", {18, 36, 18, 36}, std::nullopt, kA4},
        // Letter chosen in the dialog on a printer that starts on A4.
        {"PCL", "A4", {18, 12, 18, 12}, kCarta, kCarta},
    };
    // The slip as saved from the preview: the sheet as laid out, for the page that takes it so.
    const QString guardado = carpeta.ruta(QStringLiteral("boleta.pdf"));
    {
        ImpresoraGuionada aPdf(base, guardado);
        ASSERT_TRUE(aPdf.imprimir({QStringLiteral("bolpago.rpt"), 1}).correcto());
    }
    const QRect tintaDeLaHoja = pdf::tinta(QImage(pdf::imagenPagina(guardado, 1, kPuntos)));
    ASSERT_FALSE(tintaDeLaHoja.isEmpty());

    for (const CasoPapel& c : casos) {
        const QString cola = QString::fromLatin1(c.cola);
        SCOPED_TRACE(c.cola);
        ASSERT_EQ(cups.agregarCola({cola, QString::fromLatin1(c.papelDeLaCola), c.margenes}),
                  QString());
        const std::vector<Mensaje> dichos =
            imprimir(cola, c.elegido ? std::optional(c.elegido->id) : std::nullopt);
        EXPECT_TRUE(dichos.empty()) << dichos.front().texto.toStdString();
        EXPECT_EQ(dialogs.clasesAbiertas,
                  (QStringList{QStringLiteral("VistaPrevia"), QStringLiteral("DialogoImprimir")}));
        ASSERT_TRUE(cups.esperarTrabajos(cola));
        const QString recibido = cups.salida(cola);
        ASSERT_EQ(pdf::paginas(recibido).size(), 1);

        const QImage pagina(pdf::imagenPagina(recibido, 1, kPuntos));
        EXPECT_EQ(pagina.size(), c.papel.puntos * kPixelesPorPunto);
        const QMarginsF& m = c.margenes;
        const QRect alcance =
            QRect(QPoint(0, 0), c.papel.puntos * kPixelesPorPunto)
                .marginsRemoved(QMargins(qRound(m.left() * kPixelesPorPunto),
                                         qRound(m.top() * kPixelesPorPunto),
                                         qRound(m.right() * kPixelesPorPunto),
                                         qRound(m.bottom() * kPixelesPorPunto)));
        const QRect tinta = pdf::tinta(pagina);
        // A pixel of anti-aliasing either way.
        EXPECT_TRUE(alcance.adjusted(-1, -1, 1, 1).contains(tinta))
            << "tinta " << tinta.x() << "," << tinta.y() << " " << tinta.width() << "x"
            << tinta.height();
        if (c.margenes.isNull() && c.papel.puntos == kA4.puntos) {
            EXPECT_LE((tinta.topLeft() - tintaDeLaHoja.topLeft()).manhattanLength(), 2);
            EXPECT_LE((tinta.bottomRight() - tintaDeLaHoja.bottomRight()).manhattanLength(), 2);
        } else {
            // Scaled no more than the printer's area needs: the ink reaches across it one way.
            EXPECT_TRUE(tinta.width() >= alcance.width() - 4 || tinta.height() >= alcance.height() - 4)
                << "tinta " << tinta.width() << "x" << tinta.height();
        }
        // Every copy whole, from its title to the cashier's box, and the bank's barcode.
        const QString texto = pdf::texto(recibido);
        EXPECT_EQ(texto.count(QStringLiteral("BOLETA DE PAGO")), 3);
        EXPECT_EQ(texto.count(QStringLiteral("Sello y firma del cajero")), 3);
        EXPECT_EQ(pdf::codigosLeidos(pdf::imagenPagina(recibido, 1)), QStringList{kCodigo});
    }
}

TEST_F(ImpresionPapelTest, UnaColaQueNoTomaElTrabajoLoDiceYUnaEnPausaLoRetiene)
{
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Cerrada"), QStringLiteral("A4"), {}}), QString());
    ASSERT_EQ(cups.rechazarTrabajos(QStringLiteral("Cerrada")), QString());
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Prohibida"), QStringLiteral("A4"), {}}), QString());
    // It answers questions about itself and takes jobs, but not from this user: only the job sent
    // tells.
    ASSERT_EQ(cups.negarUsuarios(QStringLiteral("Prohibida")), QString());
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Pausada"), QStringLiteral("A4"), {}}), QString());
    ASSERT_EQ(cups.pausar(QStringLiteral("Pausada")), QString());

    const struct {
        const char* cola;
        QString texto;
        QString titulo;
        int enCola;  // jobs the queue holds afterwards
    } casos[] = {
        {"Cerrada",
         QStringLiteral("Error Nº 504 - La impresora 'Cerrada' no recibió el documento: no está "
                        "aceptando trabajos.\nNo se imprimió nada."),
         QStringLiteral("Error al imprimir"), 0},
        {"Prohibida",
         QStringLiteral("Error Nº 504 - La impresora 'Prohibida' no recibió el documento: el "
                        "sistema de impresión no permite a este usuario imprimir en ella.\nNo se "
                        "imprimió nada."),
         QStringLiteral("Error al imprimir"), 0},
        {"Pausada",
         QStringLiteral("La impresora 'Pausada' está en pausa: el documento quedó en su cola y se "
                        "imprimirá cuando se la reanude."),
         QStringLiteral("Atención"), 1},
    };
    for (const auto& c : casos) {
        const QString cola = QString::fromLatin1(c.cola);
        SCOPED_TRACE(c.cola);
        const std::vector<Mensaje> dichos = imprimir(cola, std::nullopt);
        ASSERT_EQ(dichos.size(), 1u);
        EXPECT_EQ(dichos[0].texto, c.texto);
        EXPECT_EQ(dichos[0].titulo, c.titulo);
        EXPECT_EQ(cups.trabajos(cola, false), c.enCola);
        EXPECT_EQ(cups.trabajos(cola, true), 0);
        EXPECT_FALSE(QFile::exists(cups.salida(cola)));
    }
}

TEST_F(ImpresionPapelTest, SinImpresorasNiSistemaDeImpresionSeDiceYSeSenalaElPdf)
{
    // A print system without queues, and none at all.
    for (const bool conSistema : {true, false}) {
        SCOPED_TRACE(conSistema);
        if (!conSistema) {
            qputenv("CUPS_SERVER", "/nonexistent/tarquel-pruebas/cups.sock");
            cupsSetServer(nullptr);
        }
        const std::vector<Mensaje> dichos = imprimir(QString(), std::nullopt);
        EXPECT_EQ(dialogs.clasesAbiertas, QStringList{QStringLiteral("VistaPrevia")});
        ASSERT_EQ(dichos.size(), 1u);
        EXPECT_TRUE(dichos[0].texto.startsWith(
            QStringLiteral("No hay ninguna impresora configurada en este equipo.")));
        EXPECT_TRUE(dichos[0].texto.contains(QStringLiteral("\"Guardar como PDF...\"")));
    }
}

// The area of a picture of the page the printer reaches, `margenes` in points off its edges.
QRect alcance(const QSize& papel, const QMarginsF& margenes)
{
    return QRect(QPoint(0, 0), papel * kPixelesPorPunto)
        .marginsRemoved(QMargins(qRound(margenes.left() * kPixelesPorPunto),
                                 qRound(margenes.top() * kPixelesPorPunto),
                                 qRound(margenes.right() * kPixelesPorPunto),
                                 qRound(margenes.bottom() * kPixelesPorPunto)));
}

// The printer chosen in the dialog is the one whose margins count, however the list got to it:
// the slip's ink inside what that printer reaches and scaled no more than it needs, whether the
// printer also takes paper of any size (most drivers) or not.
TEST_F(ImpresionPapelTest, CuentanLosMargenesDeLaImpresoraElegidaEnElDialogo)
{
    const QMarginsF ancho(57, 57, 57, 57);  // 20.1 mm
    const QMarginsF medio(30, 30, 30, 30);
    const QMarginsF angosto(12, 12, 12, 12);  // 4.2 mm
    // The first is the machine's default: the dialog opens on it.
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Ancha"), QStringLiteral("A4"), ancho}), QString());
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Media"), QStringLiteral("A4"), medio}), QString());
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Angosta"), QStringLiteral("A4"), angosto}), QString());
    ASSERT_EQ(cups.agregarCola({QStringLiteral("AngostaFija"), QStringLiteral("A4"), angosto, false}),
              QString());
    const struct {
        QStringList colas;
        QMarginsF margenes;
    } casos[] = {
        {{QStringLiteral("Media"), QStringLiteral("Angosta")}, angosto},
        {{QStringLiteral("Media"), QStringLiteral("AngostaFija")}, angosto},
        {{QStringLiteral("Angosta"), QStringLiteral("Media")}, medio},
        {{}, ancho},
    };
    for (const auto& c : casos) {
        const QString cola = c.colas.isEmpty() ? QStringLiteral("Ancha") : c.colas.last();
        SCOPED_TRACE(c.colas.join(QStringLiteral(" > ")).toStdString());
        const std::vector<Mensaje> dichos = imprimirConDialogo({.colas = c.colas});
        EXPECT_TRUE(dichos.empty()) << dichos.front().texto.toStdString();
        ASSERT_TRUE(cups.esperarTrabajos(cola));
        const QImage pagina(pdf::imagenPagina(cups.salida(cola), 1, kPuntos));
        const QRect area = alcance(kA4.puntos, c.margenes);
        const QRect tinta = pdf::tinta(pagina);
        EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(tinta))
            << "tinta " << tinta.x() << "," << tinta.y() << " " << tinta.width() << "x"
            << tinta.height();
        EXPECT_TRUE(tinta.width() >= area.width() - 4 || tinta.height() >= area.height() - 4)
            << "tinta " << tinta.width() << "x" << tinta.height();
    }
}

// The slip with four copies of its own is a document of four sheets, "Ejemplar 1 de 4" to "4 de
// 4". The dialog's pages, odd or even pages and reverse order come out as asked, each sheet once,
// whatever the print system would do with those options; the dialog's copies are the print
// system's to make.
TEST_F(ImpresionPapelTest, PaginasOrdenInversoYCopiasComoLosPideElDialogo)
{
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Cola"), QStringLiteral("A4"), {12, 12, 12, 12}}),
              QString());
    const struct {
        std::optional<QString> paginas;
        ConjuntoHojas juego;
        bool inverso;
        int copias;
        std::vector<int> ejemplares;  // the copy each page of the job shows, in order
    } casos[] = {
        {std::nullopt, ConjuntoHojas::Todas, false, 1, {1, 2, 3, 4}},
        {std::nullopt, ConjuntoHojas::Todas, true, 1, {4, 3, 2, 1}},
        {std::nullopt, ConjuntoHojas::Todas, true, 2, {4, 3, 2, 1}},
        {QStringLiteral("1"), ConjuntoHojas::Todas, false, 1, {1}},
        {QStringLiteral("2-3"), ConjuntoHojas::Todas, false, 1, {2, 3}},
        {QStringLiteral("2-3"), ConjuntoHojas::Todas, true, 1, {3, 2}},
        {QStringLiteral("1,4"), ConjuntoHojas::Todas, true, 3, {4, 1}},
        {QStringLiteral("2-9"), ConjuntoHojas::Todas, false, 1, {2, 3, 4}},
        {std::nullopt, ConjuntoHojas::Impares, true, 1, {3, 1}},
        {std::nullopt, ConjuntoHojas::Pares, false, 1, {2, 4}},
        {QStringLiteral("2-4"), ConjuntoHojas::Impares, true, 1, {3}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paginas.value_or(QStringLiteral("todas")).toStdString() + " juego "
                     + std::to_string(int(c.juego)) + (c.inverso ? " inverso" : "") + " copias "
                     + std::to_string(c.copias));
        QFile::remove(cups.salida(QStringLiteral("Cola")));
        const std::vector<Mensaje> dichos = imprimirConDialogo(
            {.colas = {QStringLiteral("Cola")}, .paginas = c.paginas, .juego = c.juego,
             .inverso = c.inverso, .copias = c.copias},
            4);
        EXPECT_TRUE(dichos.empty()) << dichos.front().texto.toStdString();
        ASSERT_TRUE(cups.esperarTrabajos(QStringLiteral("Cola")));
        // The footer "Ejemplar n de 4" shares its line with the cashier's box.
        std::vector<int> ejemplares;
        for (const QString& pagina : pdf::paginas(cups.salida(QStringLiteral("Cola")))) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("\\b(\\d) de 4\\b")).match(pagina);
            ejemplares.push_back(m.hasMatch() ? m.captured(1).toInt() : 0);
        }
        EXPECT_EQ(ejemplares, c.ejemplares);
        const ServidorCups::Recibido recibido = cups.recibido(QStringLiteral("Cola"));
        EXPECT_EQ(recibido.copias, c.copias);
        for (const QString& opcion : recibido.opciones) {
            EXPECT_FALSE(opcion.startsWith(QStringLiteral("page-ranges="))) << opcion.toStdString();
            EXPECT_FALSE(opcion.startsWith(QStringLiteral("page-set="))) << opcion.toStdString();
        }
    }
}

// What "Páginas" cannot print is said: an entry that names no pages before the dialog closes (it
// stays open to be corrected), pages the document does not have once it is known. Nothing goes
// to the printer.
TEST_F(ImpresionPapelTest, PaginasQueNoSePuedenImprimirSeDicenYNoSeImprimeNada)
{
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Cola"), QStringLiteral("A4"), {12, 12, 12, 12}}),
              QString());
    const QString como = QStringLiteral(
        "Separe las páginas con comas y escriba cada intervalo como dos números unidos por un "
        "guion, sin que se superpongan; por ejemplo: 1,3-5.");
    const struct {
        QString paginas;
        ConjuntoHojas juego;
        Mensaje dicho;
        QStringList abiertas;  // the windows opened
    } casos[] = {
        {QStringLiteral("1;2"), ConjuntoHojas::Todas,
         {QStringLiteral("\"1;2\" no indica páginas del documento.\n") + como,
          QStringLiteral("Páginas mal indicadas"), Icono::Exclamacion},
         {QStringLiteral("VistaPrevia"), QStringLiteral("DialogoImprimir")}},
        {QStringLiteral("0"), ConjuntoHojas::Todas,
         {QStringLiteral("\"0\" no indica páginas del documento.\n") + como,
          QStringLiteral("Páginas mal indicadas"), Icono::Exclamacion},
         {QStringLiteral("VistaPrevia"), QStringLiteral("DialogoImprimir")}},
        {QStringLiteral(" "), ConjuntoHojas::Todas,
         {QStringLiteral("No indicó qué páginas imprimir.\n") + como,
          QStringLiteral("Páginas mal indicadas"), Icono::Exclamacion},
         {QStringLiteral("VistaPrevia"), QStringLiteral("DialogoImprimir")}},
        {QStringLiteral("5-6"), ConjuntoHojas::Todas,
         {QStringLiteral("Error Nº 505 - El documento tiene 4 hoja(s): las páginas pedidas (5-6) "
                         "no están en él.\nNo se imprimió nada."),
          QStringLiteral("Error al imprimir"), Icono::Critico},
         {QStringLiteral("VistaPrevia"), QStringLiteral("DialogoImprimir")}},
        {QStringLiteral("2"), ConjuntoHojas::Impares,
         {QStringLiteral("Error Nº 505 - El documento tiene 4 hoja(s): entre las páginas pedidas "
                         "no hay ninguna impar.\nNo se imprimió nada."),
          QStringLiteral("Error al imprimir"), Icono::Critico},
         {QStringLiteral("VistaPrevia"), QStringLiteral("DialogoImprimir")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paginas.toStdString());
        const std::vector<Mensaje> dichos = imprimirConDialogo(
            {.colas = {QStringLiteral("Cola")}, .paginas = c.paginas, .juego = c.juego}, 4);
        ASSERT_EQ(dichos.size(), 1u);
        EXPECT_EQ(dichos[0].texto, c.dicho.texto);
        EXPECT_EQ(dichos[0].titulo, c.dicho.titulo);
        EXPECT_EQ(dichos[0].icono, c.dicho.icono);
        EXPECT_EQ(dialogs.clasesAbiertas, c.abiertas);
        EXPECT_EQ(cups.trabajos(QStringLiteral("Cola"), false), 0);
        EXPECT_EQ(cups.trabajos(QStringLiteral("Cola"), true), 0);
    }
}

// The print system stops, or the chosen queue is removed, while the dialog is open: each is said
// for what it is, and nothing is printed.
TEST_F(ImpresionPapelTest, UnSistemaQueDejaDeResponderNoEsUnaColaQueYaNoEsta)
{
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Cola"), QStringLiteral("A4"), {12, 12, 12, 12}}),
              QString());
    ASSERT_EQ(cups.agregarCola({QStringLiteral("Otra"), QStringLiteral("A4"), {12, 12, 12, 12}}),
              QString());
    const struct {
        const char* cola;
        std::function<void()> mientras;
        QString motivo;
    } casos[] = {
        {"Otra", [&] { ASSERT_EQ(cups.quitarCola(QStringLiteral("Otra")), QString()); },
         QStringLiteral("ya no está en el sistema de impresión")},
        {"Cola", [&] { cups.detener(); },
         QStringLiteral("el sistema de impresión de este equipo no responde")},
    };
    for (const auto& c : casos) {
        const QString cola = QString::fromLatin1(c.cola);
        SCOPED_TRACE(c.cola);
        const std::vector<Mensaje> dichos =
            imprimirConDialogo({.colas = {cola}, .antes = c.mientras});
        ASSERT_EQ(dichos.size(), 1u);
        EXPECT_EQ(dichos[0].texto,
                  QStringLiteral("Error Nº 504 - La impresora '%1' no recibió el documento: %2.\n"
                                 "No se imprimió nada.")
                      .arg(cola, c.motivo));
        EXPECT_EQ(dichos[0].titulo, QStringLiteral("Error al imprimir"));
        EXPECT_FALSE(QFile::exists(cups.salida(cola)));
    }
}

} // namespace
