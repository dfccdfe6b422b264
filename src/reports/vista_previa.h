#pragma once
// The preview window of a report: its sheets one below the other, each painted when it comes on
// the screen and forgotten when it leaves it. The first sheet shows at once; the rest are laid out
// a few at a time between the user's own actions, so the window scrolls and closes meanwhile.
// From it the user prints, zooms and moves between sheets; the engine answers its Imprimir with
// the print dialog and adds saving as PDF.

#include "reports/impresion_papel.h"
#include "reports/paginas_reporte.h"

#include <QDialog>

class HojasVista;
class QPrinter;
class QSpinBox;
class QTimer;
class QToolBar;

class VistaPrevia final : public QDialog {
    Q_OBJECT

public:
    VistaPrevia(const Reporte& reporte, int copias, QWidget* parent = nullptr);
    ~VistaPrevia() override;

    QToolBar* barra() const { return barra_; }
    const Reporte& reporte() const { return reporte_; }
    int copias() const { return paginas_.copias(); }
    // Every copy on the printer and paper the print dialog left set (a PDF file too): the sheets
    // it asks for, of them those of `conjunto`, in its order.
    EnvioImpresora imprimirEn(QPrinter& impresora, ConjuntoHojas conjunto = ConjuntoHojas::Todas);
    // The sheets laid out so far, and whether that is all of them.
    int hojasConocidas() const { return paginas_.conocidas(); }
    bool hojasCompletas() const { return paginas_.completas(); }

signals:
    // The user pressed "Imprimir...".
    void imprimirPedido();

private:
    void prepararMas();
    void irAHoja(int hoja);
    void irAlFinalSiSeConoce();
    void mostrarHojaActual();

    const Reporte& reporte_;
    PaginasReporte paginas_;
    QToolBar* barra_;
    HojasVista* hojas_;
    QSpinBox* numero_;
    QTimer* preparar_;
    bool fallo_ = false;  // the rows could not be read: no more sheets are prepared
    bool irAlFinal_ = false;  // "Última página" asked for before the last sheet was known
};
