/*
 * Gives the margin-free A4 portrait layout that PDF sheets are laid out on, and paints a report's
 * copies onto a paged device through one painter and canvas.
 */
#include "reports/hojas_a4.h"

#include "reports/lienzo.h"
#include "reports/paginas_reporte.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

QPageLayout hojaA4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

bool pintarCopias(const Reporte& reporte, int copias, QPagedPaintDevice& dispositivo)
{
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) return false;
    Lienzo lienzo(pintor, dispositivo);
    pasarCopias(reporte, copias, lienzo);
    // The painter's end() also reports failure, so a device that fails while finishing its output
    // returns false too.
    return pintor.end();
}
