// The engine's failures as the messages say them: SQLite's texts are English whatever the locale,
// so the messages take their words from the program's own table and keep only the schema's names.

#include "database/error_motor.h"

#include "database/base_datos.h"
#include "support/fallas_sistema.h"
#include "support/sin_escritura.h"

#include <QDir>
#include <QSqlError>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

TEST(ErrorMotor, LasCausasDelMotorSeDicenConPalabrasDelPrograma)
{
    const struct {
        const char* textoMotor;
        const char* codigo;
        int numero;
        const char* descripcion;
    } casos[] = {
        {"disk I/O error", "1034", errores::ErrorDisco,
         "El disco de la carpeta '/datos' no pudo leer o escribir la base de datos 'BDR.mdb' (el "
         "disco no confirmó lo escrito). No se guardó nada."},
        {"disk I/O error", "778", errores::ErrorDisco,
         "El disco de la carpeta '/datos' no pudo leer o escribir la base de datos 'BDR.mdb' (error "
         "de escritura del disco). No se guardó nada."},
        {"UNIQUE constraint failed: Agentes.Nro_Agente", "2067", errores::ClaveRepetida,
         "No se pudo guardar: el valor repite la clave de otro registro (Agentes.Nro_Agente)."},
        {"NOT NULL constraint failed: Guias.Nro_Agente", "1299", errores::CampoRequerido,
         "Falta el valor de un campo requerido (Guias.Nro_Agente)."},
        {"FOREIGN KEY constraint failed", "787", errores::ReglaValidacion,
         "Un valor no cumple la regla de su campo (un valor no cumple una regla de la base de "
         "datos)."},
        {"table Agentes already exists", "1", errores::TablaExiste, "La tabla ya existe (Agentes)."},
        {"duplicate column name: Nro_Agente", "1", errores::CampoExiste,
         "El campo ya existe (Nro_Agente)."},
        {"no such table: Agentes", "1", 1, "Error en una consulta a la base de datos."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.textoMotor);
        const QSqlError error(QStringLiteral("Unable to fetch row"), QString::fromLatin1(caso.textoMotor),
                              QSqlError::StatementError, QString::fromLatin1(caso.codigo));
        const ErrorMotor traducido = traducirError(error, QStringLiteral("/datos/BDR.mdb"));
        EXPECT_EQ(traducido.numero(), caso.numero);
        EXPECT_EQ(traducido.descripcion().toStdString(), std::string(caso.descripcion));
    }
}

// A file the engine could not open or write, as it reports a journal it cannot make beside the
// database: when the folder is the cause, the message names the folder and says why, in the
// system's words; otherwise it says what the engine knows, once.
TEST(ErrorMotor, UnaCarpetaSinEscrituraSeNombraConSuCausa)
{
    QTemporaryDir datos;
    const QString carpeta = datos.filePath(QStringLiteral("datos"));
    ASSERT_TRUE(QDir().mkdir(carpeta));
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("BDR.mdb"));
    const QString enCarpeta =
        QStringLiteral("No se puede escribir en la carpeta '%1' de la base de datos 'BDR.mdb': %2. "
                       "No se guardó nada.");
    const struct {
        const char* nombre;
        const char* codigo;      // as the engine reports it
        const char* estado;      // of the folder: "escribible", "protegida" or "borrada"
        int numero;
        QString descripcion;
    } casos[] = {
        {"no pudo abrir, carpeta escribible", "14", "escribible", errores::BaseNoEncontrada,
         QStringLiteral("No se pudo abrir el archivo de base de datos.")},
        {"no pudo abrir una carpeta", "526", "escribible", errores::BaseNoEncontrada,
         QStringLiteral("No se pudo abrir el archivo de base de datos.")},
        {"archivo reemplazado, carpeta escribible", "1032", "escribible", errores::SoloLectura,
         QStringLiteral("No se puede escribir en la base de datos 'BDR.mdb' de la carpeta '%1' (el "
                        "archivo o la carpeta son de sólo lectura). No se guardó nada.")
             .arg(carpeta)},
        {"no pudo abrir, carpeta protegida", "14", "protegida", errores::SoloLectura,
         enCarpeta.arg(carpeta, QStringLiteral("permiso denegado"))},
        {"diario sin carpeta escribible", "1544", "protegida", errores::SoloLectura,
         enCarpeta.arg(carpeta, QStringLiteral("permiso denegado"))},
        {"carpeta borrada", "14", "borrada", errores::SoloLectura,
         enCarpeta.arg(carpeta, QStringLiteral("no existe"))},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::string estado = caso.estado;
        std::optional<SinEscritura> proteccion;
        if (estado == "protegida") {
            proteccion.emplace(carpeta);
            ASSERT_TRUE(proteccion->funciona()) << "no se pudo quitar el permiso de escritura aquí";
        }
        if (estado == "borrada") {
            ASSERT_TRUE(QDir(carpeta).removeRecursively());
        }
        const QSqlError error(QStringLiteral("Unable to fetch row"),
                              QStringLiteral("unable to open database file"),
                              QSqlError::StatementError, QString::fromLatin1(caso.codigo));
        const ErrorMotor traducido = traducirError(error, ruta);
        EXPECT_EQ(traducido.numero(), caso.numero);
        EXPECT_EQ(traducido.descripcion().toStdString(), caso.descripcion.toStdString());
        proteccion.reset();
        if (estado == "borrada") {
            ASSERT_TRUE(QDir().mkdir(carpeta));
        }
    }
}

// A read or write the system refused: the disk full only as it flushes, or a file that may not
// change, is said as such; only a disk that failed of itself is the disk's fault.
TEST(ErrorMotor, LaCausaDelSistemaDetrasDeUnaLecturaOEscritura)
{
    const QString lleno = QStringLiteral(
        "No queda espacio en el disco (disco lleno) de la carpeta '/datos'. No se guardó nada: "
        "libere espacio en ese disco y vuelva a intentarlo.");
    const QString noCambia = QStringLiteral(
        "El sistema no permite modificar la base de datos 'BDR.mdb' de la carpeta '/datos' "
        "(permiso denegado). No se guardó nada.");
    const struct {
        const char* codigo;  // SQLITE_IOERR_FSYNC (1034) or _WRITE (778)
        int errnoSistema;
        int numero;
        QString descripcion;
    } casos[] = {
        {"1034", ENOSPC, errores::DiscoLleno, lleno},
        {"778", ENOSPC, errores::DiscoLleno, lleno},
        {"778", EDQUOT, errores::DiscoLleno, lleno},
        {"778", EPERM, errores::SoloLectura, noCambia},
        {"778", EACCES, errores::SoloLectura, noCambia},
        {"1034", EIO, errores::ErrorDisco,
         QStringLiteral("El disco de la carpeta '/datos' no pudo leer o escribir la base de datos "
                        "'BDR.mdb' (el disco no confirmó lo escrito). No se guardó nada.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.codigo) + " " + std::to_string(caso.errnoSistema));
        const QSqlError error(QStringLiteral("Unable to fetch row"), QStringLiteral("disk I/O error"),
                              QSqlError::StatementError, QString::fromLatin1(caso.codigo));
        const ErrorMotor traducido =
            traducirError(error, QStringLiteral("/datos/BDR.mdb"), caso.errnoSistema);
        EXPECT_EQ(traducido.numero(), caso.numero);
        EXPECT_EQ(traducido.descripcion().toStdString(), caso.descripcion.toStdString());
    }
}

// The same, from the engine at work: the file flushed to a disk that finds itself full, and the
// file made unchangeable while the program has it open (by its immutable flag where the test may
// set it, else by its permissions before it is opened again). Every write says its own cause.
TEST(ErrorMotor, LaBaseDiceLaCausaDelSistema)
{
    QTemporaryDir datos;
    const QString ruta = datos.filePath(QStringLiteral("BDR.mdb"));
    BaseDatos base;
    base.crear(ruta);
    base.ejecutar(QStringLiteral("CREATE TABLE t (a)"));
    const auto fallaCon = [&](const char* sql) -> std::optional<ErrorMotor> {
        try {
            base.ejecutar(QString::fromLatin1(sql));
        } catch (const ErrorMotor& e) {
            return e;
        }
        return std::nullopt;
    };
    {
        FallasSistema fallas;
        fallas.sinAsegurar(ruta, ENOSPC);
        const auto error = fallaCon("INSERT INTO t VALUES (1)");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->numero(), errores::DiscoLleno) << error->descripcion().toStdString();
    }
    {
        SinEscritura proteccion(ruta);
        ASSERT_TRUE(proteccion.funciona());
        if (::geteuid() != 0) base.abrir(ruta);  // permissions stop only what opens the file
        for (const char* sql : {"INSERT INTO t VALUES (2)", "VACUUM"}) {
            SCOPED_TRACE(sql);
            const auto error = fallaCon(sql);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->numero(), errores::SoloLectura);
            EXPECT_EQ(error->descripcion().toStdString(),
                      QStringLiteral("El sistema no permite modificar la base de datos 'BDR.mdb' "
                                     "de la carpeta '%1' (permiso denegado). No se guardó nada.")
                          .arg(datos.path()).toStdString());
        }
    }
    base.abrir(ruta);
    EXPECT_EQ(base.valor(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
}

} // namespace
