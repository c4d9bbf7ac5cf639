#include "EtatImages.h"

EtatImages &EtatImages::programme()
{
    static EtatImages etat;
    return etat;
}
