/*
 * Turns a grid's read failure into a shown message and an attempt to close its form.
 */
#include "forms/lista_ilegible.h"

#include "forms/grilla_registros.h"
#include "forms/protector.h"

#include <QDialog>

void vigilarLectura(QDialog& formulario, GrillaRegistros& grilla, const Protector& protector)
{
    QObject::connect(&grilla, &GrillaRegistros::lecturaFallida, &formulario,
                     [&formulario, &protector](const ErrorMotor& error) {
                         protector.avisar(error);
                         // Goes through the form's own reject(), so a form that is editing stays
                         // open.
                         formulario.reject();
                     });
}
