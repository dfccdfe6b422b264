/*
 * Converts between screen text and values for dates, rates and money amounts. Rates and amounts
 * are formatted through Importe with fixed masks in the current locale. Amounts are read back
 * either as typed or, when they start with "$", in the grouped form the screen shows them in.
 * Column values arrive as QVariant and go through the same formatters.
 */
#include "reference/valores_pantalla.h"

#include "database/importe_escrito.h"

#include <QLocale>
#include <utility>
#include <QRegularExpression>

namespace pantalla {

namespace {

// The rate mask uses no grouping; the amount mask carries the sign and groups thousands.
const QString kMascaraTasa = QStringLiteral("#0.00");
const QString kMascaraValor = QStringLiteral("$ #,##0.00");

} // namespace

std::optional<QDate> leerFecha(const QString& texto)
{
    // One or two digits for day and month and four for the year, separated by slashes, with blanks
    // allowed around the whole text.
    static const QRegularExpression patron(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto partes = patron.match(texto);
    if (!partes.hasMatch()) return std::nullopt;
    // QDate takes year, month, day, so the captures are used in reverse order. An impossible day,
    // such as 31 in a 30-day month, fails isValid and gives nullopt.
    const QDate f(partes.captured(3).toInt(), partes.captured(2).toInt(),
                  partes.captured(1).toInt());
    if (!f.isValid()) return std::nullopt;
    return f;
}

QString fecha(const QDate& f)
{
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString fechaDesdeColumna(const QVariant& v)
{
    // Only the first ten characters are parsed as ISO, so a stored timestamp keeps just its date.
    // Text that does not parse gives an empty string.
    return fecha(QDate::fromString(v.toString().left(10), Qt::ISODate));
}

QString tasa(Importe v)
{
    return v.formato(kMascaraTasa, QLocale());
}

QString tasaDesdeColumna(const QVariant& v)
{
    return tasa(Importe::desdeColumna(v));
}

EstadoTasa controlarTasa(const QString& texto, QChar separadorDecimal)
{
    const auto leida = Importe::leer(texto.trimmed(), separadorDecimal);
    // Unreadable and negative text both count as not a number. A rate equal to kTasaMaxima is
    // still valid.
    if (!leida || leida->esNegativo()) return EstadoTasa::NoEsNumero;
    if (*leida > kTasaMaxima) return EstadoTasa::SuperaMaximo;
    return EstadoTasa::Valida;
}

QString mensajeTasaMaxima()
{
    return QStringLiteral("El valor ingresado supera el máximo permitido (") + tasa(kTasaMaxima)
        + QStringLiteral(").");
}

QString valor(Importe v)
{
    return v.formato(kMascaraValor, QLocale());
}

QString valorDesdeColumna(const QVariant& v)
{
    return valor(Importe::desdeColumna(v));
}

namespace {

// The text as Importe reads it, and the decimal separator to read it with.
std::pair<QString, QChar> comoValor(const QString& texto, QChar separadorDecimal)
{
    const QString limpio = texto.trimmed();
    // Text without "$" is read as typed, with the caller's separator.
    if (!limpio.startsWith(QLatin1Char('$'))) return {limpio, separadorDecimal};
    // As the box shows it: the sign, a blank and the thousands grouped. Badly grouped, it is no
    // number.
    const ImporteEscrito escrito = comoImporteEscrito(limpio, QLocale());
    // Wrong grouping hands on an empty text, so the reader gets no digits to read.
    if (escrito.malAgrupado) return {QString(), escrito.separador};
    return {escrito.cifras, escrito.separador};
}

} // namespace

std::optional<Importe> leerValor(const QString& texto, QChar separadorDecimal)
{
    const auto [limpio, separador] = comoValor(texto, separadorDecimal);
    return Importe::leer(limpio, separador);
}

bool valorDemasiadoGrande(const QString& texto, QChar separadorDecimal)
{
    const auto [limpio, separador] = comoValor(texto, separadorDecimal);
    return Importe::esDemasiadoGrande(limpio, separador);
}

} // namespace pantalla
