#include "reports/impresion_papel.h"

#include "database/error_motor.h"
#include "platform/cola_impresion.h"
#include "reports/colocacion_hoja.h"
#include "reports/paginas_reporte.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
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

// The sheets `orden` names, one a page in that order, each placed on its page as `colocacion`
// says; false when the device could not be painted on. Sheets that follow one another go in one
// pass; the others each from the marks of the measure.
bool pintarHojas(PaginasReporte& hojas, const std::vector<int>& orden, QPrinter& impresora,
                 const ColocacionHoja& colocacion)
{
    QPainter pintor;
    if (!pintor.begin(&impresora)) return false;
    // The sheet's millimetres become the printer's pixels through the placement.
    pintor.translate(colocacion.esquina.x() * impresora.logicalDpiX() / 25.4,
                     colocacion.esquina.y() * impresora.logicalDpiY() / 25.4);
    pintor.scale(colocacion.escala, colocacion.escala);
    for (std::size_t desde = 0; desde < orden.size();) {
        std::size_t hasta = desde;
        while (hasta + 1 < orden.size() && orden[hasta + 1] == orden[hasta] + 1) ++hasta;
        if (desde > 0 && !impresora.newPage()) return false;
        hojas.pintarEn(orden[desde], orden[hasta], pintor, impresora);
        desde = hasta + 1;
    }
    return pintor.end();
}

} // namespace

EnvioImpresora imprimirEnPapel(PaginasReporte& hojas, QPrinter& impresora, ConjuntoHojas conjunto)
{
    const bool aCola = impresora.outputFormat() == QPrinter::NativeFormat;
    const QString nombre = impresora.printerName();
    EstadoCola cola;
    if (aCola) {
        cola = consultarCola(nombre);
        if (!cola.responde) return noRecibio(nombre, kSistemaNoResponde);
        if (!cola.existe) return noRecibio(nombre, kYaNoEsta);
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
        const std::vector<int> orden =
            hojasAImprimir(medida.hojas, paginas, conjunto,
                           impresora.pageOrder() == QPrinter::LastPageFirst);
        if (orden.empty())
            return {{errores_impresion::Paginas,
                     QStringLiteral("El documento tiene %1 hoja(s): entre las páginas pedidas no "
                                    "hay ninguna %2.\nNo se imprimió nada.")
                         .arg(medida.hojas)
                         .arg(conjunto == ConjuntoHojas::Pares ? QStringLiteral("par")
                                                               : QStringLiteral("impar"))},
                    {}};

        const QPageLayout hoja = impresora.pageLayout();
        const ColocacionHoja colocacion =
            colocarHoja(hoja.fullRect(QPageLayout::Millimeter).size(), areaImprimible(hoja),
                        medida.tinta);
        // From the paper's corner: the placement has already kept the ink off the margins.
        impresora.setFullPage(true);
        // The resolution the sheets are laid out at.
        impresora.setResolution(PaginasReporte::kPuntosPorPulgada);
        if (!pintarHojas(hojas, orden, impresora, colocacion)) {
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
