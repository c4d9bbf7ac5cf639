// Sheet files come from anywhere: the container reader must refuse what it cannot take, and what
// it takes must pack back into a container that reads the same. A look at the beginning of a file
// never reads past it, and takes every container with a member for a sheet.
#include "sheetfile/ConteneurFiche.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArrayView octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const bool debutFiche = ConteneurFiche::commenceCommeFiche(
        octets.first(std::min(octets.size(), qsizetype(ConteneurFiche::DebutLu))), octets.size());
    const auto membres = ConteneurFiche::desassembler(octets);
    if (!membres)
        return 0;
    if (!membres->isEmpty() && !debutFiche)
        std::abort();
    const auto remballe = ConteneurFiche::assembler(*membres);
    if (!remballe || ConteneurFiche::desassembler(*remballe) != membres)
        std::abort();
    return 0;
}
