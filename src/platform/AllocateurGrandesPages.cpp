/*
 * Requests below SeuilGrandesPages come from malloc. Larger ones are rounded up to whole large
 * pages, aligned to a large page and advised. free releases both kinds.
 */
#include "AllocateurGrandesPages.h"

#include "GrandesPages.h"

#include <cstdlib>

void *allouerGrandesPages(std::size_t octets)
{
    if (octets < std::size_t(SeuilGrandesPages)) {
        // Zero bytes becomes 1, so a pointer that can be freed is still returned.
        if (void *memoire = std::malloc(octets == 0 ? 1 : octets))
            return memoire;
        throw std::bad_alloc();
    }
    // Keeps the rounding up to whole pages inside qsizetype.
    if (octets > std::size_t(std::numeric_limits<qsizetype>::max() - TailleGrandePage))
        throw std::bad_alloc();
    const qsizetype taille = enGrandesPagesEntieres(qsizetype(octets));
    void *memoire = std::aligned_alloc(std::size_t(TailleGrandePage), std::size_t(taille));
    if (!memoire)
        throw std::bad_alloc();
    conseillerGrandesPages(memoire, taille);
    return memoire;
}

void libererGrandesPages(void *memoire) noexcept
{
    std::free(memoire);
}
