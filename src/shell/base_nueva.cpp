/*
 * Sets up the data folder of a new install. esCarpetaNueva decides whether a folder is new, and
 * prepararCarpetaNueva makes the private folder, the installed database and an empty Entorno.mem,
 * in that order, running the seeds against SinAvisos so they show nothing.
 */
#include "shell/base_nueva.h"

#include "database/base_suministrada.h"
#include "database/error_motor.h"
#include "platform/archivos_privados.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The seeds of a new install announce every row they add; nobody needs to hear it.
class SinAvisos final : public Dialogs {
public:
    // Each message is answered with its own default, so a seed that asks goes on as if its default
    // button had been chosen.
    Respuesta mostrar(const Mensaje& mensaje) override { return mensaje.porDefecto; }
    // No text, file or folder is ever chosen and no dialog runs: each request comes back empty, as
    // if it were cancelled.
    std::optional<QString> pedirTexto(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString elegirArchivo(const QString&, const QString&, const QString&) override { return {}; }
    QString elegirCarpeta(const QString&, const QString&) override { return {}; }
    int abrirModal(QDialog&) override { return 0; }
    void abrirConEscritorio(const QString&, const Mensaje&) override {}
};

} // namespace

bool esCarpetaNueva(const QString& carpeta)
{
    const QDir dir(carpeta);
    return !QFileInfo::exists(dir.filePath(QStringLiteral("BDR.mdb")))
        && !QFileInfo::exists(dir.filePath(QStringLiteral("Entorno.mem")));
}

void prepararCarpetaNueva(const QString& carpeta)
{
    // This is checked before the folder is created, so a failure below knows whether the folder is
    // its own to remove.
    const bool carpetaNueva = !QFileInfo::exists(carpeta);
    if (QString causa; !crearCarpetaPrivada(carpeta, &causa))
        throw ErrorMotor(errores::AccesoArchivo,
                         QStringLiteral("No se pudo crear la carpeta de datos '%1': %2.")
                             .arg(QDir::toNativeSeparators(carpeta), causa));
    const QDir dir(carpeta);
    SinAvisos sinAvisos;
    try {
        crearBaseInstalada(dir.filePath(QStringLiteral("BDR.mdb")), sinAvisos);
    } catch (const ErrorMotor&) {
        // A folder made only for the database that could not be made is not left behind.
        if (carpetaNueva) QDir().rmdir(carpeta);
        throw;
    }
    // Entorno.mem is made only once the database exists, so a failed database leaves no
    // environment file either.
    crearArchivoVacio(dir.filePath(QStringLiteral("Entorno.mem")));
}
