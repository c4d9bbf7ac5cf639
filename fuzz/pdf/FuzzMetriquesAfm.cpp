// The AFM reader takes font files from the program folder, where anyone may drop one.
#include "pdf/MetriquesAfm.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArrayView afm(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    QString erreur;
    lireMetriquesAfm(afm, CodagePolice::WinAnsi, &erreur);
    lireMetriquesAfm(afm, CodagePolice::Propre, &erreur);
    return 0;
}
