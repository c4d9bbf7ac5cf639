/*
 * Times a product and its floor in alternating turns and prints their medians and ratio. Both
 * public alterner overloads and alternerMemoireRendue go through alternerApres; they differ only
 * in the untimed steps run before each side's turn, where an empty std::function means none.
 */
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

// Medians of `tours` turns of each side, `avantProduit` and `avantPlancher`, when given, run
// untimed before each turn of their side.
Comparaison alternerApres(int tours, const std::function<void()> &avantProduit, const std::function<void()> &produit,
                          const std::function<void()> &avantPlancher, const std::function<void()> &plancher)
{
    std::vector<double> p;
    std::vector<double> f;
    for (int i = 0; i < tours; ++i) {
        // These steps run outside dureeMs, so their cost never enters either median.
        if (avantProduit)
            avantProduit();
        p.push_back(dureeMs(produit));
        if (avantPlancher)
            avantPlancher();
        f.push_back(dureeMs(plancher));
    }
    return {mediane(p), mediane(f)};
}

} // namespace

Comparaison alterner(int tours, const std::function<void()> &produit, const std::function<void()> &plancher)
{
    return alternerApres(tours, {}, produit, {}, plancher);
}

Comparaison alterner(int tours, const std::function<void()> &preparer, const std::function<void()> &produit,
                     const std::function<void()> &plancher)
{
    return alternerApres(tours, preparer, produit, {}, plancher);
}

void rendreMemoireLibre()
{
    // Asks glibc to give the free heap memory it holds back to the system.
    malloc_trim(0);
}

Comparaison alternerMemoireRendue(int tours, const std::function<void()> &produit,
                                  const std::function<void()> &plancher)
{
    return alternerApres(tours, rendreMemoireLibre, produit, rendreMemoireLibre, plancher);
}

void imprimerComparaison(const char *travail, const Comparaison &c, double objectif, const char *unite)
{
    std::printf("%-36s product %9.2f %s  floor %9.2f %s  ratio %5.2f", travail, c.produit, unite, c.plancher, unite,
                c.rapport());
    // A goal of 0 or less prints none; with a goal of 1.15, a ratio of 1.20 adds NOT MET.
    if (objectif > 0)
        std::printf("  (goal <= %.2f%s)", objectif, c.rapport() <= objectif ? "" : ", NOT MET");
    std::printf("\n");
}
