#include "GrandesPages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>
#include <limits>

namespace {

constexpr qsizetype Grande = qsizetype(2) << 20;

} // namespace

void conseillerGrandesPages(void *debut, qsizetype taille)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    // Only whole large pages inside the buffer: the advice covers every page it touches.
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    constexpr auto masque = std::uintptr_t(Grande - 1);
    const std::uintptr_t premiere = (adresse + masque) & ~masque;
    const std::uintptr_t fin = (adresse + std::uintptr_t(taille)) & ~masque;
    if (fin > premiere)
        madvise(reinterpret_cast<void *>(premiere), fin - premiere, MADV_HUGEPAGE);
#else
    Q_UNUSED(debut);
    Q_UNUSED(taille);
#endif
}

qsizetype capaciteGrandesPages(qsizetype taille)
{
    // Room for the allocator's and the container's headers, far above either; the allocator
    // rounds its mapping up to a small page.
    constexpr qsizetype Entetes = 2048;
    if (taille < Grande / 2 || taille > std::numeric_limits<qsizetype>::max() - Grande)
        return taille;
    return (taille + Entetes + Grande - 1) / Grande * Grande - Entetes;
}

QByteArray tamponGrandesPages(qsizetype taille)
{
    QByteArray tampon;
    tampon.reserve(capaciteGrandesPages(taille));
    conseillerGrandesPages(tampon.data(), tampon.capacity());
    tampon.resize(taille);
    return tampon;
}
