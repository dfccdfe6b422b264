#pragma once
// Which sheets of a document go to paper, and in what order, as the print dialog asks: the pages
// it names (none: every one), only the odd or the even ones among them, and the last first when
// the printer stacks them face up. The program prints them so itself; the print system gets the
// sheets already chosen and ordered, and filters none again.

#include <QPageRanges>
#include <vector>

// The dialog's "page set".
enum class ConjuntoHojas { Todas, Impares, Pares };

// The sheets, counted from 0, of a document of `hojas` sheets that go to paper, in the order they
// go; `paginas` counts from 1, as the dialog does.
std::vector<int> hojasAImprimir(int hojas, const QPageRanges& paginas, ConjuntoHojas conjunto,
                                bool inverso);
