/*
 * Opens the file to import only after checking that its name names a regular file, and takes
 * fingerprints from stat data so a run can compare the open file with what its name names now.
 * Both huellaArchivo and huellaRuta answer the default fingerprint when their system call fails;
 * its size of -1 never equals a real file's.
 */
#include "import/archivo_importado.h"

#include "database/error_motor.h"
#include "platform/archivo_lectura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

HuellaArchivo huella(const struct stat& estado)
{
    const auto nanosegundos = [](const timespec& t) {
        // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005.
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return {quint64(estado.st_dev), quint64(estado.st_ino), qint64(estado.st_size),
            nanosegundos(estado.st_mtim), nanosegundos(estado.st_ctim)};
}

} // namespace

std::optional<RechazoImportacion> abrirArchivoImportado(ArchivoLectura& archivo)
{
    const QString nombre = QDir::toNativeSeparators(archivo.ruta());
    const QFileInfo info(archivo.ruta());
    if (!info.exists())
        return RechazoImportacion{errores::ArchivoNoEncontrado,
                                  QStringLiteral("No se encontró el archivo '%1'.").arg(nombre)};
    // Built once because both the check on the name and the check on what was opened refuse with
    // it.
    const RechazoImportacion noEsArchivo{
        errores::AccesoArchivo,
        QStringLiteral("No se puede importar '%1': no es un archivo común (es una carpeta, un "
                       "dispositivo o una tubería).")
            .arg(nombre)};
    if (!info.isFile()) return noEsArchivo;
    // What took the name in the meantime is refused all the same.
    if (archivo.abrir()) return std::nullopt;
    // The name was a regular file when checked, but what was opened is not.
    if (archivo.noEsArchivo()) return noEsArchivo;
    return RechazoImportacion{errores::AccesoArchivo,
                              QStringLiteral("No se puede leer el archivo '%1' (%2).")
                                  .arg(nombre, archivo.errorString())};
}

HuellaArchivo huellaArchivo(const ArchivoLectura& abierto)
{
    struct stat estado {};
    if (::fstat(abierto.descriptor(), &estado) != 0) return {};
    return huella(estado);
}

HuellaArchivo huellaRuta(const QString& ruta)
{
    struct stat estado {};
    if (::stat(QFile::encodeName(ruta).constData(), &estado) != 0) return {};
    return huella(estado);
}
