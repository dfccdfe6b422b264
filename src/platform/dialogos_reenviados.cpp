/*
 * Each override passes its arguments unchanged to the Dialogs given at construction and returns
 * that object's answer. A subclass overrides only the calls it means to watch or hold back, and
 * reaches the rest through destino(). pedirImporte, pedirTextoHasta and elegirArchivoGuardar are
 * forwarded too, so the target's own versions run rather than the Dialogs defaults built on
 * pedirTexto.
 */
#include "platform/dialogos_reenviados.h"

Respuesta DialogosReenviados::mostrar(const Mensaje& mensaje)
{
    return destino_.mostrar(mensaje);
}

std::optional<QString> DialogosReenviados::pedirTexto(const QString& texto, const QString& titulo,
                                                      const QString& inicial)
{
    return destino_.pedirTexto(texto, titulo, inicial);
}

std::optional<QString> DialogosReenviados::pedirImporte(const QString& texto,
                                                        const QString& titulo,
                                                        const QString& inicial)
{
    return destino_.pedirImporte(texto, titulo, inicial);
}

std::optional<QString> DialogosReenviados::pedirTextoHasta(const QString& texto,
                                                           const QString& titulo, int largoMaximo)
{
    return destino_.pedirTextoHasta(texto, titulo, largoMaximo);
}

QString DialogosReenviados::elegirArchivo(const QString& titulo, const QString& carpetaInicial,
                                          const QString& filtro)
{
    return destino_.elegirArchivo(titulo, carpetaInicial, filtro);
}

QString DialogosReenviados::elegirCarpeta(const QString& titulo, const QString& carpetaInicial)
{
    return destino_.elegirCarpeta(titulo, carpetaInicial);
}

QString DialogosReenviados::elegirArchivoGuardar(const QString& titulo, const QString& propuesto,
                                                 const QString& filtro)
{
    return destino_.elegirArchivoGuardar(titulo, propuesto, filtro);
}

int DialogosReenviados::abrirModal(QDialog& formulario)
{
    return destino_.abrirModal(formulario);
}

// A target such as QtDialogs shows siNoSeAbre through its own mostrar, not through this object's.
// A subclass that watches mostrar therefore does not see that message unless it overrides this
// call too.
void DialogosReenviados::abrirConEscritorio(const QString& rutaODireccion,
                                            const Mensaje& siNoSeAbre)
{
    destino_.abrirConEscritorio(rutaODireccion, siNoSeAbre);
}
