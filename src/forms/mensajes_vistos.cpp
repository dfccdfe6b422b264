#include "forms/mensajes_vistos.h"

#include "database/error_motor.h"

bool MensajesVistos::dijo(const ErrorMotor& error) const
{
    for (const QString& texto : textos_)
        if (texto.contains(error.descripcion())) return true;
    return false;
}

Respuesta MensajesVistos::mostrar(const Mensaje& mensaje)
{
    textos_ << mensaje.texto;
    return destino_.mostrar(mensaje);
}

std::optional<QString> MensajesVistos::pedirTexto(const QString& texto, const QString& titulo,
                                                  const QString& inicial)
{
    return destino_.pedirTexto(texto, titulo, inicial);
}

std::optional<QString> MensajesVistos::pedirImporte(const QString& texto, const QString& titulo,
                                                    const QString& inicial)
{
    return destino_.pedirImporte(texto, titulo, inicial);
}

std::optional<QString> MensajesVistos::pedirTextoHasta(const QString& texto, const QString& titulo,
                                                       int largoMaximo)
{
    return destino_.pedirTextoHasta(texto, titulo, largoMaximo);
}

QString MensajesVistos::elegirArchivo(const QString& titulo, const QString& carpetaInicial,
                                      const QString& filtro)
{
    return destino_.elegirArchivo(titulo, carpetaInicial, filtro);
}

QString MensajesVistos::elegirCarpeta(const QString& titulo, const QString& carpetaInicial)
{
    return destino_.elegirCarpeta(titulo, carpetaInicial);
}

QString MensajesVistos::elegirArchivoGuardar(const QString& titulo, const QString& propuesto,
                                             const QString& filtro)
{
    return destino_.elegirArchivoGuardar(titulo, propuesto, filtro);
}

int MensajesVistos::abrirModal(QDialog& formulario)
{
    return destino_.abrirModal(formulario);
}

void MensajesVistos::abrirConEscritorio(const QString& rutaODireccion, const Mensaje& siNoSeAbre)
{
    destino_.abrirConEscritorio(rutaODireccion, siNoSeAbre);
}
