/*
 * Runs the program's start and end without any window. iniciar calls cargarEntorno, which opens
 * BDR.mdb in carpeta_ when it is not already open, lets ModificaBase bring the schema up to date,
 * reopens the database and restores the environment, either from Entorno.mem or from a given
 * ContenidoEntornoMem; only then are the reference seeds added. Each failure is told through
 * dialogs_ and becomes a FinArranque, and the database is closed, or was never opened, whenever
 * Terminar or Reiniciar is returned. cerrar does the reverse: it writes the active environment to
 * Entorno.mem through a provisional file, closes the database and picks its closing message from
 * what succeeded.
 */
#include "shell/arranque.h"

#include "database/archivo_base.h"
#include "database/base_datos.h"
#include "database/entorno.h"
#include "database/modifica_base.h"
#include "database/semillas.h"
#include "platform/archivo_provisorio.h"
#include "platform/archivos_privados.h"
#include "platform/dialogs.h"
#include "platform/error_sistema.h"
#include "shell/entorno_mem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Appended to the missing-database message in abrirBase: it points to a backup copy or to the
// --crear-base option with the same data folder.
const QString kComoCrearLaBase = QStringLiteral(
    "Si la base se perdió, copie en esa carpeta su última copia de seguridad de 'BDR.mdb'. Para "
    "empezar con una base nueva, vacía, ejecute 'tarquel --crear-base' con la misma carpeta de "
    "datos.");

} // namespace

Arranque::Arranque(Entorno& entorno, Dialogs& dialogs, QString carpeta)
    : entorno_(entorno), dialogs_(dialogs), carpeta_(std::move(carpeta))
{
}

// Both paths are fixed file names inside carpeta_, joined by QDir::filePath.
QString Arranque::rutaBase() const
{
    return QDir(carpeta_).filePath(QStringLiteral("BDR.mdb"));
}

QString Arranque::rutaEntornoMem() const
{
    return QDir(carpeta_).filePath(QStringLiteral("Entorno.mem"));
}

// Seeds run only after cargarEntorno returned Continuar, so they meet an open database on the
// checked schema; a seed failure shows its script text, closes the database and ends the start.
FinArranque Arranque::iniciar()
{
    // Reiniciar and Terminar pass straight to the caller; in both the database is already closed
    // or was never opened.
    if (const FinArranque fin = cargarEntorno(); fin != FinArranque::Continuar) return fin;
    try {
        sembrarDatosDeReferencia(entorno_.baseDatos(), dialogs_);
    } catch (const ErrorMotor& error) {
        dialogs_.aviso(error.textoGuion());
        entorno_.baseDatos().cerrar();
        return FinArranque::Terminar;
    }
    return FinArranque::Continuar;
}

// Every ErrorMotor from opening becomes a message and Terminar: a missing file gets its own text
// with the folder and the way to recover, and any other error shows its script text.
FinArranque Arranque::abrirBase()
{
    try {
        abrirBaseDelPrograma(entorno_.baseDatos(), rutaBase());
        return FinArranque::Continuar;
    } catch (const ErrorMotor& error) {
        if (error.numero() == errores::BaseNoEncontrada) {
            dialogs_.mostrar({QStringLiteral("No se encontró el archivo de base de datos 'BDR.mdb'\n"
                                             "en la carpeta '%1'\n\n%2")
                                  .arg(QDir::toNativeSeparators(carpeta_), kComoCrearLaBase),
                              QStringLiteral("Error"), Icono::Critico});
        } else {
            dialogs_.aviso(error.textoGuion());
        }
        return FinArranque::Terminar;
    }
}

FinArranque Arranque::cargarEntorno(const std::optional<ContenidoEntornoMem>& activo)
{
    BaseDatos& base = entorno_.baseDatos();
    entorno_.cargarValoresFijos();
    // A database the caller already opened (compactarBase reopens it before calling here) is used
    // as it is; only a closed one is opened, and a failure to open ends the start.
    if (!base.abierta() && abrirBase() != FinArranque::Continuar) return FinArranque::Terminar;

    // After a schema upgrade the user must start the program again, so the database is closed and
    // Reiniciar is returned; a failed upgrade closes it and returns Terminar.
    switch (ModificaBase(base, dialogs_).actualizar()) {
    case ResultadoActualizacion::SinCambios:
        break;
    case ResultadoActualizacion::Actualizada:
        dialogs_.mostrar({QStringLiteral("Terminada la Actualizacion de Bases de Datos.\n"
                                         "Vuelva a iniciar el programa el programa"),
                          kTituloAplicacion, Icono::Informacion});
        base.cerrar();
        return FinArranque::Reiniciar;
    case ResultadoActualizacion::Fallida:
        base.cerrar();
        return FinArranque::Terminar;
    }

    // Open again, so the run starts on the schema just checked.
    base.cerrar();
    if (abrirBase() != FinArranque::Continuar) return FinArranque::Terminar;

    try {
        restaurarEntorno(activo);
    } catch (const ErrorMotor& error) {
        // Without its environment the program cannot go on safely: say why and end.
        dialogs_.aviso(error.textoGuion());
        base.cerrar();
        return FinArranque::Terminar;
    }
    return FinArranque::Continuar;
}

// Each value is copied only when its current flag is set, so an unset agent, branch or regime
// keeps its default, and the header is marked found only when one is current.
ContenidoEntornoMem Arranque::entornoActivo() const
{
    ContenidoEntornoMem activo;
    if (entorno_.cabeceraActual()) {
        activo.cabeceraEncontrada = true;
        activo.cabecera = entorno_.idCabecera();
    }
    if (entorno_.agenteActual()) activo.agente = entorno_.agente();
    if (entorno_.sucursalActual()) activo.sucursal = entorno_.sucursal();
    if (entorno_.regimenActual()) activo.regimen = entorno_.regimen();
    return activo;
}

// The source is chosen in order: the given activo, then Entorno.mem. A missing file is only
// announced and leaves leido default-built, so nothing is restored as active; a file that exists
// but cannot be opened throws ErrorMotor, which cargarEntorno turns into Terminar.
void Arranque::restaurarEntorno(const std::optional<ContenidoEntornoMem>& activo)
{
    ContenidoEntornoMem leido;
    QFile archivo(rutaEntornoMem());
    if (activo) {
        leido = *activo;
    } else if (!archivo.exists()) {
        dialogs_.mostrar({QStringLiteral("No se encontró el archivo de inicialización 'Entorno.mem'. "
                                         "Deberá reiniciar el programa"),
                          QStringLiteral("Aviso"), Icono::Informacion});
    } else if (archivo.open(QIODevice::ReadOnly)) {
        // A real file holds four short lines; whatever lies beyond this is not one of them.
        constexpr qint64 kMaximoEntornoMem = 4096;
        leido = leerEntornoMem(archivo.read(kMaximoEntornoMem));
    } else {
        throw ErrorMotor(errores::ArchivoNoEncontrado,
                         QStringLiteral("No se pudo leer el archivo '%1'.")
                             .arg(QDir::toNativeSeparators(rutaEntornoMem())));
    }

    // The declaration's own agent, branch and regime win over the file's other lines.
    entorno_.restaurar(leido.cabeceraEncontrada ? std::optional<qint64>(leido.cabecera)
                                                : std::nullopt,
                       leido.agente, leido.sucursal, leido.regimen);
}

// The order matters. The file is written first and the database is closed next, and both results
// choose the messages: a failed close shows the journal notice and nothing else after any write
// error, a failed write shows its error, and the backup reminder comes only when both succeeded.
void Arranque::cerrar()
{
    // The value is read whatever the flag says; the flag alone decides whether it reaches the
    // file.
    auto opcional = [](bool activo, const QString& clave) {
        return activo ? std::optional<QString>(clave) : std::nullopt;
    };
    const Entorno& e = entorno_;
    const std::optional<qint64> cabecera =
        e.cabeceraActual() ? std::optional<qint64>(e.idCabecera()) : std::nullopt;
    const QByteArray contenido = escribirEntornoMem(
        cabecera, opcional(e.agenteActual().has_value(), e.agente()),
        opcional(e.sucursalActual().has_value(), e.sucursal()),
        opcional(e.regimenActual().has_value(), e.regimen()));

    // Written whole or not at all: a failure leaves the previous file.
    ArchivoProvisorio archivo(carpeta_, QFileInfo(rutaEntornoMem()).fileName());
    // A file that is there keeps its permissions; a new one is the user's alone.
    const QFileInfo existente(rutaEntornoMem());
    archivo.setPermisos(existente.isFile() ? existente.permissions() : kSoloDelDuenio);
    // Thanks to the short circuit, colocar is not tried after escribir failed.
    const bool escrito = archivo.escribir(contenido) && archivo.colocar();
    // The database is closed whatever happened to the file; its result chooses between the journal
    // notice and the usual end.
    const bool entera = entorno_.baseDatos().cerrar();
    if (!escrito) {
        // The message reads as the error number, a dash, the native path and the cause given by
        // the provisional file.
        dialogs_.aviso(QStringLiteral("%1 - No se pudo guardar el archivo '%2': %3")
                           .arg(errores::AccesoArchivo)
                           .arg(QDir::toNativeSeparators(rutaEntornoMem()))
                           .arg(archivo.error()));
    }
    // BDR.mdb alone is not the database now: the reminder below would say otherwise.
    if (!entera) {
        avisarDiarioPendiente();
        return;
    }
    // Without a saved environment the backup reminder is left out, and the error above is the last
    // message.
    if (!escrito) return;
    dialogs_.mostrar(
        {QStringLiteral("Recuerde que es necesario realizar COPIAS DE SEGURIDAD periódicas de sus datos.\n"
                        "La Orvalen no se hace responsable de la pérdida de los mismos.\n\n"
                        "El archivo que contiene todos los datos de esta aplicación\n"
                        "se llama 'BDR.mdb' y se encuentra en el directorio:\n\n'%1'")
             .arg(QDir::toNativeSeparators(carpeta_)),
         QStringLiteral("Importante..."), Icono::Informacion});
}

// causaSinEscritura gives the reason the file cannot be changed when it finds one; when it gives
// none, the parenthesised cause is left out of the message.
void Arranque::avisarDiarioPendiente()
{
    const QString causa = causaSinEscritura(rutaBase());
    dialogs_.mostrar(
        {QStringLiteral("La base de datos 'BDR.mdb' de la carpeta:\n\n'%1'\n\nno pudo terminar de "
                        "deshacer un cambio que no se guardó, porque el archivo no puede "
                        "modificarse ahora%2.\n\n"
                        "A su lado quedó el archivo 'BDR.mdb-journal', que tiene lo necesario para "
                        "repararla. Los dos archivos van siempre juntos: no borre ni mueva "
                        "'BDR.mdb-journal', y no copie 'BDR.mdb' sin él (una copia de 'BDR.mdb' "
                        "sola es una base dañada).\n\n"
                        "La próxima vez que inicie el programa, con el archivo modificable y espacio "
                        "en el disco, la base se reparará sola. Haga la copia de seguridad después "
                        "de eso.")
             .arg(QDir::toNativeSeparators(carpeta_),
                  causa.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(causa)),
         QStringLiteral("Importante..."), Icono::Exclamacion});
}
