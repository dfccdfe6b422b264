/*
 * Wraps a forward-only prepared query on the base's connection; a failed prepare, execution or row
 * read throws what base_.traducir makes of the query's last error.
 */
#include "import/sentencia_preparada.h"

#include "database/base_datos.h"

#include <QSqlError>

SentenciaPreparada::SentenciaPreparada(BaseDatos& base, const QString& sql)
    : base_(base), consulta_(base.conexion())
{
    consulta_.setForwardOnly(true);
    if (!consulta_.prepare(sql)) fallar();
}

void SentenciaPreparada::fallar() const
{
    throw base_.traducir(consulta_.lastError());
}

void SentenciaPreparada::ejecutar(std::initializer_list<QVariant> valores)
{
    int i = 0;
    // Values bind by position, in the order given, from 0.
    for (const QVariant& v : valores) consulta_.bindValue(i++, v);
    if (!consulta_.exec()) fallar();
}

bool SentenciaPreparada::siguiente()
{
    if (consulta_.next()) return true;
    // A false next() means either the end of the rows or an error; only lastError tells them
    // apart.
    if (consulta_.lastError().isValid()) fallar();
    return false;
}

bool SentenciaPreparada::hay(std::initializer_list<QVariant> valores, QVariant* primero)
{
    ejecutar(valores);
    const bool fila = siguiente();
    if (fila && primero) *primero = consulta_.value(0);
    // Releases the result so the statement can run again.
    consulta_.finish();
    return fila;
}
