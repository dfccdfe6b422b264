#include "reports/impresion_papel.h"

#include "database/error_motor.h"
#include "platform/cola_impresion.h"
#include "reports/hojas_a4.h"
#include "reports/paginas_reporte.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <algorithm>

namespace {

EnvioImpresora noRecibio(const QString& impresora, const QString& motivo)
{
    return {{errores_impresion::Impresora,
             QStringLiteral("La impresora '%1' no recibió el documento: %2.\nNo se imprimió nada.")
                 .arg(impresora, motivo)},
            {}};
}

// Whether any sheet of the `hojas` the document takes is among the pages asked for.
bool algunaPagina(const QPageRanges& paginas, int hojas)
{
    for (const QPageRanges::Range& r : paginas.toRangeList())
        if (r.from <= hojas) return true;
    return false;
}

// The area of the paper the printer reaches, in millimetres from the paper's corner: the paper
// without the printer's margins, or the user's where they are wider.
QRectF areaImprimible(const QPageLayout& hoja)
{
    QPageLayout enMilimetros = hoja;
    enMilimetros.setUnits(QPageLayout::Millimeter);
    const QMarginsF propios = enMilimetros.margins();
    const QMarginsF impresora = enMilimetros.minimumMargins();
    return enMilimetros.fullRect(QPageLayout::Millimeter)
        .adjusted(std::max(propios.left(), impresora.left()),
                  std::max(propios.top(), impresora.top()),
                  -std::max(propios.right(), impresora.right()),
                  -std::max(propios.bottom(), impresora.bottom()));
}

} // namespace

EnvioImpresora imprimirEnPapel(PaginasReporte& hojas, QPrinter& impresora)
{
    const bool aCola = impresora.outputFormat() == QPrinter::NativeFormat;
    const QString nombre = impresora.printerName();
    EstadoCola cola;
    if (aCola) {
        cola = consultarCola(nombre);
        if (!cola.existe)
            return noRecibio(nombre, rechazoDelUltimoPedido().value_or(
                                         QStringLiteral("ya no está en el sistema de impresión")));
        if (!cola.aceptaTrabajos) return noRecibio(nombre, kNoAceptaTrabajos);
    }

    try {
        const MedidaCopias medida = hojas.medirTodas();
        QPageRanges paginas;
        if (impresora.printRange() == QPrinter::PageRange) paginas = impresora.pageRanges();
        if (!paginas.isEmpty() && !algunaPagina(paginas, medida.hojas))
            return {{errores_impresion::Paginas,
                     QStringLiteral("El documento tiene %1 hoja(s): las páginas pedidas (%2) no "
                                    "están en él.\nNo se imprimió nada.")
                         .arg(medida.hojas)
                         .arg(paginas.toString())},
                    {}};

        const QPageLayout hoja = impresora.pageLayout();
        const ColocacionHoja colocacion =
            colocarHoja(hoja.fullRect(QPageLayout::Millimeter).size(), areaImprimible(hoja),
                        medida.tinta);
        // From the paper's corner: the placement has already kept the ink off the margins.
        impresora.setFullPage(true);
        if (!pintarCopias(hojas.reporte(), hojas.copias(), impresora, colocacion, paginas)) {
            if (!aCola)
                return {{errores_impresion::ArchivoPdf,
                         QStringLiteral("No se pudo escribir el archivo '%1'.")
                             .arg(QDir::toNativeSeparators(impresora.outputFileName()))},
                        {}};
            return noRecibio(nombre, QStringLiteral("no se pudo preparar el trabajo de impresión"));
        }
    } catch (const ErrorMotor& e) {
        return {{e.numero(), e.descripcion()}, {}};
    }
    if (!aCola) return {};

    // Qt has just sent the job; the print system's answer is still this thread's last one.
    if (const std::optional<QString> rechazo = rechazoDelUltimoPedido())
        return noRecibio(nombre, *rechazo);
    if (cola.enPausa)
        return {{},
                QStringLiteral("La impresora '%1' está en pausa: el documento quedó en su cola y "
                               "se imprimirá cuando se la reanude.")
                    .arg(nombre)};
    return {};
}
