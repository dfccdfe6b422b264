#include "database/importe_escrito.h"

#include "platform/locale_numeros.h"

#include <QLocale>

namespace {

QString sinBlancosNiSigno(const QString& texto)
{
    QString limpio;
    for (const QChar c : texto)
        if (!c.isSpace() && c != QLatin1Char('$')) limpio += c;
    return limpio;
}

// The thousands separator that has to be checked: none where the locale's is a blank (blanks are
// dropped anyway) or is the decimal separator itself.
std::optional<QChar> separadorMiles(const QLocale& locale)
{
    const QString grupo = locale.groupSeparator();
    if (grupo.size() != 1 || grupo.front().isSpace() || grupo.front() == separadorDecimal(locale))
        return std::nullopt;
    return grupo.front();
}

// Whether every thousands separator stands in the whole part and is followed by exactly three
// digits, the first group holding one to three: "1.500", "12.345.678,9".
bool bienAgrupado(QStringView cifras, QChar grupo, QChar decimal)
{
    const qsizetype coma = cifras.indexOf(decimal);
    QStringView entera = coma < 0 ? cifras : cifras.left(coma);
    if (coma >= 0 && cifras.mid(coma).contains(grupo)) return false;
    if (entera.startsWith(QLatin1Char('-')) || entera.startsWith(QLatin1Char('+')))
        entera = entera.mid(1);
    const auto grupos = entera.split(grupo);
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        const qsizetype largo = grupos[i].size();
        if (i == 0 ? (largo < 1 || largo > 3) : largo != 3) return false;
    }
    return true;
}

QString nombreSeparador(QChar c)
{
    if (c == QLatin1Char(',')) return QStringLiteral("coma");
    if (c == QLatin1Char('.')) return QStringLiteral("punto");
    return QStringLiteral("«%1»").arg(c);
}

QString articuloSeparador(QChar c)
{
    if (c == QLatin1Char(',')) return QStringLiteral("La coma");
    if (c == QLatin1Char('.')) return QStringLiteral("El punto");
    return QStringLiteral("El signo «%1»").arg(c);
}

} // namespace

ImporteEscrito comoImporteEscrito(const QString& texto, const QLocale& locale)
{
    ImporteEscrito escrito{sinBlancosNiSigno(texto), separadorDecimal(locale)};
    const std::optional<QChar> grupo = separadorMiles(locale);
    if (!grupo || !escrito.cifras.contains(*grupo)) return escrito;
    escrito.malAgrupado = !bienAgrupado(escrito.cifras, *grupo, escrito.separador);
    escrito.cifras.remove(*grupo);
    return escrito;
}

std::optional<Importe> leerImporteEscrito(const QString& texto, const QLocale& locale)
{
    const ImporteEscrito escrito = comoImporteEscrito(texto, locale);
    if (escrito.malAgrupado) return std::nullopt;
    return Importe::leer(escrito.cifras, escrito.separador);
}

QString avisoImporteMalAgrupado(const QString& texto, const QLocale& locale)
{
    if (!comoImporteEscrito(texto, locale).malAgrupado) return {};
    const QChar grupo = *separadorMiles(locale);
    const QChar decimal = separadorDecimal(locale);
    // One separator where the decimals go was meant as the decimal one: shown as it should be.
    // Anything else gets an example of both separators.
    QString ejemplo = sinBlancosNiSigno(texto);
    if (ejemplo.count(grupo) == 1 && !ejemplo.contains(decimal))
        ejemplo.replace(grupo, decimal);
    else
        ejemplo = Importe::desdeCentavos(150050).formato(u"#,##0.00", locale);
    return QStringLiteral("%1 sólo separa los miles, de a tres cifras (%2).\n"
                          "Escriba los decimales con %3: %4")
        .arg(articuloSeparador(grupo), Importe::desdeEntero(1500).formato(u"#,##0", locale),
             nombreSeparador(decimal), ejemplo);
}
