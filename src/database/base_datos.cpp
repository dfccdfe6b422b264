#include "database/base_datos.h"

#include "platform/error_sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>

#include <sqlite3.h>

BaseDatos::BaseDatos()
    : nombreConexion_(QStringLiteral("bdr-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

BaseDatos::~BaseDatos()
{
    cerrar();
}

void BaseDatos::abrir(const QString& ruta)
{
    if (!QFileInfo(ruta).isFile())
        throw ErrorMotor(errores::BaseNoEncontrada,
                         QStringLiteral("No se encontró el archivo '%1'.").arg(ruta));
    abrirConexion(ruta);
}

void BaseDatos::crear(const QString& ruta)
{
    if (QFileInfo::exists(ruta))
        throw ErrorMotor(errores::ErrorGeneral,
                         QStringLiteral("El archivo '%1' ya existe.").arg(ruta));
    abrirConexion(ruta);
}

void BaseDatos::abrirConexion(const QString& ruta)
{
    cerrarConexion();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombreConexion_);
        db.setDatabaseName(ruta);
        if (!db.open()) {
            const ErrorMotor error = traducirError(db.lastError(), ruta);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(nombreConexion_);
            throw ErrorMotor(errores::BaseNoEncontrada, error.descripcion());
        }
    }
    ruta_ = ruta;
    transacciones_ = 0;
    perdida_.reset();
    // Relations are kept by the program itself (the schema declares no foreign keys, and the
    // cascades are the forms' own); the journal makes every transaction land whole or not at all.
    ejecutar(QStringLiteral("PRAGMA foreign_keys = OFF"));
    setEsperaOcupada(esperaOcupada_);
}

bool BaseDatos::cerrar()
{
    // Closing alone would leave a hot journal beside the file, and the file half-written.
    completarDeshecho();
    const QString diario = ruta_.isEmpty() ? QString() : ruta_ + QStringLiteral("-journal");
    cerrarConexion();
    return diario.isEmpty() || QFileInfo(diario).size() <= 0;
}

void BaseDatos::cerrarConexion()
{
    if (!QSqlDatabase::contains(nombreConexion_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(nombreConexion_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nombreConexion_);
    ruta_.clear();
    transacciones_ = 0;
    perdida_.reset();
}

bool BaseDatos::abierta() const
{
    return QSqlDatabase::contains(nombreConexion_)
        && QSqlDatabase::database(nombreConexion_, false).isOpen();
}

QSqlDatabase BaseDatos::conexion() const
{
    return QSqlDatabase::database(nombreConexion_, false);
}

namespace {

// The engine's own connection behind Qt's, when it is open.
sqlite3* motorDe(const QSqlDatabase& conexion)
{
    if (!conexion.isOpen()) return nullptr;
    const QVariant manija = conexion.driver()->handle();
    if (!manija.isValid() || qstrcmp(manija.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(manija.constData());
}

} // namespace

bool BaseDatos::transaccionAbierta() const
{
    if (!abierta()) return false;
    sqlite3* db = motorDe(conexion());
    return db != nullptr && sqlite3_get_autocommit(db) == 0;
}

ErrorMotor BaseDatos::traducir(const QSqlError& error) const
{
    // The engine keeps the system's error number of its last failed read or write.
    sqlite3* db = abierta() ? motorDe(conexion()) : nullptr;
    const ErrorMotor traducido = traducirError(error, ruta_, db ? sqlite3_system_errno(db) : 0);
    // With the database open, a file the engine could not open is the journal it makes beside it
    // to save a change (its retry for reading only leaves no cause of the system's): the folder
    // takes no new file now, and nothing can be saved.
    if (db && traducido.numero() == errores::BaseNoEncontrada) {
        const QFileInfo archivo(ruta_);
        return ErrorMotor(errores::SoloLectura,
                          QStringLiteral("No se puede escribir en la carpeta '%1' de la base de "
                                         "datos '%2': no se pudo crear allí el archivo '%2-journal', "
                                         "con el que se guarda cada cambio. No se guardó nada.")
                              .arg(QDir::toNativeSeparators(archivo.absolutePath()),
                                   archivo.fileName()));
    }
    return traducido;
}

void BaseDatos::setEsperaOcupada(int milisegundos)
{
    esperaOcupada_ = milisegundos;
    if (abierta()) ejecutar(QStringLiteral("PRAGMA busy_timeout = %1").arg(milisegundos));
}

void BaseDatos::comprobarTransaccion() const
{
    if (perdida_) throw *perdida_;
}

void BaseDatos::fallar(const QSqlError& error)
{
    const ErrorMotor traducido = traducir(error);
    if (transacciones_ > 0 && !perdida_ && !transaccionAbierta()) perdida_ = traducido;
    // A statement of its own was the whole write: the file is put back before anything goes on.
    // Within a Transaccion, the outermost one does it as it ends.
    if (transacciones_ == 0 && traducido.esDelEntorno()
        && traducido.numero() != errores::BaseOcupada)
        completarDeshecho();
    throw traducido;
}

void BaseDatos::completarDeshecho() noexcept
{
    // With a transaction of its own still open the engine undoes it as usual; a journal beside
    // the file while none is open is one the engine could not play back.
    if (completando_ || !abierta() || transaccionAbierta()) return;
    if (QFileInfo(ruta_ + QStringLiteral("-journal")).size() <= 0) return;
    // A file the system does not let change now (made immutable, say) cannot be put back yet, and
    // opened again it would be opened for reading only, for good: the connection stays as it is,
    // and the engine plays the journal back at its first statement once the file can change.
    if (!causaSinEscritura(ruta_).isEmpty()) return;
    completando_ = true;
    const QString ruta = ruta_;
    const int transacciones = transacciones_;
    const std::optional<ErrorMotor> perdida = perdida_;
    try {
        abrirConexion(ruta);
        // The first read finds the journal hot and puts the file back from it.
        QSqlQuery lectura(conexion());
        lectura.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    } catch (const ErrorMotor&) {
        // The file could not be opened again: the next open finds the journal and undoes it.
    }
    transacciones_ = transacciones;
    perdida_ = perdida;
    completando_ = false;
}

QSqlQuery BaseDatos::preparar(const QString& sql, const QVariantList& valores)
{
    comprobarTransaccion();
    QSqlQuery consulta(conexion());
    consulta.setForwardOnly(true);
    if (!consulta.prepare(sql)) fallar(consulta.lastError());
    for (const QVariant& v : valores) consulta.addBindValue(v);
    if (!consulta.exec()) fallar(consulta.lastError());
    return consulta;
}

int BaseDatos::ejecutar(const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = preparar(sql, valores);
    return consulta.numRowsAffected();
}

std::vector<QSqlRecord> BaseDatos::filas(const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = preparar(sql, valores);
    std::vector<QSqlRecord> resultado;
    while (consulta.next()) resultado.push_back(consulta.record());
    if (consulta.lastError().isValid()) fallar(consulta.lastError());
    return resultado;
}

void BaseDatos::recorrer(const QString& sql, const QVariantList& valores,
                         const std::function<void(const QSqlQuery&)>& fila)
{
    QSqlQuery consulta = preparar(sql, valores);
    while (consulta.next()) fila(consulta);
    if (consulta.lastError().isValid()) fallar(consulta.lastError());
}

QSqlQuery BaseDatos::consulta(const QString& sql, const QVariantList& valores)
{
    return preparar(sql, valores);
}

bool BaseDatos::siguiente(QSqlQuery& consulta)
{
    if (consulta.next()) return true;
    if (consulta.lastError().isValid()) fallar(consulta.lastError());
    return false;
}

std::optional<QSqlRecord> BaseDatos::fila(const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = preparar(sql, valores);
    if (consulta.next()) return consulta.record();
    if (consulta.lastError().isValid()) fallar(consulta.lastError());
    return std::nullopt;
}

QVariant BaseDatos::valor(const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = preparar(sql, valores);
    if (consulta.next()) return consulta.value(0);
    if (consulta.lastError().isValid()) fallar(consulta.lastError());
    return {};
}

QStringList BaseDatos::textos(const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = preparar(sql, valores);
    QStringList resultado;
    while (consulta.next()) resultado << consulta.value(0).toString();
    if (consulta.lastError().isValid()) fallar(consulta.lastError());
    return resultado;
}

bool BaseDatos::existe(const QString& sql, const QVariantList& valores)
{
    return fila(sql, valores).has_value();
}

qint64 BaseDatos::ultimoId()
{
    return valor(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}
