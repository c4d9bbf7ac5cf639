// Sheet files come from anywhere: the container reader must refuse what it cannot take, and what
// it takes must pack back into a container that reads the same.
#include "sheetfile/ConteneurFiche.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArrayView octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const auto membres = ConteneurFiche::desassembler(octets);
    if (!membres)
        return 0;
    const auto remballe = ConteneurFiche::assembler(*membres);
    if (!remballe || ConteneurFiche::desassembler(*remballe) != membres)
        std::abort();
    return 0;
}
