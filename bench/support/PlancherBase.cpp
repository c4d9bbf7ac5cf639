#include "PlancherBase.h"

#include "platform/EcritureAtomique.h"
#include "platform/GrandesPages.h"
#include "platform/LectureFichier.h"

#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <zlib.h>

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
    // Sized to the text and placed in whole large pages, as the product's: a size Qt rounds up for
    // growth would put a large text above what the allocator keeps and fault it in afresh at every
    // turn.
    const qint32 longueur = qFromLittleEndian<qint32>(conteneur.valeur->constData());
    placerEnGrandesPages(texte, longueur);
    std::size_t produit = 0;
    verifier(libdeflate_zlib_decompress(inflation, flux.data(), std::size_t(flux.size()), texte.data(),
                                        std::size_t(texte.size()), &produit)
                 == LIBDEFLATE_SUCCESS
             && produit == std::size_t(texte.size()));
    return texte;
}

namespace {

// isa-l's status for the text packed after the length field, in `place` bytes of stream.
int deflater(QByteArrayView texte, QByteArray &conteneur, std::size_t place)
{
    struct Compresseur
    {
        isal_zstream flux;
        std::array<std::uint8_t, ISAL_DEF_LVL1_DEFAULT> tables;
    };
    static const std::unique_ptr<Compresseur> c = std::make_unique<Compresseur>();
    conteneur = tamponGrandesPages(TailleLongueur + qsizetype(place));
    isal_deflate_stateless_init(&c->flux);
    c->flux.level = 1;
    c->flux.level_buf = c->tables.data();
    c->flux.level_buf_size = std::uint32_t(c->tables.size());
    c->flux.gzip_flag = IGZIP_ZLIB;
    c->flux.end_of_stream = 1;
    c->flux.next_in = reinterpret_cast<std::uint8_t *>(const_cast<char *>(texte.data()));
    c->flux.avail_in = std::uint32_t(texte.size());
    c->flux.next_out = reinterpret_cast<std::uint8_t *>(conteneur.data() + TailleLongueur);
    c->flux.avail_out = std::uint32_t(place);
    const int statut = isal_deflate_stateless(&c->flux);
    if (statut == COMP_OK) {
        qToLittleEndian<qint32>(qint32(texte.size()), conteneur.data());
        conteneur.truncate(TailleLongueur + qsizetype(c->flux.total_out));
    }
    return statut;
}

} // namespace

// First in an eighth of the bound, as the product packs: records pack to a few percent.
QByteArray PlancherBase::compresser(QByteArrayView texte)
{
    const std::size_t borne = compressBound(uLong(texte.size()));
    QByteArray conteneur;
    int statut = deflater(texte, conteneur, borne / 8 + 4096);
    if (statut == STATELESS_OVERFLOW)
        statut = deflater(texte, conteneur, borne);
    verifier(statut == COMP_OK);
    return conteneur;
}

void PlancherBase::ecrire(const QString &chemin, QByteArrayView texte)
{
    verifier(ecrireFichierAtomique(chemin, compresser(texte)));
}
