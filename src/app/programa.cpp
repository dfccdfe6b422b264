/*
 * Starts one run on the data folder, in a fixed order: the folder is made private, its lock is
 * taken, a new folder gets its database, the splash shows, and only then is the Corrida built,
 * whose startup decides whether the main window opens. The Corrida holds the database,
 * environment, clock, report engine, shared context, startup and main window for as long as the
 * Programa lives.
 */
#include "app/programa.h"

#include "app/catalogo_reportes.h"
#include "common/contexto.h"
#include "database/base_datos.h"
#include "database/entorno.h"
#include "database/error_motor.h"
#include "platform/archivos_privados.h"
#include "platform/dialogs.h"
#include "platform/reloj.h"
#include "reports/motor_reportes.h"
#include "shell/arranque.h"
#include "shell/base_nueva.h"
#include "shell/formularios_menu.h"
#include "shell/frmAcercaDe.h"
#include "shell/frmPrincipal.h"

#include <QDir>

// The ports, the report engine over every subsystem's reports, the environment and the shell.
struct Programa::Corrida {
    // Members are built in the order they are declared, so base, entorno, reloj and impresora
    // already exist when contexto and then ventana take references to them; reordering the fields
    // would hand out objects not yet built.
    Corrida(Dialogs& dialogs, const QString& carpeta)
        : entorno(base), impresora(base, dialogs, reportesDelPrograma()),
          contexto{base, entorno, dialogs, reloj, impresora, carpeta},
          arranque(entorno, dialogs, carpeta), ventana(contexto, arranque)
    {
        conectarFormularios(ventana, contexto);
    }

    BaseDatos base;
    Entorno entorno;
    RelojSistema reloj;
    MotorReportes impresora;
    Contexto contexto;
    Arranque arranque;
    frmPrincipal ventana;
};

Programa::Programa(Dialogs& dialogs, QString carpeta)
    : dialogs_(dialogs), carpeta_(std::move(carpeta)), bloqueo_(carpeta_)
{
}

Programa::~Programa() = default;

// No value means the window is showing and the event loop must run; a value is the exit status to
// end with, kRechazo on every refusal and 0 for Reiniciar.
std::optional<int> Programa::iniciar()
{
    if (QString causa; !crearCarpetaPrivada(carpeta_, &causa)) {
        dialogs_.aviso(QStringLiteral("No se pudo crear la carpeta de datos '%1': %2.")
                           .arg(QDir::toNativeSeparators(carpeta_), causa),
                       QStringLiteral("Error"), Icono::Critico);
        return kRechazo;
    }
    // Taken only once the folder exists and before esCarpetaNueva or prepararCarpetaNueva touch
    // it; a false return ends the start.
    if (!bloqueo_.tomar(dialogs_)) return kRechazo;
    // The first start on a new data folder makes its database, as `--crear-base` does.
    if (esCarpetaNueva(carpeta_)) {
        try {
            prepararCarpetaNueva(carpeta_);
        } catch (const ErrorMotor& error) {
            dialogs_.aviso(QStringLiteral("No se pudo crear la base de datos en la carpeta '%1':\n%2")
                               .arg(QDir::toNativeSeparators(carpeta_), error.descripcion()),
                           QStringLiteral("Error"), Icono::Critico);
            return kRechazo;
        }
    }

    // The splash is gone before anything loads.
    mostrarPresentacion(dialogs_);

    // Built only after a new folder has its database; the unique_ptr keeps the whole run alive
    // past this call while app.exec runs.
    corrida_ = std::make_unique<Corrida>(dialogs_, carpeta_);
    switch (corrida_->arranque.iniciar()) {
    case FinArranque::Continuar:
        corrida_->ventana.show();
        return std::nullopt;
    case FinArranque::Reiniciar:
        return 0;
    case FinArranque::Terminar:
        break;
    }
    // Terminar falls through to here and ends the run with kRechazo.
    return kRechazo;
}
