#include "PlancherBase.h"

#include "platform/EcritureAtomique.h"
#include "platform/GrandesPages.h"
#include "platform/LectureFichier.h"

#include <QtEndian>

#include <cstdlib>
#include <limits>

#include <libdeflate.h>

namespace {

constexpr qsizetype TailleLongueur = 4;

void verifier(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

QByteArray PlancherBase::lire(const QString &chemin, QByteArray memoire)
{
    static libdeflate_decompressor *const inflation = libdeflate_alloc_decompressor();
    const Resultat<QByteArray> conteneur = lireFichier(chemin, std::numeric_limits<qint64>::max());
    verifier(inflation && conteneur.ok() && conteneur.valeur->size() >= TailleLongueur);
    const QByteArrayView flux = QByteArrayView(*conteneur.valeur).sliced(TailleLongueur);
    QByteArray texte = std::move(memoire);
    texte.resize(qFromLittleEndian<qint32>(conteneur.valeur->constData()));
    conseillerGrandesPages(texte.data(), texte.size());
    std::size_t produit = 0;
    verifier(libdeflate_zlib_decompress(inflation, flux.data(), std::size_t(flux.size()), texte.data(),
                                        std::size_t(texte.size()), &produit)
                 == LIBDEFLATE_SUCCESS
             && produit == std::size_t(texte.size()));
    return texte;
}

QByteArray PlancherBase::compresser(QByteArrayView texte)
{
    static libdeflate_compressor *const compression = libdeflate_alloc_compressor(1);
    verifier(compression);
    const std::size_t borne = libdeflate_zlib_compress_bound(compression, std::size_t(texte.size()));
    QByteArray conteneur(TailleLongueur + qsizetype(borne), Qt::Uninitialized);
    const std::size_t flux = libdeflate_zlib_compress(compression, texte.data(), std::size_t(texte.size()),
                                                      conteneur.data() + TailleLongueur, borne);
    verifier(flux != 0);
    qToLittleEndian<qint32>(qint32(texte.size()), conteneur.data());
    conteneur.truncate(TailleLongueur + qsizetype(flux));
    return conteneur;
}

void PlancherBase::ecrire(const QString &chemin, QByteArrayView texte)
{
    verifier(ecrireFichierAtomique(chemin, compresser(texte)));
}
