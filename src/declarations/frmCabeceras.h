#pragma once
// The declarations form. The opener tells it its mode (modos_cabeceras.h), which gives its caption,
// the months it lists and the buttons it shows. The grid shows
// the months; the current row is the declaration every button acts on. Each button calls the
// declarations core, which asks and tells the user what it does; the form then shows the rows as
// they now stand and keeps its buttons in step. In the maintenance mode the form also edits the
// year and month of a new or an existing month, browsing and editing in turn as a record form does.
//
//     abrirFrmCabeceras(contexto, &ventana, ModoCabeceras::Emision, accionesPolicia);

#include "database/error_motor.h"
#include "declarations/modos_cabeceras.h"
#include "forms/edicion.h"
#include "forms/protector.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class CajaMascara;
class GrillaRegistros;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
struct Contexto;

class frmCabeceras final : public QDialog {
    Q_OBJECT
public:
    // The police regime's own buttons of the emit mode ("Interv. Realizadas" and "D.&Jurada
    // Policía"). Their work belongs to that regime, a later layer: the opener hands it in. Each
    // gets the selected declaration and answers whether its row changed. While a hook is empty
    // its button is shown disabled.
    struct AccionesPolicia {
        std::function<bool(Contexto&, qint64)> intervenciones;
        std::function<bool(Contexto&, qint64)> declaracionPolicia;
    };

    // Throws ErrorMotor when the mode's months cannot be read: the form is then never shown.
    frmCabeceras(Contexto& contexto, ModoCabeceras modo, QWidget* parent = nullptr);

    void setAccionesPolicia(AccionesPolicia acciones);

    ModoCabeceras modo() const { return modo_; }
    bool editando() const { return edicion_ != Edicion::Navegando; }

    // Salir, Escape and the window's close button do nothing while a month is being edited.
    void reject() override;

private:
    // ---- The widgets, in frmCabeceras_pantalla.cpp.
    void crearPantalla();
    void crearGrilla();
    void crearMarco();
    void crearProgreso();
    void crearBotones();
    QPushButton* boton(const QString& nombre, const QString& texto,
                       void (frmCabeceras::*accion)());

    // ---- The rows.
    void primeraActivacion();
    // Runs the mode's query again; `id` becomes current when still listed, otherwise the row at
    // `posicion` (the one after a deleted row, or the last). Throws ErrorMotor when the rows cannot
    // be read: the grid then keeps those it showed, and the buttons follow the editing state.
    void volverAConsultar(std::optional<qint64> id, int posicion);
    // The same, for an action that must go on whatever happens: the failure is handed back.
    std::optional<ErrorMotor> releer(qint64 id, int posicion);
    // Runs an action on the declaration `id` that reads the rows again on its way (`releerFilas`),
    // through dialogs that remember what it showed: a failure of that reading is told once the
    // action is over, and only when the action has not just told the same failure.
    void conRelectura(qint64 id,
                      const std::function<void(Contexto&, const std::function<void()>&)>& accion);
    void consultar();
    void mostrarFila();
    void vaciarCajas();
    void sinFilas();
    std::optional<qint64> idSeleccionado() const;
    bool hayFilas() const;

    // ---- Operations: the buttons, the grid's events and the boxes'.
    void habilitarEdicion();
    void cmdCrearClick();
    void cmdModificarClick();
    void cmdGrabarClick();
    void cmdCancelarClick();
    void cmdBorrarClick();
    void cmdActivarClick();
    bool activar();
    void cmdRectificarClick();
    void cmdDeshacerClick();
    void cmdDecJuradaClick();
    void cmdPagoClick();
    void cmdIntervencionesClick();
    void cmdDDJJPoliciaClick();
    void cmdSalirClick();
    void dbgCabecerasDblClick();
    void dbgCabecerasHeadClick();
    void dbgCabecerasRowColChange();
    void mskAnioLostFocus();
    void mskMesLostFocus();
    void accionPolicia(const std::function<bool(Contexto&, qint64)>& accion);
    void progreso(int valor);
    void ocultarProgreso();

    Contexto& contexto_;
    ModoCabeceras modo_;
    // Runs an operation; an unexpected database failure ends it with its message.
    Protector protegido_;
    Edicion edicion_ = Edicion::Navegando;
    qint64 idEditado_ = 0;
    // Months an action took out of the mode's rows (a rectified month in the rectification mode):
    // they stay listed, as they now stand, until the form closes.
    std::vector<qint64> conservadas_;
    bool progresoVisible_ = false;
    bool colocando_ = false;  // the rows are being read and the current one placed
    AccionesPolicia policia_;

    GrillaRegistros* dbgCabeceras = nullptr;
    QGroupBox* fraCabecera = nullptr;
    CajaMascara* mskAnio = nullptr;
    CajaMascara* mskMes = nullptr;
    QLabel* lblEstadoDescripcion = nullptr;
    QProgressBar* barraProgreso = nullptr;
    QLabel* lblProcesando = nullptr;
    QPushButton* cmdCrear = nullptr;
    QPushButton* cmdModificar = nullptr;
    QPushButton* cmdBorrar = nullptr;
    QPushButton* cmdRectificar = nullptr;
    QPushButton* cmdGrabar = nullptr;
    QPushButton* cmdDeshacer = nullptr;
    QPushButton* cmdIntervenciones = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdDecJurada = nullptr;
    QPushButton* cmdActivar = nullptr;
    QPushButton* cmdPago = nullptr;
    QPushButton* cmdSalir = nullptr;
    QPushButton* cmdDDJJPolicia = nullptr;
};

// Opens the form modally over `ventana` in `modo`, its police buttons doing `policia`.
void abrirFrmCabeceras(Contexto& contexto, QWidget* ventana, ModoCabeceras modo,
                       frmCabeceras::AccionesPolicia policia);
