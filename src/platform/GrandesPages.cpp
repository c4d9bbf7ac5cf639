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

void placerEnGrandesPages(QByteArray &tampon, qsizetype taille, qsizetype place)
{
    tampon.resize(0); // the memory stays
    const qsizetype voulu = taille + place;
    if (voulu < Grande / 2 || voulu > std::numeric_limits<qsizetype>::max() - 2 * Grande) {
        tampon.reserve(voulu);
        tampon.resize(taille);
        return;
    }
    // Room for the bytes to begin on the next large page and to end on one.
    tampon.reserve(voulu + 2 * Grande);
    const auto adresse = reinterpret_cast<std::uintptr_t>(tampon.data());
    const auto decalage =
        qsizetype((std::uintptr_t(Grande) - adresse % std::uintptr_t(Grande)) % std::uintptr_t(Grande));
    conseillerGrandesPages(tampon.data() + decalage, (voulu + Grande - 1) / Grande * Grande);
    tampon.resize(decalage + taille);
    // Qt drops bytes from an array's front by moving where it begins, without copying.
    tampon.remove(0, decalage);
}

QByteArray tamponGrandesPages(qsizetype taille)
{
    QByteArray tampon;
    placerEnGrandesPages(tampon, taille);
    return tampon;
}
