/*
 * Checks a file before it is opened as the program's database: it must exist, start with the
 * SQLite signature, not be shorter than the pages its header counts, sit in a writable folder, be
 * writable itself, and hold every table of esquema::tablasBase. Each refusal throws an ErrorMotor
 * whose message names the file, its folder and what the user can do. The engine is opened only
 * after every check on the file has passed, and it is closed again if the tables are not there.
 */
#include "database/archivo_base.h"

#include "database/base_datos.h"
#include "database/esquema.h"
#include "platform/archivo_lectura.h"
#include "platform/error_sistema.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString carpetaMostrada(const QString& ruta)
{
    return QDir::toNativeSeparators(QFileInfo(ruta).absolutePath());
}

[[noreturn]] void noEsDelPrograma(const QString& ruta, const QString& motivo)
{
    throw ErrorMotor(errores::BaseDaniada,
                     QStringLiteral("El archivo '%1' de la carpeta '%2' %3, y el programa no lo "
                                    "usará: no se modificó. Reemplácelo por su última copia de "
                                    "seguridad, o muévalo a otra carpeta y cree una base nueva "
                                    "con 'tarquel --crear-base'.")
                         .arg(QFileInfo(ruta).fileName(), carpetaMostrada(ruta), motivo));
}

// Big-endian: largo bytes from desde, most significant first; the bytes 0x10 0x00 give 4096.
quint32 numero(const QByteArray& bytes, int desde, int largo)
{
    quint32 n = 0;
    for (int i = 0; i < largo; ++i) n = (n << 8) | quint8(bytes[desde + i]);
    return n;
}

[[noreturn]] void noSePudoLeer(const QString& ruta, const QString& causa)
{
    throw ErrorMotor(errores::ErrorDisco,
                     QStringLiteral("No se pudo leer el archivo '%1' de la carpeta '%2': %3")
                         .arg(QFileInfo(ruta).fileName(), carpetaMostrada(ruta), causa));
}

// What the first hundred bytes of the file say of it.
void verificarCabecera(const QString& ruta)
{
    ArchivoLectura archivo(ruta);
    if (!archivo.abrir()) noSePudoLeer(ruta, archivo.errorString());
    const qint64 tamanio = archivo.tamanio();
    // An empty file is refused with its own reason, before anything is read.
    if (tamanio == 0) noEsDelPrograma(ruta, QStringLiteral("está vacío (no tiene datos)"));
    QByteArray cabecera(100, '\0');
    const qint64 leidos = archivo.read(cabecera.data(), cabecera.size());
    if (leidos < 0) noSePudoLeer(ruta, archivo.errorString());
    // A short read leaves fewer than 100 bytes, which the next check refuses like a missing
    // signature.
    cabecera.truncate(qsizetype(leidos));
    static const QByteArray kFirma("SQLite format 3\0", 16);
    if (cabecera.size() < 100 || !cabecera.startsWith(kFirma))
        noEsDelPrograma(ruta, QStringLiteral("no es una base de datos de este programa"));

    // A file shorter than the pages its header counts lost its end. While a journal of an
    // interrupted save is waiting beside it, the engine restores the file first.
    const QString diario = ruta + QStringLiteral("-journal");
    // While a journal is waiting, the file may stay short until the engine plays it back, so the
    // size is not judged; a missing journal has size 0.
    if (QFileInfo(diario).size() > 0) return;
    quint32 pagina = numero(cabecera, 16, 2);
    // Two bytes cannot hold 65536, so the SQLite header stores that page size as 1.
    if (pagina == 1) pagina = 65536;
    const quint32 paginas = numero(cabecera, 28, 4);
    // The page count at offset 28 is trusted only when the number at 92 equals the change counter
    // at 24; otherwise the size check is skipped.
    const bool cuentaValida = numero(cabecera, 92, 4) == numero(cabecera, 24, 4);
    // With 4096-byte pages and 3 pages, a file under 12288 bytes is refused; the product is taken
    // in qint64 so that 65536 by a large count cannot overflow.
    if (cuentaValida && paginas > 0 && tamanio < qint64(pagina) * paginas)
        noEsDelPrograma(ruta, QStringLiteral("está dañado (le falta una parte)"));
}

} // namespace

void abrirBaseDelPrograma(BaseDatos& base, const QString& ruta)
{
    // Whatever was open is closed first, so a refusal leaves base closed and not still on an
    // earlier file.
    base.cerrar();
    if (!QFileInfo(ruta).isFile())
        throw ErrorMotor(errores::BaseNoEncontrada,
                         QStringLiteral("No se encontró el archivo '%1'.").arg(ruta));
    verificarCabecera(ruta);

    const QString carpeta = QFileInfo(ruta).absolutePath();
    // The folder is checked before the file, as the engine creates its journal beside the file to
    // save each change.
    if (const QString causa = causaSinEscritura(carpeta); !causa.isEmpty())
        throw ErrorMotor(errores::SoloLectura,
                         QStringLiteral("La carpeta de datos '%1' es de sólo lectura (%2): el "
                                        "programa no puede guardar nada en ella. Dele permiso de "
                                        "escritura (o copie sus archivos a una carpeta donde pueda "
                                        "escribir) y vuelva a iniciar el programa.")
                             .arg(QDir::toNativeSeparators(carpeta), causa));
    if (!causaSinEscritura(ruta).isEmpty())
        throw ErrorMotor(errores::SoloLectura,
                         QStringLiteral("El archivo de base de datos '%1' de la carpeta '%2' es "
                                        "de sólo lectura: el programa no puede guardar nada en "
                                        "él. Quítele la protección contra escritura y vuelva a "
                                        "iniciar el programa.")
                             .arg(QFileInfo(ruta).fileName(), QDir::toNativeSeparators(carpeta)));

    base.abrir(ruta);
    try {
        // Each table is looked up by name, ignoring case; the first one missing refuses the file.
        for (const DefTabla& tabla : esquema::tablasBase())
            if (!base.existe(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                            "AND name = ? COLLATE NOCASE"),
                             {tabla.nombre}))
                noEsDelPrograma(ruta, QStringLiteral("no es una base de datos de este programa"));
    } catch (...) {
        // On any failure, a refusal or a failed query, the connection is closed and the same
        // exception goes on, so the caller never gets base open on a rejected file.
        base.cerrar();
        throw;
    }
}
