#include "reports/hojas_a4.h"

#include "reports/lienzo.h"
#include "reports/paginas_reporte.h"

#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <climits>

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

MedidaCopias medirCopias(const Reporte& reporte, int copias)
{
    // Laid out at the resolution of the printer and the PDF files, so it breaks where they do.
    QImage medida = medidaDeHojas();
    MedidaCopias m;
    Lienzo lienzo(nullptr, medida, 0, INT_MAX, nullptr);
    lienzo.medirTinta(&m.tinta);
    m.hojas = pasarCopias(reporte, copias, lienzo).hojas;
    return m;
}
