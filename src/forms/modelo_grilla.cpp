/*
 * Serves one table's rows to a grid a page at a time. consultar only counts the rows and resets;
 * data and idFila read the page holding a row the first time it is asked for. Pages are read with
 * LIMIT and OFFSET in the chosen order with rowid appended, and at most twelve are kept. A failed
 * read is stored, blocks further reads until the next reset, and is announced by paginaIlegible.
 * posicion finds a row's place by counting, so the grid can move to a row without reading its
 * pages.
 */
#include "forms/modelo_grilla.h"

#include "database/base_datos.h"

#include <QStringList>
#include <algorithm>

namespace {

// Row r lives on page r / 200 at slot r % 200: row 450 is slot 50 of page 2.
constexpr int kFilasPorPagina = 200;
constexpr std::size_t kPaginasGuardadas = 12;

} // namespace

ModeloGrilla::ModeloGrilla(BaseDatos& base, QObject* parent)
    : QAbstractTableModel(parent), base_(base)
{
}

// Only stored: the next consultar and page reads use it, with `valores` bound to the filter's
// placeholders ahead of any other parameter.
void ModeloGrilla::setFuente(const QString& tabla, const QString& filtro,
                             const QVariantList& valores)
{
    tabla_ = tabla;
    filtro_ = filtro;
    valoresFiltro_ = valores;
}

void ModeloGrilla::setColumnas(std::vector<ColumnaGrilla> columnas)
{
    // Cached pages hold one value per column, so new columns drop them and give reading a fresh
    // try.
    beginResetModel();
    columnas_ = std::move(columnas);
    paginas_.clear();
    recientes_.clear();
    fallaLectura_.reset();
    endResetModel();
}

QString ModeloGrilla::desde() const
{
    QString sql = QStringLiteral(" FROM ") + tabla_;
    if (!filtro_.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro_;
    return sql;
}

// The rowid last makes the order total, so pages never overlap and a row has one position.
QString ModeloGrilla::ordenCompleto() const
{
    // An order of "nombre DESC" becomes "nombre DESC, rowid".
    return orden_.isEmpty() ? QStringLiteral("rowid") : orden_ + QStringLiteral(", rowid");
}

std::vector<ModeloGrilla::TerminoOrden> ModeloGrilla::terminos() const
{
    std::vector<TerminoOrden> lista;
    // The terms are split at the commas outside parentheses.
    QString termino;
    // Depth keeps a comma inside a call such as coalesce(a, b) from splitting the term.
    int profundidad = 0;
    const auto cerrar = [&] {
        TerminoOrden t;
        t.expresion = termino.trimmed();
        termino.clear();
        if (t.expresion.isEmpty()) return;
        // The suffix is matched case-insensitively but chopped from the original text: "fecha
        // desc" gives expresion "fecha", descendente true.
        const QString mayusculas = t.expresion.toUpper();
        if (mayusculas.endsWith(QStringLiteral(" DESC"))) {
            t.descendente = true;
            t.expresion.chop(5);
        } else if (mayusculas.endsWith(QStringLiteral(" ASC"))) {
            t.expresion.chop(4);
        }
        t.expresion = t.expresion.trimmed();
        lista.push_back(std::move(t));
    };
    for (const QChar c : ordenCompleto()) {
        if (c == QLatin1Char('(')) ++profundidad;
        if (c == QLatin1Char(')')) --profundidad;
        if (c == QLatin1Char(',') && profundidad == 0)
            cerrar();
        else
            termino += c;
    }
    // The last term has no comma after it.
    cerrar();
    return lista;
}

QString ModeloGrilla::ordenSql(bool invertido) const
{
    if (!invertido) return ordenCompleto();
    // Each term the other way round; NULLs, first going up, come last going down.
    QStringList lista;
    for (const TerminoOrden& t : terminos())
        lista << t.expresion + (t.descendente ? QString() : QStringLiteral(" DESC"));
    return lista.join(QStringLiteral(", "));
}

void ModeloGrilla::consultar(const QString& orden)
{
    // Counted before the reset, so a failing count throws with the order, row count and pages
    // untouched.
    const int filas =
        base_.valor(QStringLiteral("SELECT COUNT(*)") + desde(), valoresFiltro_).toInt();
    beginResetModel();
    orden_ = orden;
    filas_ = filas;
    paginas_.clear();
    recientes_.clear();
    // A new query may read and report a failure again.
    fallaLectura_.reset();
    endResetModel();
}

int ModeloGrilla::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : filas_;
}

int ModeloGrilla::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(columnas_.size());
}

const ModeloGrilla::Pagina* ModeloGrilla::pagina(int numero) const
{
    // A hit does not refresh the page's place in recientes_, so eviction goes by the order pages
    // were read.
    if (const auto it = paginas_.find(numero); it != paginas_.end()) return &it->second;
    // Once a page has failed the next ones would fail alike, once for every cell painted.
    if (fallaLectura_) return nullptr;

    // rowid comes first so value(0) is the id and value(i) is column i - 1.
    QStringList campos{QStringLiteral("rowid")};
    for (const ColumnaGrilla& c : columnas_) campos << c.campo;
    // A page in the second half is read from the end: skipping rows costs as much as reading them.
    const int primera = numero * kFilasPorPagina;
    const int siguiente = std::min(primera + kFilasPorPagina, filas_);
    // With 1000 rows, page 3 (rows 600 to 799) is read as LIMIT 200 OFFSET 200 in the reversed
    // order; a page past the end has siguiente equal to primera and is read from the front, giving
    // no rows.
    const bool desdeElFinal = primera >= filas_ / 2 && siguiente > primera;
    QVariantList valores = valoresFiltro_;
    if (desdeElFinal)
        valores << siguiente - primera << filas_ - siguiente;
    else
        valores << kFilasPorPagina << primera;
    Pagina nueva;
    try {
        auto filas = base_.filas(QStringLiteral("SELECT ") + campos.join(QStringLiteral(", "))
                                     + desde() + QStringLiteral(" ORDER BY ")
                                     + ordenSql(desdeElFinal) + QStringLiteral(" LIMIT ? OFFSET ?"),
                                 valores);
        // Rows read in the reversed order are put back into the grid's order.
        if (desdeElFinal) std::reverse(filas.begin(), filas.end());
        for (const QSqlRecord& fila : filas) {
            nueva.ids.push_back(fila.value(0).toLongLong());
            QVariantList v;
            for (int i = 1; i < fila.count(); ++i) v << fila.value(i);
            nueva.valores.push_back(std::move(v));
        }
    } catch (const ErrorMotor& error) {
        // A grid cannot report from inside its painting: the rows show blank, and the form is
        // told once the painting is over.
        fallaLectura_ = error;
        // Reaches the form only after painting, through the grid's queued connection.
        Q_EMIT paginaIlegible();
        return nullptr;
    }

    // With twelve pages stored, the one read earliest is dropped first.
    if (recientes_.size() >= kPaginasGuardadas) {
        paginas_.erase(recientes_.front());
        recientes_.pop_front();
    }
    recientes_.push_back(numero);
    return &paginas_.emplace(numero, std::move(nueva)).first->second;
}

QVariant ModeloGrilla::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= filas_ || indice.column() >= columnCount()) return {};
    const ColumnaGrilla& columna = columnas_[std::size_t(indice.column())];
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(columna.alineacion | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole && rol != Qt::EditRole) return {};

    const Pagina* p = pagina(indice.row() / kFilasPorPagina);
    const std::size_t i = std::size_t(indice.row() % kFilasPorPagina);
    // A failed or short page shows a blank cell.
    if (!p || i >= p->valores.size()) return {};
    const QVariant& valor = p->valores[i][indice.column()];
    if (rol == Qt::EditRole) return valor;
    // A null displays as empty text; the column's formatter sees only non-null values.
    if (valor.isNull()) return QString();
    return columna.formato ? columna.formato(valor) : valor.toString();
}

QVariant ModeloGrilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= columnCount()) return {};
    if (rol == Qt::DisplayRole) return columnas_[std::size_t(seccion)].titulo;
    return {};
}

std::optional<qint64> ModeloGrilla::idFila(int fila) const
{
    // May read the row's page, and so may record a read failure.
    if (fila < 0 || fila >= filas_) return std::nullopt;
    const Pagina* p = pagina(fila / kFilasPorPagina);
    const std::size_t i = std::size_t(fila % kFilasPorPagina);
    if (!p || i >= p->ids.size()) return std::nullopt;
    return p->ids[i];
}

// The rows before it in the order, counted term by term on the order's keys: those equal to the row
// on the earlier terms and before it on this one. Each count is a range of an index on the order.
std::optional<int> ModeloGrilla::posicion(qint64 id) const
{
    const std::vector<TerminoOrden> orden = terminos();
    QStringList expresiones;
    for (const TerminoOrden& t : orden) expresiones << t.expresion;
    // Parentheses keep an OR in the filter from absorbing the ANDs that follow.
    const QString filtro = filtro_.isEmpty() ? QString() : QLatin1Char('(') + filtro_ + QStringLiteral(") AND ");
    // No row when the id is gone or outside the filter.
    const auto clave = base_.fila(QStringLiteral("SELECT ") + expresiones.join(QStringLiteral(", "))
                                      + QStringLiteral(" FROM ") + tabla_ + QStringLiteral(" WHERE ")
                                      + filtro + QStringLiteral("rowid = ?"),
                                  QVariantList(valoresFiltro_) << id);
    if (!clave) return std::nullopt;

    qint64 antes = 0;
    QString iguales;
    QVariantList valoresIguales;
    // Each count is the filter, equality on every earlier term, then this term's condition.
    const auto contar = [&](const QString& condicion, const QVariantList& valores) {
        antes += base_.valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla_
                                 + QStringLiteral(" WHERE ") + filtro + iguales + condicion,
                             QVariantList(valoresFiltro_) + valoresIguales + valores)
                     .toLongLong();
    };
    for (std::size_t i = 0; i < orden.size(); ++i) {
        const QString& e = orden[i].expresion;
        const QVariant valor = clave->value(int(i));
        // NULLs come first going up and last going down; the rowid, last, is never NULL.
        if (i + 1 == orden.size()) {
            contar(e + QStringLiteral(" < ?"), {valor});
        } else if (!orden[i].descendente) {
            // An ascending term whose value is NULL has nothing before it on that term: NULLs come
            // first and tie among themselves.
            if (!valor.isNull()) {
                contar(e + QStringLiteral(" IS NULL"), {});
                contar(e + QStringLiteral(" < ?"), {valor});
            }
        } else if (valor.isNull()) {
            contar(e + QStringLiteral(" IS NOT NULL"), {});
        } else {
            contar(e + QStringLiteral(" > ?"), {valor});
        }
        // IS, unlike =, counts two NULLs as equal, so rows tied on a NULL value are still matched.
        // With order "nombre" and a row ('B', rowid 7), the count is NULL names, plus names below
        // 'B', plus rows named 'B' with rowid below 7.
        iguales += e + QStringLiteral(" IS ? AND ");
        valoresIguales << valor;
    }
    // A zero-based position, as irAFila takes it.
    return int(antes);
}

std::optional<QSqlRecord> ModeloGrilla::registro(qint64 id) const
{
    // By rowid alone, without the filter, with every field of the table.
    return base_.fila(QStringLiteral("SELECT * FROM ") + tabla_ + QStringLiteral(" WHERE rowid = ?"),
                      {id});
}
