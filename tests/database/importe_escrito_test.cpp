// Amounts as the user types them: a thousands separator is taken only where it groups thousands,
// never dropped from "5.25" to read 525.

#include "database/importe_escrito.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* texto;
    std::optional<qint64> centavos;  // nothing: refused
    const char* ejemplo = "";        // refused for its grouping: the way to write it
};

// Checks both answers for one text: an amount is read exactly when the case gives cents, and then
// equals them, and the grouping warning ends in ": " and the example exactly when the case gives
// one, else it is empty. For example, "5.25" in Argentina reads nothing and its warning ends ":
// 5,25".
void comprobar(const QLocale& locale, const Caso& c)
{
    const QString texto = QString::fromUtf8(c.texto);
    const std::optional<Importe> leido = leerImporteEscrito(texto, locale);
    EXPECT_EQ(leido.has_value(), c.centavos.has_value()) << c.texto;
    if (leido && c.centavos) {
        EXPECT_EQ(*leido, Importe::desdeCentavos(*c.centavos)) << c.texto;
    }
    const QString aviso = avisoImporteMalAgrupado(texto, locale);
    if (*c.ejemplo)
        EXPECT_TRUE(aviso.endsWith(QStringLiteral(": ") + QString::fromUtf8(c.ejemplo)))
            << c.texto << " -> " << aviso.toStdString();
    else
        EXPECT_TRUE(aviso.isEmpty()) << c.texto << " -> " << aviso.toStdString();
}

TEST(ImporteEscrito, ElPuntoSoloAgrupaMilesDondeLaComaEsDecimal)
{
    const QLocale ar(QLocale::Spanish, QLocale::Argentina);
    // Where the dot groups three digits it is dropped, so "1.500" is 150000 cents. Groups that are
    // not of three, as in "1.2.3" or "1234.567,8", get the general example "1.500,50". A lone dot
    // before decimals gets the text rewritten with a comma, as "5.25" gets "5,25".
    const Caso casos[] = {
        {"5,25", 525},
        {"1.500,50", 150050},
        {"1.500", 150000},
        {"$ 1.234.567,89", 123456789},
        {"-1.500", -150000},
        {" 12 ", 1200},
        {"5.25", std::nullopt, "5,25"},
        {"1500.50", std::nullopt, "1500,50"},
        {"$ 5.25", std::nullopt, "5,25"},
        {".5", std::nullopt, ",5"},
        {"1.2.3", std::nullopt, "1.500,50"},
        {"1.500.5", std::nullopt, "1.500,50"},
        {"1.500,5.0", std::nullopt, "1.500,50"},
        {"1234.567,8", std::nullopt, "1.500,50"},
        {"abc", std::nullopt},
        {"5,2,5", std::nullopt},
    };
    // "abc" and "5,2,5" are refused with no warning: their fault is not the grouping.
    for (const Caso& c : casos) comprobar(ar, c);
    // The whole warning: which mark groups thousands, then how the decimals are written.
    EXPECT_EQ(avisoImporteMalAgrupado(QStringLiteral("5.25"), ar),
              QStringLiteral("El punto sólo separa los miles, de a tres cifras (1.500).\n"
                             "Escriba los decimales con coma: 5,25"));
}

TEST(ImporteEscrito, LaComaSoloAgrupaMilesDondeElPuntoEsDecimal)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The same rules with the roles swapped: here the comma groups thousands and "5,25" is
    // refused.
    const Caso casos[] = {
        {"5.25", 525},
        {"1,500.50", 150050},
        {"5,25", std::nullopt, "5.25"},
        {"1,2,3", std::nullopt, "1,500.50"},
    };
    for (const Caso& c : casos) comprobar(us, c);
    EXPECT_EQ(avisoImporteMalAgrupado(QStringLiteral("5,25"), us),
              QStringLiteral("La coma sólo separa los miles, de a tres cifras (1,500).\n"
                             "Escriba los decimales con punto: 5.25"));
}

} // namespace
