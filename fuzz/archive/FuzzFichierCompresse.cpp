// The container reader on any bytes: it must refuse or expand without reading past its input or
// trusting the length field, and what it expands must pack back to a container that reads the same.
// A look at the beginning of a file never reads past it, and takes every container for a database.
#include "archive/FichierCompresse.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArrayView octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const bool debutBase = FichierCompresse::commenceCommeBase(
        octets.first(std::min(octets.size(), qsizetype(FichierCompresse::DebutLu))), octets.size());
    const auto texte = FichierCompresse::decompresser(octets);
    if (!texte)
        return 0;
    if (!debutBase)
        std::abort();
    const auto conteneur = FichierCompresse::compresser(*texte);
    if (!conteneur || FichierCompresse::decompresser(*conteneur) != texte)
        std::abort();
    return 0;
}
