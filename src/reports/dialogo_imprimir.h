#pragma once
// Qt's print dialog as the preview opens it, made to mean what it shows:
// - The printer's margins are always those of the printer chosen last, never the widest of those
//   the list went through (Qt keeps the margins of the first when it moves to a narrower one), so
//   that the sheet is kept off no more paper than the chosen printer needs, or the user asked for
//   in its Propiedades.
// - "Páginas" takes what is typed there: Qt checks the printer's pages before it gives it the
//   typed ones, and so refused every entry. A bad entry is said through the program's dialogs.
// - The pages asked for, the odd or even ones among them and the reverse order are the program's
//   to print (seleccion_hojas): the print system is not asked to filter them again.

#include "reports/seleccion_hojas.h"

#include <QPrintDialog>

class Dialogs;

class DialogoImprimir final : public QPrintDialog {
    Q_OBJECT

public:
    DialogoImprimir(QPrinter& impresora, Dialogs& dialogs, QWidget* parent = nullptr);

    void accept() override;

    // The "page set" of an accepted dialog.
    ConjuntoHojas conjunto() const { return conjunto_; }

private:
    void margenesDeLaImpresora();

    Dialogs& dialogs_;
    ConjuntoHojas conjunto_ = ConjuntoHojas::Todas;
};
