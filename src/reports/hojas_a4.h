#pragma once
// The sheets a report is painted on for a PDF file: the A4 page the layouts are made for, and its
// copies painted one after the other.

#include <QPageLayout>

class QPagedPaintDevice;
class Reporte;

// The A4 portrait page without margins: the layouts place everything from the sheet's corner.
QPageLayout hojaA4();

// Paints the copies of a report one after the other on the device, each sheet a page; false when
// the device could not be painted on (a file that cannot be written). A failure of the database
// while the rows are read is thrown (ErrorMotor).
bool pintarCopias(const Reporte& reporte, int copias, QPagedPaintDevice& dispositivo);
