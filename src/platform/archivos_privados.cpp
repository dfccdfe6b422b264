#include "platform/archivos_privados.h"

#include "platform/error_sistema.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Makes the folder `ruta` with `modo`, and first the folders above it that are missing; answers
// the system's error number of what could not be made, 0 when the folder is there. Made with its
// permissions, it is never open to others, not even for a moment; another process may make it
// meanwhile, and then it is there, as it should be.
int hacerCarpeta(const QString& ruta, mode_t modo)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    if (::mkdir(nombre.constData(), modo) == 0) return 0;
    const int error = errno;
    if (error == EEXIST) return QFileInfo(ruta).isDir() ? 0 : ENOTDIR;
    const QString arriba = QFileInfo(ruta).absolutePath();
    if (error != ENOENT || arriba == ruta) return error;
    if (const int antes = hacerCarpeta(arriba, 0777)) return antes;
    if (::mkdir(nombre.constData(), modo) == 0) return 0;
    const int otraVez = errno;
    return otraVez == EEXIST && QFileInfo(ruta).isDir() ? 0 : otraVez;
}

} // namespace

bool crearCarpetaPrivada(const QString& carpeta, QString* causa)
{
    const QFileInfo info(carpeta);
    if (info.isDir()) return true;
    if (info.exists()) {
        if (causa) *causa = QStringLiteral("es un archivo, no una carpeta");
        return false;
    }
    const int error = hacerCarpeta(info.absoluteFilePath(), 0700);
    if (error != 0 && causa) *causa = textoErrorSistema(error);
    return error == 0;
}

bool hacerPrivado(const QString& ruta)
{
    return QFile::setPermissions(ruta, kSoloDelDuenio);
}

bool crearArchivoVacio(const QString& ruta, QFileDevice::Permissions permisos)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly, permisos);
}
