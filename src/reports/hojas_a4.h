#pragma once
// The sheets a report is painted on, whatever its destination: the A4 page the layouts are made
// for, and its copies painted one after the other on a paged device (a PDF file or a printer's
// paper, placed there whole).

#include "reports/colocacion_hoja.h"

#include <QPageLayout>
#include <QPageRanges>

class QPagedPaintDevice;
class Reporte;

// The A4 portrait page without margins: the layouts place everything from the sheet's corner.
QPageLayout hojaA4();

// Paints the copies of a report one after the other on the device, each sheet placed on its page
// as `colocacion` says (from the page's corner), and only the sheets `paginas` names when it names
// any; false when the device could not be painted on (a file that cannot be written, a printer
// that refuses). A failure of the database while the rows are read is thrown (ErrorMotor).
bool pintarCopias(const Reporte& reporte, int copias, QPagedPaintDevice& dispositivo,
                  const ColocacionHoja& colocacion = {}, const QPageRanges& paginas = {});
