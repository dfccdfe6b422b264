#pragma once
// An amount as a person writes it, in the locale's notation: blanks and a "$" sign are allowed, and
// the thousands separator only where it groups thousands. A point or a comma in the wrong place is
// never taken as a thousands separator and dropped: "5.25" typed where the comma is the decimal
// separator would otherwise read as 525.

#include "database/importe.h"

#include <QChar>
#include <QString>
#include <optional>

class QLocale;

struct ImporteEscrito {
    QString cifras;        // as Importe::leer reads it: no blanks, no "$", no thousands separators
    QChar separador;       // the decimal separator to read it with
    bool malAgrupado = false;  // a thousands separator that does not group exactly three digits
};

// The text taken apart. Nothing is read yet: cifras may still be no number.
ImporteEscrito comoImporteEscrito(const QString& texto, const QLocale& locale);

// The amount; nothing when the text is no number or its thousands are badly grouped.
std::optional<Importe> leerImporteEscrito(const QString& texto, const QLocale& locale);

// What the user hears when the thousands separator is badly placed: that it groups thousands, and
// how to write the decimals ("Escriba los decimales con coma: 5,25"). Empty when the grouping is
// right, or there is none.
QString avisoImporteMalAgrupado(const QString& texto, const QLocale& locale);
