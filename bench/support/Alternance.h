#pragma once

#include <functional>

// A product's time against its floor, the least that the same work can cost, both measured in the
// same run: in turns (product, floor, product, floor ...) so that a change of load on the machine
// weighs on both alike, and as medians, so that one slow turn does not count.
struct Comparaison
{
    double produit = 0;
    double plancher = 0;

    double rapport() const { return plancher > 0 ? produit / plancher : 0; }
};

// Medians in milliseconds of `tours` turns of each.
Comparaison alterner(int tours, const std::function<void()> &produit, const std::function<void()> &plancher);

// The same, `preparer` run before each turn of the product, untimed: what makes each turn the
// first of its kind (a save with pictures it has not written yet).
Comparaison alterner(int tours, const std::function<void()> &preparer, const std::function<void()> &produit,
                     const std::function<void()> &plancher);

// The memory the allocator holds free given back to the system, before a turn of a command a user
// runs now and then: such a command finds its pages fresh, and no side of a comparison then runs
// on pages the other side just gave back, whose reuse hangs on the sizes each side asked for.
void rendreMemoireLibre();

// `alterner`, each turn of either side started so.
Comparaison alternerMemoireRendue(int tours, const std::function<void()> &produit,
                                  const std::function<void()> &plancher);

// One line: what was measured, product, floor, ratio and the goal the ratio must stay under (none
// when 0).
void imprimerComparaison(const char *travail, const Comparaison &c, double objectif, const char *unite = "ms");
