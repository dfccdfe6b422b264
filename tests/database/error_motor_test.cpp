// The engine's failures as the messages say them: SQLite's texts are English whatever the locale,
// so the messages take their words from the program's own table and keep only the schema's names.

#include "database/error_motor.h"
#include "support/sin_escritura.h"

#include <QDir>
#include <QSqlError>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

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

} // namespace
