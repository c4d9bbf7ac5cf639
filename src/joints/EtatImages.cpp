#include "EtatImages.h"

#include "platform/TravailFond.h"

EtatImages &EtatImages::programme()
{
    // The windows share it without a lock.
    Q_ASSERT(TravailFond::surFilPrincipal());
    static EtatImages etat;
    return etat;
}
