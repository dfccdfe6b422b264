#pragma once
// A report on paper: every copy on the printer and the paper the print dialog left set, whatever
// that paper is. The A4 sheet goes whole, its ink inside the area the printer reaches, scaled
// down only where it must be (see colocacion_hoja). The print system is asked about the queue
// before the job goes, so that a queue that refuses jobs is said instead of taken for a print,
// and after, whether it took the job. The dialog's "Imprimir a archivo (PDF)" goes the same way,
// to its file.

#include "platform/impresion.h"
#include "reports/hojas_a4.h"

#include <QString>
#include <functional>

class QPrinter;
class Reporte;

struct EnvioImpresora {
    ResultadoImpresion resultado;  // a failure: nothing was printed
    QString aviso;                 // the job was taken, but the user must know something of it
};

// `medir` gives the sheets of the copies and their ink, when the caller already knows them; by
// default a pass over the copies finds them.
EnvioImpresora imprimirEnPapel(const Reporte& reporte, int copias, QPrinter& impresora,
                               const std::function<MedidaCopias()>& medir = {});
