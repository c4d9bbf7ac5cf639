#include "GrandesPages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>
#include <limits>

void conseillerGrandesPages(void *debut, qsizetype taille)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    // Only whole large pages inside the buffer: the advice covers every page it touches.
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut);
    constexpr auto masque = std::uintptr_t(TailleGrandePage - 1);
    const std::uintptr_t premiere = (adresse + masque) & ~masque;
    const std::uintptr_t fin = (adresse + std::uintptr_t(taille)) & ~masque;
    if (fin > premiere)
        madvise(reinterpret_cast<void *>(premiere), fin - premiere, MADV_HUGEPAGE);
#else
    Q_UNUSED(debut);
    Q_UNUSED(taille);
#endif
}

void placerEnGrandesPages(QByteArray &tampon, qsizetype taille, qsizetype place, qsizetype seuil)
{
    tampon.resize(0); // the memory stays
    const qsizetype voulu = taille + place;
    if (voulu < seuil || voulu > std::numeric_limits<qsizetype>::max() - 2 * TailleGrandePage) {
        tampon.reserve(voulu);
        tampon.resize(taille);
        return;
    }
    // Room for the bytes to begin on the next large page and to end on one.
    tampon.reserve(voulu + 2 * TailleGrandePage);
    const auto dansSaPage =
        qsizetype(reinterpret_cast<std::uintptr_t>(tampon.data()) % std::uintptr_t(TailleGrandePage));
    const qsizetype decalage = enGrandesPagesEntieres(dansSaPage) - dansSaPage;
    conseillerGrandesPages(tampon.data() + decalage, enGrandesPagesEntieres(voulu));
    tampon.resize(decalage + taille);
    // Qt drops bytes from an array's front by moving where it begins, without copying.
    tampon.remove(0, decalage);
}

QByteArray tamponGrandesPages(qsizetype taille, qsizetype seuil)
{
    QByteArray tampon;
    placerEnGrandesPages(tampon, taille, 0, seuil);
    return tampon;
}
