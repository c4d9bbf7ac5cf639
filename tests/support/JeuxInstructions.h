#pragma once

#include "archive/BlocOctets.h"

// Runs a check with every set of instructions the database readers look at blocks with that this
// processor runs, the set given as the argument's type: each must read as the others.
template <typename Verification>
void pourChaqueJeu(Verification verifier)
{
    verifier(BlocOctets::Commun{});
#if defined(TREVOLUX_BLOCS_AVX2)
    if (BlocOctets::supporteAvx2())
        verifier(BlocOctets::Avx2{});
#endif
}
