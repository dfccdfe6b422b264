/*
 * Turns errno values into Spanish phrases and tells whether the process may write a path.
 * textoErrorSistema is a fixed switch from error number to text. causaSinEscritura asks the system
 * through access() and, when the system refuses, hands the errno it left to textoErrorSistema.
 */
#include "platform/error_sistema.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

QString textoErrorSistema(int numero)
{
    // Related numbers share one phrase: EACCES and EPERM, EMFILE and ENFILE, EBUSY and ETXTBSY,
    // ENXIO and ENODEV, EBADF and EINVAL. Every case returns, so none falls through to another's
    // text.
    switch (numero) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permiso denegado");
    case EROFS:
        return QStringLiteral("el disco es de sólo lectura");
    case ENOSPC:
        return QStringLiteral("no queda espacio en el disco");
    case EDQUOT:
        return QStringLiteral("se agotó la cuota de disco del usuario");
    case ENOENT:
        return QStringLiteral("no existe");
    case ENOTDIR:
        return QStringLiteral("una parte de la ruta no es una carpeta");
    case EISDIR:
        return QStringLiteral("es una carpeta");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre es demasiado largo");
    case ELOOP:
        return QStringLiteral("demasiados enlaces simbólicos");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("hay demasiados archivos abiertos");
    case EIO:
        return QStringLiteral("error de lectura o escritura del disco");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("el archivo está en uso");
    case ENOLCK:
        return QStringLiteral("el disco no admite bloqueos");
    case EEXIST:
        return QStringLiteral("ya existe");
    case ENOTEMPTY:
        return QStringLiteral("la carpeta no está vacía");
    case EXDEV:
        return QStringLiteral("está en otro disco");
    case EFBIG:
        return QStringLiteral("el archivo es demasiado grande");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("el dispositivo no está disponible");
    case ETIMEDOUT:
        return QStringLiteral("el disco no respondió a tiempo");
    case ESTALE:
        return QStringLiteral("el archivo ya no está en el disco de red");
    case EAGAIN:
        return QStringLiteral("el recurso no está disponible por el momento");
    case EINTR:
        return QStringLiteral("la operación fue interrumpida");
    case ENOMEM:
        return QStringLiteral("no queda memoria");
    case EBADF:
    case EINVAL:
        return QStringLiteral("la operación no es válida para este archivo");
    // An unknown number keeps its value in the text, so 999 gives "error del sistema (999)".
    default:
        return QStringLiteral("error del sistema (%1)").arg(numero);
    }
}

QString causaSinEscritura(const QString& ruta)
{
    // access() checks against the process's real user and group IDs. errno is read at once after
    // the failing call, before anything else can overwrite it. A path that does not exist fails
    // with ENOENT and gives "no existe".
    if (::access(QFile::encodeName(ruta).constData(), W_OK) == 0) return {};
    return textoErrorSistema(errno);
}
