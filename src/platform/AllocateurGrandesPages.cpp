#include "AllocateurGrandesPages.h"

#include "GrandesPages.h"

#include <cstdlib>

namespace {

constexpr std::size_t Grande = std::size_t(2) << 20;

} // namespace

void *allouerGrandesPages(std::size_t octets)
{
    // Half a large page of small pages already costs more faults than clearing a whole one.
    if (octets < Grande / 2) {
        if (void *memoire = std::malloc(octets == 0 ? 1 : octets))
            return memoire;
        throw std::bad_alloc();
    }
    if (octets > std::numeric_limits<std::size_t>::max() - Grande)
        throw std::bad_alloc();
    const std::size_t taille = (octets + Grande - 1) / Grande * Grande;
    void *memoire = std::aligned_alloc(Grande, taille);
    if (!memoire)
        throw std::bad_alloc();
    conseillerGrandesPages(memoire, qsizetype(taille));
    return memoire;
}

void libererGrandesPages(void *memoire) noexcept
{
    std::free(memoire);
}
