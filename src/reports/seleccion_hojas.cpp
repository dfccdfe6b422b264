/*
 * Walks pages 1 to `hojas`, keeps those the ranges and page set allow, then converts them to
 * indices. For example, 5 sheets with Pares keeps pages 2 and 4, giving {1,3}, or {3,1} reversed.
 */
#include "reports/seleccion_hojas.h"

#include <algorithm>

std::vector<int> hojasAImprimir(int hojas, const QPageRanges& paginas, ConjuntoHojas conjunto,
                                bool inverso)
{
    std::vector<int> elegidas;
    for (int pagina = 1; pagina <= hojas; ++pagina) {
        if (!paginas.isEmpty() && !paginas.contains(pagina)) continue;
        if (conjunto == ConjuntoHojas::Impares && pagina % 2 == 0) continue;
        if (conjunto == ConjuntoHojas::Pares && pagina % 2 != 0) continue;
        elegidas.push_back(pagina - 1);
    }
    if (inverso) std::reverse(elegidas.begin(), elegidas.end());
    return elegidas;
}
