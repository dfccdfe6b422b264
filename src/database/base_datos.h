#pragma once
// The open database BDR.mdb. Every value reaches SQL as a bound parameter; failures are thrown as
// ErrorMotor with the program's error numbers (error_motor.h).
//
// The engine itself ends an open transaction on some failures (a full disk, an I/O error): from
// then on, statements would land one by one outside it. The connection notices that, and every
// later statement of the same operation fails with the original cause until the operation's
// outermost Transaccion has ended, so nothing of it is kept.
//
// When the failure also stops the engine from putting the file back (it cannot undo the pages it
// had already written), the file keeps part of the failed write and its journal stays beside it,
// "hot". The connection is then opened again, which has the engine undo the write from the
// journal before anything else is done: a copy of BDR.mdb alone, once the program is closed, is
// always whole.

#include "database/error_motor.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class BaseDatos {
public:
    BaseDatos();
    ~BaseDatos();
    BaseDatos(const BaseDatos&) = delete;
    BaseDatos& operator=(const BaseDatos&) = delete;

    // Opens an existing file; 3024 when it is not there.
    void abrir(const QString& ruta);
    // Makes a new, empty file (it must not exist yet) and opens it.
    void crear(const QString& ruta);
    // Closes the connection. False when the journal of a write the engine could not undo stays
    // beside the file (the file could not change even now): the file is then whole only together
    // with its journal, and the next open puts it back.
    bool cerrar();
    bool abierta() const;
    const QString& ruta() const { return ruta_; }
    QSqlDatabase conexion() const;

    // Runs one statement; returns the rows it changed.
    int ejecutar(const QString& sql, const QVariantList& valores = {});
    // Runs a query and returns all its rows.
    std::vector<QSqlRecord> filas(const QString& sql, const QVariantList& valores = {});
    // Runs a query and hands its rows to `fila` one at a time as the engine reads them, so that a
    // query of any size holds one row in memory. The columns are read by position.
    void recorrer(const QString& sql, const QVariantList& valores,
                  const std::function<void(const QSqlQuery&)>& fila);
    // Runs a query whose rows the caller takes at its own pace with siguiente(), one row in
    // memory: a report reading as it lays out its sheets.
    QSqlQuery consulta(const QString& sql, const QVariantList& valores = {});
    // Moves such a query to its next row; false after the last.
    bool siguiente(QSqlQuery& consulta);
    // The first row of a query, or nothing.
    std::optional<QSqlRecord> fila(const QString& sql, const QVariantList& valores = {});
    // The first column of the first row, or a null value.
    QVariant valor(const QString& sql, const QVariantList& valores = {});
    // The first column of every row, as text: a query that lists one field.
    QStringList textos(const QString& sql, const QVariantList& valores = {});
    bool existe(const QString& sql, const QVariantList& valores = {});
    // The counter given to the last inserted row.
    qint64 ultimoId();

    // Whether the engine holds a transaction open on this connection.
    bool transaccionAbierta() const;
    // A failure of a query on this connection in the program's numbers and words, with the
    // system's own cause behind a failed read or write (a full disk, a file that may not change).
    ErrorMotor traducir(const QSqlError& error) const;
    // How long a statement waits for a lock another program holds before it gives up.
    void setEsperaOcupada(int milisegundos);
    int esperaOcupada() const { return esperaOcupada_; }

private:
    friend class Transaccion;

    void abrirConexion(const QString& ruta);
    void cerrarConexion();
    // Opens the connection again when the engine left the journal of a failed write hot, so that
    // the file is put back now. Never throws: what it cannot undo now, the next open undoes.
    void completarDeshecho() noexcept;
    QSqlQuery preparar(const QString& sql, const QVariantList& valores);
    // Every failure goes through here: it notices a transaction the engine has ended.
    [[noreturn]] void fallar(const QSqlError& error);
    void comprobarTransaccion() const;

    QString nombreConexion_;
    QString ruta_;
    int esperaOcupada_ = 5000;
    int transacciones_ = 0;                 // Transaccion objects open, outermost included
    std::optional<ErrorMotor> perdida_;     // what ended the open transaction behind our back
    bool completando_ = false;              // completarDeshecho() is at work
};
