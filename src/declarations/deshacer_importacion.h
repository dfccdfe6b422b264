#pragma once
// Undoing an imported declaration: it goes with every row the import wrote for it, as long as no
// row was touched by hand. The import marks its withholding rows "I" (clean) or "E" (with an
// error); a correction marks them "C" and a receipt entered by hand carries no mark, and either
// keeps the declaration. The branch's receipt counter is not turned back: numbers the import used
// are never given out again. Nor is a month's rectification number: a rectification ("01" and
// on) loses what the import wrote and stays, open and without withholdings, no longer imported,
// so that the month's next file is never named, and never replaces, one already handed in.

#include <QtGlobal>

class BaseDatos;
struct Contexto;

// Whether any withholding row of the declaration was corrected or entered by hand.
bool importacionModificada(BaseDatos& base, qint64 idCabecera);

// Deshacer: refuses, asks, then deletes the withholdings, their detail rows and other withholdings
// and the declaration (a rectification stays, emptied) in one transaction; leaves no declaration
// active when the active one was deleted. True when the import was undone.
bool deshacerImportacion(Contexto& contexto, qint64 idCabecera);
