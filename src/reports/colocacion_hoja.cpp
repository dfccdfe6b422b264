#include "reports/colocacion_hoja.h"

#include "reports/lienzo.h"

#include <algorithm>

namespace {

// A hundredth of a millimetre: what the arithmetic of millimetres and points leaves over.
constexpr double kHolgura = 0.01;

bool dentro(const QRectF& area, const QRectF& r)
{
    return r.left() >= area.left() - kHolgura && r.top() >= area.top() - kHolgura
           && r.right() <= area.right() + kHolgura && r.bottom() <= area.bottom() + kHolgura;
}

} // namespace

ColocacionHoja colocarHoja(const QSizeF& papel, const QRectF& imprimible, const QRectF& tinta)
{
    const QSizeF hoja(Lienzo::kAnchoA4, Lienzo::kAltoA4);
    ColocacionHoja c;
    if (!tinta.isEmpty() && !imprimible.isEmpty())
        c.escala = std::min({1.0, imprimible.width() / tinta.width(),
                             imprimible.height() / tinta.height()});
    c.esquina = QPointF((papel.width() - hoja.width() * c.escala) / 2,
                        (papel.height() - hoja.height() * c.escala) / 2);
    if (tinta.isEmpty()) return c;
    const auto enPapel = [&c](const QRectF& r) {
        return QRectF(c.esquina + r.topLeft() * c.escala, r.size() * c.escala);
    };
    // Margins that are not even (a wider top than bottom) may leave the centred sheet's ink out
    // where its own fits: then the ink is what is centred.
    if (!dentro(imprimible, enPapel(tinta)))
        c.esquina = imprimible.center() - tinta.center() * c.escala;
    return c;
}
