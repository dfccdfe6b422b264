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

bool pintarCopias(const Reporte& reporte, int copias, QPagedPaintDevice& dispositivo,
                  const ColocacionHoja& colocacion, const QPageRanges& paginas)
{
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) return false;
    // The sheet's millimetres become the device's pixels through the placement; the layout goes on
    // measuring in the sheet's own.
    pintor.translate(colocacion.esquina.x() * dispositivo.logicalDpiX() / 25.4,
                     colocacion.esquina.y() * dispositivo.logicalDpiY() / 25.4);
    pintor.scale(colocacion.escala, colocacion.escala);
    Lienzo lienzo(pintor, dispositivo, 14.0, paginas);
    pasarCopias(reporte, copias, lienzo);
    return pintor.end();
}
