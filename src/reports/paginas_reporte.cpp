/*
 * Runs passes of a report's copies over a Lienzo in three ways: laying out sheets with no painter
 * against `medida_`, a one-pixel image that only carries the layout resolution; painting one sheet
 * into an image; and painting a range of sheets onto a paged device. Every pass shares `marcas_`,
 * so each one can jump down long tables that earlier passes marked. `contar` folds each pass into
 * `conocidas_` and `completas_`, and `avanzar` always starts after the known sheets, so the count
 * only grows.
 */
#include "reports/paginas_reporte.h"

#include "reports/reporte.h"

#include <QPainter>
#include <algorithm>
#include <climits>

namespace {

void fijarResolucion(QImage& imagen)
{
    // QImage keeps its resolution per metre: 1200 / 0.0254 ≈ 47244.09, rounded to 47244 dots per
    // metre on both axes.
    const int puntosPorMetro = qRound(PaginasReporte::kPuntosPorPulgada / 0.0254);
    imagen.setDotsPerMeterX(puntosPorMetro);
    imagen.setDotsPerMeterY(puntosPorMetro);
}

} // namespace

Pasada pasarCopias(const Reporte& reporte, int copias, Lienzo& lienzo)
{
    // Zero or negative copies still give one pass of one copy, and that single copy gets an empty
    // footer.
    const int total = std::max(1, copias);
    try {
        for (int copia = 0; copia < total; ++copia) {
            lienzo.setPie(total > 1 ? QStringLiteral("Ejemplar %1 de %2").arg(copia + 1).arg(total)
                                    : QString());
            if (!lienzo.empezarCopia(copia)) continue;
            lienzo.nuevaPagina();
            reporte.pintar(lienzo);
        }
    } catch (const FinDeTramo&) {
        return {lienzo.hojas(), false};
    }
    return {lienzo.hojas(), true};
}

PaginasReporte::PaginasReporte(const Reporte& reporte, int copias)
    : reporte_(reporte), copias_(copias), medida_(1, 1, QImage::Format_RGB32)
{
    fijarResolucion(medida_);
}

void PaginasReporte::contar(const Pasada& pasada)
{
    // The maximum is needed because a pass that stopped early may report fewer sheets than are
    // known: with 40 known, painting sheet 2 yields about 3.
    conocidas_ = std::max(conocidas_, pasada.hojas);
    if (pasada.completa) completas_ = true;
}

void PaginasReporte::avanzar(int cuantas)
{
    if (completas_) return;
    // The guard keeps `conocidas_ + cuantas` from overflowing. With 5 known and `cuantas` 20,
    // `hasta` is 24: sheets 5 to 24. A `cuantas` of zero or less counts as 1.
    const int hasta =
        cuantas >= INT_MAX - conocidas_ ? INT_MAX : conocidas_ + std::max(1, cuantas) - 1;
    Lienzo lienzo(nullptr, medida_, conocidas_, hasta, &marcas_);
    // Each sheet is laid out whole by the first pass that reaches it: together the passes see
    // all the ink.
    lienzo.medirTinta(&tinta_);
    contar(pasarCopias(reporte_, copias_, lienzo));
}

MedidaCopias PaginasReporte::medirTodas()
{
    // Once the count is final, `avanzar` returns at once and the ink already gathered is reused.
    avanzar(INT_MAX);
    return {conocidas_, tinta_};
}

bool PaginasReporte::pintar(int hoja, QImage& imagen)
{
    // The image is whitened before the check, so the image of a sheet past the end comes back
    // blank.
    imagen.fill(Qt::white);
    // The check can only refuse while the count is final; otherwise the pass itself finds out
    // whether the sheet exists.
    if (completas_ && hoja >= conocidas_) return false;
    fijarResolucion(imagen);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    // The sheet's own units, those of the resolution, scaled down to the image.
    const double ancho = Lienzo::kAnchoA4 / 25.4 * kPuntosPorPulgada;
    const double alto = Lienzo::kAltoA4 / 25.4 * kPuntosPorPulgada;
    // At 1200 dpi an A4 sheet is 210 / 25.4 × 1200 ≈ 9921 units wide, so a 630-pixel image scales
    // by about 0.0635.
    pintor.scale(imagen.width() / ancho, imagen.height() / alto);
    Lienzo lienzo(&pintor, imagen, hoja, hoja, &marcas_);
    const Pasada pasada = pasarCopias(reporte_, copias_, lienzo);
    contar(pasada);
    // The pass ends after sheet `hoja` or at the report's end, so having more than `hoja` sheets
    // means it existed.
    return pasada.hojas > hoja;
}

void PaginasReporte::pintarEn(int desde, int hasta, QPainter& pintor,
                              QPagedPaintDevice& dispositivo)
{
    // Measured as the preview's sheets are, so that they break where those do.
    Lienzo lienzo(&pintor, medida_, desde, hasta, &marcas_, &dispositivo);
    contar(pasarCopias(reporte_, copias_, lienzo));
}
