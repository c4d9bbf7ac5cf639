// The search of a database text with each set of instructions: the scan compiled for AVX2, where
// this processor runs it, and the one every processor runs find the same records, each at the same
// line and the same place of the text, for any criteria; neither reads past the text. On a machine
// with AVX2 the program only ever runs the first, so the second is fuzzed here alone.
// Input: four bytes, the lengths of the criteria (diameter, thickness, transfer mode, gas), the
// criteria one after the other in UTF-8, then the text, which ends where the input ends.
#include "archive/BlocOctets.h"
#include "archive/RechercheArchive.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

void exiger(bool vrai)
{
    if (!vrai)
        std::abort();
}

// Each match lies in the text, on a line after the one before.
void dansLeTexte(const QList<ResultatArchive> &trouves, QByteArrayView texte)
{
    for (qsizetype i = 0; i < trouves.size(); ++i) {
        const QByteArrayView element = trouves[i].element;
        exiger(element.data() >= texte.data() && element.data() + element.size() <= texte.data() + texte.size());
        exiger(i == 0 || trouves[i].ligne > trouves[i - 1].ligne);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    QByteArrayView reste(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    std::array<QString, 4> textes;
    if (reste.size() < qsizetype(textes.size()))
        return 0;
    const QByteArrayView longueurs = reste.first(qsizetype(textes.size()));
    reste = reste.sliced(longueurs.size());
    for (std::size_t i = 0; i < textes.size(); ++i) {
        const qsizetype n = std::min(qsizetype(uchar(longueurs[qsizetype(i)])), reste.size());
        textes[i] = QString::fromUtf8(reste.first(n));
        reste = reste.sliced(n);
    }
    const CriteresRecherche criteres{textes[0], textes[1], textes[2], textes[3]};
    const QList<ResultatArchive> communes =
        RechercheArchive::rechercher(reste, criteres, RechercheArchive::Instructions::Communes);
    dansLeTexte(communes, reste);
#if defined(TREVOLUX_BLOCS_AVX2)
    if (!BlocOctets::supporteAvx2())
        return 0;
    const QList<ResultatArchive> avx2 =
        RechercheArchive::rechercher(reste, criteres, RechercheArchive::Instructions::DuProcesseur);
    exiger(avx2.size() == communes.size());
    for (qsizetype i = 0; i < avx2.size(); ++i) {
        exiger(avx2[i].ligne == communes[i].ligne && avx2[i].element.data() == communes[i].element.data()
               && avx2[i].element.size() == communes[i].element.size());
    }
#endif
    return 0;
}
