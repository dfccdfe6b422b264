/*
 * Keeps each shown message's text, then passes the message on unchanged.
 */
#include "forms/mensajes_vistos.h"

#include "database/error_motor.h"

bool MensajesVistos::dijo(const ErrorMotor& error) const
{
    // A substring match: the description may sit inside a longer message.
    for (const QString& texto : textos_)
        if (texto.contains(error.descripcion())) return true;
    return false;
}

Respuesta MensajesVistos::mostrar(const Mensaje& mensaje)
{
    textos_ << mensaje.texto;
    return DialogosReenviados::mostrar(mensaje);
}
