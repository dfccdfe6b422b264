#pragma once
// Reading printed PDFs back the way a person or a bank would: the text through pdftotext, the
// pages as pictures through pdftoppm, the barcodes through zbarimg.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

namespace pdf {

inline QString ejecutar(const QString& programa, const QStringList& argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    proceso.waitForFinished(60000);
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The text of the whole document, laid out as on the page, pages separated by form feeds.
inline QString texto(const QString& archivo)
{
    return ejecutar(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
}

// The text of each page.
inline QStringList paginas(const QString& archivo)
{
    QStringList p = texto(archivo).split(QLatin1Char('\f'));
    if (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
    return p;
}

// Page `pagina` (from 1) as a PNG at `puntosPorPulgada` (300 dpi unless said), written beside the
// PDF; its path.
inline QString imagenPagina(const QString& archivo, int pagina, int puntosPorPulgada = 300)
{
    const QString prefijo = archivo + QStringLiteral("-p") + QString::number(pagina)
                            + QStringLiteral("-") + QString::number(puntosPorPulgada);
    ejecutar(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(puntosPorPulgada), QStringLiteral("-png"),
              QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(pagina),
              QStringLiteral("-l"), QString::number(pagina), archivo, prefijo});
    return prefijo + QStringLiteral(".png");
}

// Where a picture of a page has ink: the smallest rectangle holding every pixel that is not
// white; an empty one for a blank page.
inline QRect tinta(const QImage& pagina)
{
    const QImage gris = pagina.convertToFormat(QImage::Format_Grayscale8);
    QRect r;
    for (int y = 0; y < gris.height(); ++y) {
        const uchar* fila = gris.constScanLine(y);
        for (int x = 0; x < gris.width(); ++x)
            if (fila[x] < 250) r |= QRect(x, y, 1, 1);
    }
    return r;
}

// How each picture of the document is kept, as pdfimages names it: "image" (without losses),
// "jpeg" and so on.
inline QStringList codificacionImagenes(const QString& archivo)
{
    QStringList codificaciones;
    const QStringList lineas = ejecutar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), archivo})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two lines of headings, then one line a picture; the encoding is its ninth column.
    for (qsizetype i = 2; i < lineas.size(); ++i)
        codificaciones << lineas[i].simplified().section(QLatin1Char(' '), 8, 8);
    return codificaciones;
}

// Every barcode zbarimg reads in a picture, as "SYMBOLOGY:text".
inline QStringList codigosLeidos(const QString& imagen)
{
    QStringList leidos = ejecutar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), imagen})
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return leidos;
}

} // namespace pdf
