#include "entry/numeros_pantalla.h"

#include "database/importe_escrito.h"

#include <QLocale>

std::optional<Importe> leerNumero(const QString& texto, const QLocale& locale)
{
    return leerImporteEscrito(texto, locale);
}

bool numeroDemasiadoGrande(const QString& texto, const QLocale& locale)
{
    const ImporteEscrito escrito = comoImporteEscrito(texto, locale);
    return !escrito.malAgrupado && Importe::esDemasiadoGrande(escrito.cifras, escrito.separador);
}

QString textoNumero(Importe valor, const QLocale& locale)
{
    QString texto = valor.formato(u"0.0000", locale);
    const QString decimal = locale.decimalPoint();
    while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
    // Drops the separator left bare once every decimal was a zero, so "3,0000" ends as "3" rather
    // than "3,".
    if (texto.endsWith(decimal)) texto.chop(decimal.size());
    return texto;
}
