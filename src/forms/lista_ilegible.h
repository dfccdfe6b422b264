#pragma once
// A list that cannot be read is never left on screen with its rows blank: when rows of a form's
// grid cannot be read as the grid shows them, the form tells why and closes, the user back where
// they opened it from. A form that is editing refuses to close (its reject() says so) and goes on
// with the editing.

class GrillaRegistros;
class Protector;
class QDialog;

void vigilarLectura(QDialog& formulario, GrillaRegistros& grilla, const Protector& protector);
