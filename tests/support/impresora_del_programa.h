#pragma once
// The printer the program gives its forms, for a fixture: the report engine over every report of
// the program, with no printer of the machine behind it (the preview's Imprimir finds none).
//
//     MotorReportes impresora{base, dialogs, reportesDelPrograma(), ningunaImpresora};

#include "app/catalogo_reportes.h"
#include "reports/motor_reportes.h"

inline QStringList ningunaImpresora()
{
    return {};
}
