// Compiled by resultats_lus.cmake. With JETER, calls drop an Erreur and a Resultat, which the
// compiler must refuse; without it, the same calls read them or drop one on purpose, which it must
// take, so that the refusal is the drop's and nothing else's.
#include "platform/Erreur.h"

Erreur echouer();
Resultat<int> calculer();

int appelant()
{
#ifdef JETER
    echouer();
    calculer();
    return 0;
#else
    (void)echouer();
    const Resultat<int> r = calculer();
    return r.ok() ? *r.valeur : 0;
#endif
}
