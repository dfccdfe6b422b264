#pragma once
// A report on paper: every copy on the printer and the paper the print dialog left set, whatever
// that paper is. The A4 sheet goes whole, its ink inside the area the printer reaches, scaled
// down only where it must be (see colocacion_hoja). The print system is asked about the queue
// before the job goes, so that a queue that refuses jobs is said instead of taken for a print,
// and after, whether it took the job. The dialog's "Imprimir a archivo (PDF)" goes the same way,
// to its file.

#include "platform/impresion.h"
#include "reports/seleccion_hojas.h"

#include <QString>

class PaginasReporte;
class QPrinter;

struct EnvioImpresora {
    ResultadoImpresion resultado;  // a failure: nothing was printed
    QString aviso;                 // the job was taken, but the user must know something of it
};

// The copies of the report `hojas` lays out, measured by its passes (those already made are not
// made again): the sheets the printer's pages and page order ask for, and of them those of
// `conjunto`, each painted by itself as the preview paints it.
EnvioImpresora imprimirEnPapel(PaginasReporte& hojas, QPrinter& impresora,
                               ConjuntoHojas conjunto = ConjuntoHojas::Todas);
