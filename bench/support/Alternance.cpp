#include "Alternance.h"

#include "Mesures.h"

#include <cstdio>

#include <malloc.h>

namespace {

double dureeMs(const std::function<void()> &travail)
{
    QElapsedTimer chrono;
    chrono.start();
    travail();
    return millisecondes(chrono);
}

} // namespace

Comparaison alterner(int tours, const std::function<void()> &produit, const std::function<void()> &plancher)
{
    return alterner(tours, {}, produit, plancher);
}

Comparaison alterner(int tours, const std::function<void()> &preparer, const std::function<void()> &produit,
                     const std::function<void()> &plancher)
{
    std::vector<double> p;
    std::vector<double> f;
    for (int i = 0; i < tours; ++i) {
        if (preparer)
            preparer();
        p.push_back(dureeMs(produit));
        f.push_back(dureeMs(plancher));
    }
    return {mediane(p), mediane(f)};
}

void rendreMemoireLibre()
{
    malloc_trim(0);
}

Comparaison alternerMemoireRendue(int tours, const std::function<void()> &produit,
                                  const std::function<void()> &plancher)
{
    std::vector<double> p;
    std::vector<double> f;
    for (int i = 0; i < tours; ++i) {
        rendreMemoireLibre();
        p.push_back(dureeMs(produit));
        rendreMemoireLibre();
        f.push_back(dureeMs(plancher));
    }
    return {mediane(p), mediane(f)};
}

void imprimerComparaison(const char *travail, const Comparaison &c, double objectif, const char *unite)
{
    std::printf("%-36s product %9.2f %s  floor %9.2f %s  ratio %5.2f", travail, c.produit, unite, c.plancher, unite,
                c.rapport());
    if (objectif > 0)
        std::printf("  (goal <= %.2f%s)", objectif, c.rapport() <= objectif ? "" : ", NOT MET");
    std::printf("\n");
}
