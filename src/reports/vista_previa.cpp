/*
 * Builds the preview dialog: a toolbar above HojasVista, a scroll area sized for the sheets known
 * so far that asks PaginasReporte to paint each visible sheet into an image. A zero-interval timer
 * runs `prepararMas` between events to lay out more sheets, which grows the scroll range, updates
 * the page box and, when the last page was asked for, jumps there once the count is final or
 * layout failed. Each repaint calls `alPintar`, which restarts that timer, so layout resumes after
 * the user's actions. Navigation goes through `irAHoja`, which cancels a pending jump to the end.
 */
#include "reports/vista_previa.h"

#include "database/error_motor.h"
#include "reports/reporte.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>
#include <map>

namespace {

constexpr int kEspacio = 12;         // pixels around each sheet
constexpr int kHojasPorPaso = 20;    // sheets laid out between two of the user's actions
// At the default zoom of 3.0 an A4 sheet is drawn at 630 by 891 pixels.
constexpr double kZoomMinimo = 0.5;  // pixels per millimetre
constexpr double kZoomMaximo = 20.0;

} // namespace

// The sheets one below the other on a grey ground; only those on the screen are painted, and
// only they are kept.
class HojasVista final : public QAbstractScrollArea {
public:
    enum class Ajuste { Ancho, Hoja, Libre };

    HojasVista(PaginasReporte& paginas, QWidget* parent)
        : QAbstractScrollArea(parent), paginas_(paginas)
    {
        // `paintEvent` fills the whole viewport itself, so no automatic background is needed.
        viewport()->setAutoFillBackground(false);
        verticalScrollBar()->setSingleStep(40);
        horizontalScrollBar()->setSingleStep(40);
    }

    std::function<void()> alMoverse;
    std::function<void()> alPintar;

    void setHojas(int hojas)
    {
        if (hojas == hojas_) return;
        // A count of 0 becomes 1, so `hojaActual`'s clamp always has a valid range.
        hojas_ = std::max(1, hojas);
        actualizarBarras();
    }
    int hojaActual() const
    {
        // This finds the sheet under the viewport's centre. At zoom 3 the step is 891 + 12 = 903;
        // with the scroll at 1000 and a 600-pixel viewport the centre is 1300, which is sheet 1.
        const int centro = verticalScrollBar()->value() + viewport()->height() / 2;
        return std::clamp(centro / paso(), 0, hojas_ - 1);
    }
    void irAHoja(int hoja)
    {
        // Sheet h's slot starts at h × step; its image is drawn a gap lower.
        verticalScrollBar()->setValue(std::clamp(hoja, 0, hojas_ - 1) * paso());
    }
    void ajustar(Ajuste ajuste)
    {
        ajuste_ = ajuste;
        aplicarAjuste();
    }
    void zoomPor(double factor)
    {
        // The sheet in view is read before the zoom changes, so the same sheet stays on screen
        // afterwards; Libre stops resizes from recomputing the zoom.
        const int hoja = hojaActual();
        ajuste_ = Ajuste::Libre;
        zoom_ = std::clamp(zoom_ * factor, kZoomMinimo, kZoomMaximo);
        cambioDeTamanio(hoja);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), QColor(128, 128, 128));
        const QSize t = tamanioHoja();
        const int y0 = verticalScrollBar()->value();
        // The sheet is centred when the viewport is wider than the sheet plus both gaps; otherwise
        // it follows the horizontal bar.
        const int x = viewport()->width() > t.width() + 2 * kEspacio
                          ? (viewport()->width() - t.width()) / 2
                          : kEspacio - horizontalScrollBar()->value();
        const int primera = std::max(0, y0 / paso());
        // These are the sheets whose slots meet the viewport, by integer division of the scroll
        // position.
        const int ultima = std::min(hojas_ - 1, (y0 + viewport()->height()) / paso());
        // Only the images drawn this time are kept, so memory follows the sheets on screen.
        std::map<int, QImage> quedan;
        for (int h = primera; h <= ultima; ++h) {
            QImage imagen;
            const auto it = visibles_.find(h);
            // A cached image is reused only at the current size.
            if (it != visibles_.end() && it->second.size() == t) {
                imagen = std::move(it->second);
            } else {
                imagen = QImage(t, QImage::Format_RGB32);
                try {
                    // The result is ignored: a missing sheet stays white, and a read error leaves
                    // a white sheet rather than stopping the paint.
                    paginas_.pintar(h, imagen);
                } catch (const ErrorMotor&) {
                    imagen.fill(Qt::white);
                }
            }
            const QPoint esquina(x, kEspacio + h * paso() - y0);
            // A shadow offset by 3 pixels is drawn first, so the sheet covers all of it but the
            // bottom-right edge.
            p.fillRect(QRect(esquina + QPoint(3, 3), t), QColor(80, 80, 80));
            p.drawImage(esquina, imagen);
            quedan.emplace(h, std::move(imagen));
        }
        visibles_ = std::move(quedan);
        if (alPintar) alPintar();
    }
    void resizeEvent(QResizeEvent*) override
    {
        // At free zoom only the scroll ranges follow the new size; the fit modes recompute the
        // zoom.
        if (ajuste_ == Ajuste::Libre) {
            actualizarBarras();
            return;
        }
        aplicarAjuste();
    }
    void scrollContentsBy(int, int) override
    {
        // The whole viewport is repainted because every position is computed from the scroll
        // values.
        viewport()->update();
        if (alMoverse) alMoverse();
    }

private:
    QSize tamanioHoja() const
    {
        return QSize(qRound(Lienzo::kAnchoA4 * zoom_), qRound(Lienzo::kAltoA4 * zoom_));
    }
    int paso() const { return tamanioHoja().height() + kEspacio; }

    void aplicarAjuste()
    {
        const int hoja = hojaActual();
        const QSize v = viewport()->size();
        // The vertical bar's width is subtracted so the fit leaves room for it: a viewport 800
        // pixels wide with a 17-pixel bar gives (800 − 24 − 17) / 210 ≈ 3.61.
        if (ajuste_ == Ajuste::Ancho)
            zoom_ = (v.width() - 2 * kEspacio - verticalScrollBar()->sizeHint().width())
                    / Lienzo::kAnchoA4;
        else if (ajuste_ == Ajuste::Hoja)
            zoom_ = std::min((v.width() - 2 * kEspacio) / Lienzo::kAnchoA4,
                             (v.height() - 2 * kEspacio) / Lienzo::kAltoA4);
        zoom_ = std::clamp(zoom_, kZoomMinimo, kZoomMaximo);
        cambioDeTamanio(hoja);
    }
    void cambioDeTamanio(int hoja)
    {
        // The cached images have the old size.
        visibles_.clear();
        actualizarBarras();
        irAHoja(hoja);
        viewport()->update();
    }
    void actualizarBarras()
    {
        const QSize t = tamanioHoja();
        const QSize v = viewport()->size();
        verticalScrollBar()->setPageStep(v.height());
        // With 10 sheets at a step of 903 and a 600-pixel viewport, the range is 9030 + 12 − 600 =
        // 8442.
        verticalScrollBar()->setRange(0, std::max(0, hojas_ * paso() + kEspacio - v.height()));
        horizontalScrollBar()->setPageStep(v.width());
        horizontalScrollBar()->setRange(0, std::max(0, t.width() + 2 * kEspacio - v.width()));
        // The scroll value may have been clamped and the page count changed, so the page box is
        // refreshed.
        if (alMoverse) alMoverse();
    }

    PaginasReporte& paginas_;
    int hojas_ = 1;
    double zoom_ = 3.0;
    Ajuste ajuste_ = Ajuste::Ancho;
    std::map<int, QImage> visibles_;
};

VistaPrevia::VistaPrevia(const Reporte& reporte, int copias, QWidget* parent)
    : QDialog(parent),
      reporte_(reporte),
      paginas_(reporte, copias),
      barra_(new QToolBar(this)),
      hojas_(new HojasVista(paginas_, this)),
      numero_(new QSpinBox(this)),
      preparar_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Vista previa - ") + reporte.titulo());
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(barra_);
    capas->addWidget(hojas_, 1);

    // `accion` returns the action so that `icono` can add an icon to it.
    const auto accion = [this](const QString& texto, auto&& hacer) {
        QAction* a = barra_->addAction(texto);
        connect(a, &QAction::triggered, this, std::forward<decltype(hacer)>(hacer));
        return a;
    };
    accion(QStringLiteral("Imprimir..."), [this] { emit imprimirPedido(); });
    barra_->addSeparator();
    accion(QStringLiteral("Ajustar al ancho"), [this] { hojas_->ajustar(HojasVista::Ajuste::Ancho); });
    accion(QStringLiteral("Ajustar a la página"),
           [this] { hojas_->ajustar(HojasVista::Ajuste::Hoja); });
    accion(QStringLiteral("Alejar"), [this] { hojas_->zoomPor(1 / 1.25); });
    accion(QStringLiteral("Acercar"), [this] { hojas_->zoomPor(1.25); });
    barra_->addSeparator();
    // The arrows carry the moves between sheets; their names show as tips.
    const auto icono = [this](QAction* a, QStyle::StandardPixmap dibujo) {
        a->setIcon(style()->standardIcon(dibujo));
    };
    icono(accion(QStringLiteral("Primera página"), [this] { irAHoja(0); }),
          QStyle::SP_MediaSkipBackward);
    icono(accion(QStringLiteral("Página anterior"), [this] { irAHoja(hojas_->hojaActual() - 1); }),
          QStyle::SP_ArrowUp);
    // The box reports a value only when editing ends, not at each digit typed.
    numero_->setKeyboardTracking(false);
    barra_->addWidget(numero_);
    connect(numero_, &QSpinBox::valueChanged, this, [this](int n) { irAHoja(n - 1); });
    icono(accion(QStringLiteral("Página siguiente"), [this] { irAHoja(hojas_->hojaActual() + 1); }),
          QStyle::SP_ArrowDown);
    // The last sheet is known once every sheet is laid out: until then the window goes on
    // preparing them between the user's actions, and goes to the last one when it is known.
    icono(accion(QStringLiteral("Última página"),
                 [this] {
                     // The flag is set before the check, so when the count is already final the
                     // jump happens at once.
                     irAlFinal_ = true;
                     if (!paginas_.completas() && !fallo_ && !preparar_->isActive())
                         preparar_->start(0);
                     irAlFinalSiSeConoce();
                 }),
          QStyle::SP_MediaSkipForward);
    barra_->addSeparator();
    accion(QStringLiteral("Cerrar"), [this] { close(); });

    hojas_->alMoverse = [this] { mostrarHojaActual(); };
    // The first sheet is laid out now; the rest once it is on the screen, between the user's
    // actions.
    hojas_->alPintar = [this] {
        if (!paginas_.completas() && !fallo_ && !preparar_->isActive()) preparar_->start(0);
    };
    connect(preparar_, &QTimer::timeout, this, &VistaPrevia::prepararMas);
    // The first call lays out a single sheet synchronously, so the window opens with something to
    // show.
    prepararMas();
}

VistaPrevia::~VistaPrevia() = default;

void VistaPrevia::prepararMas()
{
    try {
        paginas_.avanzar(paginas_.conocidas() == 0 ? 1 : kHojasPorPaso);
    } catch (const ErrorMotor&) {
        // After a failure no more sheets are laid out; the count stays as known, and a pending
        // jump to the end goes to the last known sheet.
        fallo_ = true;
        preparar_->stop();
        irAlFinalSiSeConoce();
        return;
    }
    // The timer stops before the count is passed on, so the final batch still reaches the view.
    if (paginas_.completas()) preparar_->stop();
    hojas_->setHojas(paginas_.conocidas());
    irAlFinalSiSeConoce();
    mostrarHojaActual();
}

void VistaPrevia::irAHoja(int hoja)
{
    irAlFinal_ = false;  // the user went elsewhere
    hojas_->irAHoja(hoja);
}

void VistaPrevia::irAlFinalSiSeConoce()
{
    // The jump only happens when it was asked for and the last sheet is final, or layout failed.
    if (!irAlFinal_ || !(paginas_.completas() || fallo_)) return;
    irAlFinal_ = false;
    hojas_->irAHoja(paginas_.conocidas() - 1);
}

void VistaPrevia::mostrarHojaActual()
{
    // Signals are blocked so that setting the value does not call `irAHoja`, which would scroll
    // and cancel a pending jump to the end.
    const QSignalBlocker quieto(numero_);
    numero_->setRange(1, std::max(1, paginas_.conocidas()));
    // While more sheets may come, the total carries "...": " de 20..." becomes " de 37" once the
    // count is complete.
    numero_->setSuffix(QStringLiteral(" de %1%2")
                           .arg(paginas_.conocidas())
                           .arg(paginas_.completas() ? QString() : QStringLiteral("...")));
    numero_->setValue(hojas_->hojaActual() + 1);
}

EnvioImpresora VistaPrevia::imprimirEn(QPrinter& impresora, ConjuntoHojas conjunto)
{
    // The sheets the window has laid out already are not laid out again to be measured.
    const EnvioImpresora envio = imprimirEnPapel(paginas_, impresora, conjunto);
    // The print may have laid out the rest of the sheets: the window shows them all.
    hojas_->setHojas(paginas_.conocidas());
    mostrarHojaActual();
    return envio;
}
