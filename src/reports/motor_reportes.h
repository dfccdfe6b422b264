#pragma once
// The report engine: finds the layout of a report file name in the catalogue, lets it read its
// rows, and paints its copies on A4 sheets of the preview window or a PDF file. From the preview
// the user prints, through the print dialog, on any printer and paper, or saves a PDF. Failures
// come back as the engine's error number and text, for the forms to show; those of a print from
// the preview are shown by the engine itself.

#include "platform/impresion.h"

#include <QPrinterInfo>
#include <QStringList>
#include <functional>

class BaseDatos;
class CatalogoReportes;
class Dialogs;
class Reporte;
class VistaPrevia;

class MotorReportes final : public Impresora {
public:
    using ListarImpresoras = std::function<QStringList()>;

    // `impresoras` lists the printers of the machine (none: nothing to print on); tests replace
    // it so that no printer of the machine is ever used.
    MotorReportes(BaseDatos& base, Dialogs& dialogs, const CatalogoReportes& catalogo,
                  ListarImpresoras impresoras = &QPrinterInfo::availablePrinterNames);

    ResultadoImpresion imprimir(const TrabajoImpresion& trabajo) override;

private:
    ResultadoImpresion aPantalla(const Reporte& reporte, int copias);
    void imprimirDesdeVista(VistaPrevia& vista);
    void guardarComoPdf(const Reporte& reporte, int copias);

    BaseDatos& base_;
    Dialogs& dialogs_;
    const CatalogoReportes& catalogo_;
    ListarImpresoras impresoras_;
};
