// Where the A4 sheet lands on the printer's paper: as laid out when its ink fits, centred on
// another paper, its ink centred between uneven margins, and scaled down only as far as the
// printer's area needs.

#include "reports/colocacion_hoja.h"

#include <gtest/gtest.h>

namespace {

constexpr QSizeF kA4(210, 297);
constexpr QSizeF kCarta(215.9, 279.4);
constexpr double kAlAncho = 201.6 / 202.3;

QRectF area(const QSizeF& papel, double izquierda, double arriba, double derecha, double abajo)
{
    return QRectF(QPointF(0, 0), papel).adjusted(izquierda, arriba, -derecha, -abajo);
}

TEST(ColocacionHoja, EscalaYEsquinaPorPapelMargenesYTinta)
{
    // The ink of a form with 14 mm margins, and that of the slip, nearly to the edges.
    const QRectF formulario(14, 14, 182, 269);
    const QRectF boleta(3.85, 6.8, 202.3, 286.4);
    const struct {
        const char* caso;
        QSizeF papel;
        QRectF imprimible;
        QRectF tinta;
        double escala;
        QPointF esquina;
    } casos[] = {
        {"A4 entera", kA4, area(kA4, 0, 0, 0, 0), boleta, 1, {0, 0}},
        {"A4 con margenes que no la tocan", kA4, area(kA4, 6.3, 12.7, 6.3, 12.7), formulario, 1,
         {0, 0}},
        {"nada que imprimir", kA4, area(kA4, 4.2, 4.2, 4.2, 4.2), QRectF(), 1, {0, 0}},
        // Letter is wider and shorter: the sheet centred on it keeps the form's ink inside.
        {"carta, centrada", kCarta, area(kCarta, 4.2, 4.2, 4.2, 4.2), formulario, 1,
         {2.95, -8.8}},
        // The slip's ink is wider than what a PostScript printer reaches on A4: scaled to that
        // width, about the sheet's centre.
        {"A4, reducida al ancho", kA4, area(kA4, 4.2, 4.2, 4.2, 4.2), boleta, kAlAncho,
         {105 * (1 - kAlAncho), 148.5 * (1 - kAlAncho)}},
        // A top margin wider than the bottom one: centring the sheet would leave the form's
        // first line out, so the ink is centred between the margins.
        {"margen de arriba ancho", kA4, area(kA4, 5, 20, 5, 5), formulario, 1,
         {0, 20 + (272 - 269) / 2.0 - 14}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ColocacionHoja h = colocarHoja(c.papel, c.imprimible, c.tinta);
        EXPECT_NEAR(h.escala, c.escala, 1e-9);
        EXPECT_NEAR(h.esquina.x(), c.esquina.x(), 1e-9);
        EXPECT_NEAR(h.esquina.y(), c.esquina.y(), 1e-9);
        if (!c.tinta.isEmpty()) {
            const QRectF enPapel(h.esquina + c.tinta.topLeft() * h.escala, c.tinta.size() * h.escala);
            EXPECT_TRUE(c.imprimible.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(enPapel));
        }
    }
}

} // namespace
