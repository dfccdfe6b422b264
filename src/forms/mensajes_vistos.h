#pragma once
// The dialogs of one action of a form, which pass everything on to the program's and remember the
// messages the action showed. An action that reads its rows again at its end (closed or not, the
// row shows what the database holds) tells a failure of that reading only when the action has not
// just told the same failure: the user never reads the same box twice.
//
//     MensajesVistos vistos(contexto.dialogs);
//     Contexto accion{contexto.base, contexto.entorno, vistos, contexto.reloj,
//                     contexto.impresora, contexto.carpeta};
//     emitirDeclaracion(accion, id, pasos);
//     if (falla && !vistos.dijo(*falla)) protegido.avisar(*falla);

#include "platform/dialogos_reenviados.h"

#include <QStringList>

class ErrorMotor;

class MensajesVistos final : public DialogosReenviados {
public:
    using DialogosReenviados::DialogosReenviados;

    // Whether a message shown so far told `error` (its description, in whatever shape).
    bool dijo(const ErrorMotor& error) const;

    Respuesta mostrar(const Mensaje& mensaje) override;

private:
    QStringList textos_;
};
