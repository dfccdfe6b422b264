#pragma once
// Where the A4 sheet a report is laid out on goes on the printer's paper: whole, never cropped,
// with its ink inside the area the printer can reach. A sheet whose ink fits that area keeps its
// size, centred on the paper (on A4, exactly where it was laid out); otherwise it is scaled down
// until its ink fits, and that ink is centred in the area.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

struct ColocacionHoja {
    double escala = 1.0;
    QPointF esquina;  // the sheet's top left corner on the paper, in millimetres
};

// `papel` is the paper's size, `imprimible` the area the printer reaches on it and `tinta` what the
// report paints on its sheet (empty: nothing), all in millimetres from the top left corner of the
// paper or of the sheet.
ColocacionHoja colocarHoja(const QSizeF& papel, const QRectF& imprimible, const QRectF& tinta);
