#include "GrandesPages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>

void conseillerGrandesPages(void *debut, qsizetype taille)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    // Only whole large pages inside the buffer: the advice covers every page it touches.
    constexpr std::uintptr_t Grande = std::uintptr_t(2) << 20;
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    const std::uintptr_t premiere = (adresse + Grande - 1) & ~(Grande - 1);
    const std::uintptr_t fin = (adresse + std::uintptr_t(taille)) & ~(Grande - 1);
    if (fin > premiere)
        madvise(reinterpret_cast<void *>(premiere), fin - premiere, MADV_HUGEPAGE);
#else
    Q_UNUSED(debut);
    Q_UNUSED(taille);
#endif
}
