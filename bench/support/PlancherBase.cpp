#include "PlancherBase.h"

#include "platform/EcritureAtomique.h"
#include "platform/GrandesPages.h"
#include "platform/LectureFichier.h"

#include <QtEndian>

#include <algorithm>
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
    // Each thread's own: two databases are inflated side by side.
    thread_local libdeflate_decompressor *const inflation = libdeflate_alloc_decompressor();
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

// isa-l's state and the tables of its fastest level, one for each thread that packs, made at its
// first text and kept for the run.
struct Compresseur
{
    isal_zstream flux;
    std::array<std::uint8_t, ISAL_DEF_LVL1_DEFAULT> tables;

    // After isa-l's init of either kind: a zlib stream (IGZIP_ZLIB) or bare blocks (IGZIP_DEFLATE).
    void regler(std::uint16_t enveloppe)
    {
        flux.level = 1;
        flux.level_buf = tables.data();
        flux.level_buf_size = std::uint32_t(tables.size());
        flux.gzip_flag = enveloppe;
    }
};

Compresseur &compresseur()
{
    thread_local const std::unique_ptr<Compresseur> c = std::make_unique<Compresseur>();
    return *c;
}

// The room a stream is first given, as the product gives it: records pack to a few percent, so
// an eighth of zlib's bound.
std::size_t placeVisee(qsizetype taille)
{
    return compressBound(uLong(taille)) / 8 + 4096;
}

// isa-l's status for the text packed in one call `avant` bytes into a buffer of `place` bytes
// more; the blocks end on a byte unless they are the stream's last.
int deflater(QByteArrayView texte, QByteArray &sortie, qsizetype avant, std::size_t place, std::uint16_t enveloppe,
             bool derniere)
{
    Compresseur &c = compresseur();
    sortie = tamponGrandesPages(avant + qsizetype(place));
    isal_deflate_stateless_init(&c.flux);
    c.regler(enveloppe);
    c.flux.end_of_stream = derniere ? 1 : 0;
    c.flux.flush = derniere ? NO_FLUSH : FULL_FLUSH;
    c.flux.next_in = reinterpret_cast<std::uint8_t *>(const_cast<char *>(texte.data()));
    c.flux.avail_in = std::uint32_t(texte.size());
    c.flux.next_out = reinterpret_cast<std::uint8_t *>(sortie.data() + avant);
    c.flux.avail_out = std::uint32_t(place);
    const int statut = isal_deflate_stateless(&c.flux);
    if (statut == COMP_OK)
        sortie.truncate(avant + qsizetype(c.flux.total_out));
    return statut;
}

// Packed again in the whole bound when the first room was too small.
QByteArray paquet(QByteArrayView texte, qsizetype avant, std::uint16_t enveloppe, bool derniere)
{
    QByteArray sortie;
    int statut = deflater(texte, sortie, avant, placeVisee(texte.size()), enveloppe, derniere);
    if (statut == STATELESS_OVERFLOW)
        statut = deflater(texte, sortie, avant, compressBound(uLong(texte.size())), enveloppe, derniere);
    verifier(statut == COMP_OK);
    return sortie;
}

} // namespace

QByteArray PlancherBase::compresser(QByteArrayView texte)
{
    QByteArray conteneur = paquet(texte, TailleLongueur, IGZIP_ZLIB, true);
    qToLittleEndian<qint32>(qint32(texte.size()), conteneur.data());
    return conteneur;
}

PlancherBase::Partie PlancherBase::compresserPartie(QByteArrayView texte, bool derniere)
{
    const auto *octets = reinterpret_cast<const std::uint8_t *>(texte.data());
    return {paquet(texte, 0, IGZIP_DEFLATE, derniere), isal_adler32(1, octets, std::uint64_t(texte.size())),
            texte.size()};
}

PlancherBase::Suite::Suite(qsizetype tailleVisee)
{
    m_partie.blocs = tamponGrandesPages(qsizetype(placeVisee(tailleVisee)));
    Compresseur &c = compresseur();
    isal_deflate_init(&c.flux);
    c.regler(IGZIP_DEFLATE);
}

void PlancherBase::Suite::ajouter(QByteArrayView morceau)
{
    const auto *octets = reinterpret_cast<const std::uint8_t *>(morceau.data());
    m_partie.adler = isal_adler32(m_partie.adler, octets, std::uint64_t(morceau.size()));
    m_partie.taille += morceau.size();
    isal_zstream &flux = compresseur().flux;
    flux.next_in = const_cast<std::uint8_t *>(octets);
    flux.avail_in = std::uint32_t(morceau.size());
    deflater(false);
}

PlancherBase::Partie PlancherBase::Suite::terminer()
{
    deflater(true);
    m_partie.blocs.truncate(qsizetype(compresseur().flux.total_out));
    return std::move(m_partie);
}

// Until isa-l has taken every byte, and at the end until the stream is whole; the room doubles
// whenever it is full.
void PlancherBase::Suite::deflater(bool fin)
{
    isal_zstream &flux = compresseur().flux;
    flux.end_of_stream = fin ? 1 : 0;
    do {
        const auto ecrits = qsizetype(flux.total_out);
        if (ecrits == m_partie.blocs.size())
            m_partie.blocs.resize(2 * ecrits);
        flux.next_out = reinterpret_cast<std::uint8_t *>(m_partie.blocs.data() + ecrits);
        flux.avail_out = std::uint32_t(m_partie.blocs.size() - ecrits);
        verifier(isal_deflate(&flux) == COMP_OK);
    } while (flux.avail_in > 0 || (fin && flux.internal_state.state != ZSTATE_END));
}

QByteArray PlancherBase::joindre(const Partie &premiere, const Partie &derniere)
{
    // The zlib stream's header at the fastest level, and its checksum after the blocks.
    constexpr std::array<char, 2> Entete = {'\x78', '\x01'};
    constexpr qsizetype TailleSomme = 4;
    QByteArray conteneur = tamponGrandesPages(TailleLongueur + qsizetype(Entete.size()) + premiere.blocs.size()
                                              + derniere.blocs.size() + TailleSomme);
    char *fin = conteneur.data();
    qToLittleEndian<qint32>(qint32(premiere.taille + derniere.taille), fin);
    fin = std::copy(Entete.begin(), Entete.end(), fin + TailleLongueur);
    fin = std::copy(premiere.blocs.begin(), premiere.blocs.end(), fin);
    fin = std::copy(derniere.blocs.begin(), derniere.blocs.end(), fin);
    qToBigEndian<quint32>(quint32(adler32_combine(premiere.adler, derniere.adler, z_off_t(derniere.taille))), fin);
    return conteneur;
}

void PlancherBase::ecrire(const QString &chemin, QByteArrayView texte)
{
    verifier(ecrireFichierAtomique(chemin, compresser(texte)));
}
