#include "FichierCompresse.h"

#include "platform/EcritureAtomique.h"
#include "platform/GrandesPages.h"
#include "platform/LangueInterface.h"
#include "platform/LectureFichier.h"

#include <QDir>
#include <QMutex>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <zlib.h>

namespace {

constexpr qsizetype TailleLongueur = 4;

// The zlib stream's header at the fastest level, where a text packed in slices leaves room for it
// after the length field, and the size of its checksum.
constexpr std::array<char, 2> EnteteZlib = {'\x78', '\x01'};
constexpr qsizetype TailleEntete = TailleLongueur + qsizetype(EnteteZlib.size());
constexpr qsizetype TailleSomme = 4;

// The least buffer a text is inflated into, and the most bytes of text a byte of stream can give
// (deflate's largest ratio): the buffer holds any text its stream can honestly give.
constexpr qint64 TailleMinimale = 64 * 1024;
constexpr qint64 RapportMax = 1032;

// The room a stream is first packed into beyond an eighth of its bound: a small text's stream, its
// header and its end always fit at the first try.
constexpr std::size_t EssaiMinimal = 4096;

// The slices a text handed over in pieces gathers before the deflater packs them: a megabyte
// keeps the deflater's calls few and the buffer in the processor's caches.
constexpr qsizetype TailleMorceaux = 1 << 20;

bool echec(QString *erreur, const QString &raison)
{
    if (erreur)
        *erreur = raison;
    return false;
}

// The whole file, refused when missing, empty, not a regular file or above the given size.
std::optional<QByteArray> lireBorne(const QString &chemin, qint64 tailleMaximale, QString *erreur)
{
    Resultat<QByteArray> octets = lireFichier(chemin, tailleMaximale);
    if (!octets.ok()) {
        // clang-format off
        echec(erreur, octets.erreur.cause() == Erreur::Cause::FichierAbsent ? QStringLiteral("file not found")
                                                                            : octets.erreur.raison());
        // clang-format on
        return std::nullopt;
    }
    if (octets.valeur->isEmpty()) {
        echec(erreur, QStringLiteral("empty file"));
        return std::nullopt;
    }
    return std::move(*octets.valeur);
}

// Sizes in the messages, in whole megabytes (10^6 bytes).
QString megaoctets(qint64 octets)
{
    return QString::number((octets + 500000) / 1000000);
}

Erreur memoireInsuffisante(const QString &chemin, qint64 taille)
{
    const QString mo = megaoctets(taille);
    return {Erreur::Cause::TropGrand,
            QStringLiteral("La base de données %1 tient ") + mo
                + QStringLiteral(" Mo de texte : la mémoire de ce poste ne suffit pas pour la lire."),
            QStringLiteral("The database %1 holds ") + mo
                + QStringLiteral(" MB of text: this computer's memory is not enough to read it."),
            QDir::toNativeSeparators(chemin)};
}

// What packs a text: the deflater's state and the tables of its fastest level, some 360 kB. One
// for each thread that packs, made at its first text and kept for the run, so that no packing
// allocates and sets it up again; a thread's own, so that no two texts are ever packed through
// the same state at once.
struct Compresseur
{
    isal_zstream flux;
    std::array<std::uint8_t, ISAL_DEF_LVL1_DEFAULT> tables;

    // After isa-l's init of either kind: its fastest level, with these tables, a zlib stream.
    void regler()
    {
        flux.level = 1;
        flux.level_buf = tables.data();
        flux.level_buf_size = std::uint32_t(tables.size());
        flux.gzip_flag = IGZIP_ZLIB;
    }
};

Compresseur &compresseur()
{
    thread_local const std::unique_ptr<Compresseur> c = std::make_unique<Compresseur>();
    return *c;
}

// Packs the text after the length field of a container of `place` bytes for the stream, at
// isa-l's fastest level; isa-l's status, STATELESS_OVERFLOW when the stream needs more room.
int deflater(QByteArrayView texte, QByteArray &conteneur, std::size_t place)
{
    conteneur = tamponGrandesPages(TailleLongueur + qsizetype(place));
    Compresseur &c = compresseur();
    isal_deflate_stateless_init(&c.flux);
    c.regler();
    c.flux.end_of_stream = 1;
    // An empty text's view may hold no address at all; the deflater only reads the text.
    c.flux.next_in = reinterpret_cast<std::uint8_t *>(const_cast<char *>(texte.isEmpty() ? "" : texte.data()));
    c.flux.avail_in = std::uint32_t(texte.size());
    c.flux.next_out = reinterpret_cast<std::uint8_t *>(conteneur.data() + TailleLongueur);
    c.flux.avail_out = std::uint32_t(place);
    const int statut = isal_deflate_stateless(&c.flux);
    if (statut == COMP_OK) {
        qToLittleEndian<qint32>(qint32(texte.size()), conteneur.data());
        conteneur.truncate(TailleLongueur + qsizetype(c.flux.total_out));
    }
    return statut;
}

std::nullopt_t texteTropGrand(qint64 taille, QString *erreur)
{
    echec(erreur,
          LangueInterface::choisir(QStringLiteral("texte de %1 Mo, au-delà des %2 Mo qu'une base peut tenir"),
                                   QStringLiteral("%1 MB of text, beyond the %2 MB a database can hold"))
              .arg(megaoctets(taille), megaoctets(FichierCompresse::TailleMaximale)));
    return std::nullopt;
}

struct LibererDecompresseur
{
    void operator()(libdeflate_decompressor *d) const { libdeflate_free_decompressor(d); }
};

// The text of a container; std::bad_alloc when the memory for it is refused. The stream is
// inflated whole in one call (libdeflate): the program reads a database whole anyway, and this
// is several times faster than inflating it as it comes.
std::optional<QByteArray> inflater(QByteArrayView conteneur, QString *erreur, qsizetype place, QByteArray memoire)
{
    auto refus = [erreur](const char *raison) {
        echec(erreur, QString::fromLatin1(raison));
        return std::nullopt;
    };
    if (conteneur.size() < TailleLongueur)
        return refus("shorter than its length field");
    if (conteneur.size() > FichierCompresse::tailleConteneurMaximale())
        return refus("container too large");
    const qint64 longueur = qFromLittleEndian<qint32>(conteneur.data());
    const QByteArrayView flux = conteneur.sliced(TailleLongueur);
    if (longueur < 0)
        return refus("negative length");

    // One buffer, up to the length field, sized from the stream: deflate gives at most RapportMax
    // bytes a byte, so every honest stream fits, and a length far above what the stream can give
    // does not size it. It keeps `place` free after it.
    const qint64 taille = std::min(longueur, std::max(TailleMinimale, qint64(flux.size()) * RapportMax));
    const std::unique_ptr<libdeflate_decompressor, LibererDecompresseur> inflation(libdeflate_alloc_decompressor());
    if (!inflation)
        throw std::bad_alloc();
    QByteArray texte = std::move(memoire);
    placerEnGrandesPages(texte, qsizetype(taille), place);
    std::size_t produit = 0;
    switch (libdeflate_zlib_decompress_ex(inflation.get(), flux.data(), std::size_t(flux.size()), texte.data(),
                                          std::size_t(texte.size()), nullptr, &produit)) {
    case LIBDEFLATE_SUCCESS:
        texte.truncate(qsizetype(produit));
        return texte;
    case LIBDEFLATE_INSUFFICIENT_SPACE:
        // The buffer held all deflate can give, or all the length field said.
        return refus(taille == longueur ? "stream longer than its length" : "damaged stream");
    default:
        return refus("damaged or truncated stream");
    }
}

} // namespace

qint64 FichierCompresse::tailleConteneurMaximale()
{
    // Each writer of the format bounds what it gives; this one's deflater gives at most zlib's.
    const std::size_t zlib = compressBound(uLong(TailleMaximale));
    const std::size_t libdeflate = libdeflate_zlib_compress_bound(nullptr, std::size_t(TailleMaximale));
    return qint64(std::max(zlib, libdeflate)) + TailleLongueur;
}

std::optional<QByteArray> FichierCompresse::compresser(QByteArrayView texte, QString *erreur)
{
    if (texte.size() > TailleMaximale)
        return texteTropGrand(texte.size(), erreur);
    // Records pack to a few percent of their text, so the stream is tried first in an eighth of
    // the bound: a block as large as the text, mostly unused, would push the allocator to give
    // the memory of the whole write back to the system and fault it in again at the next one.
    // Only a text that packs worse is packed again in the bound, where the deflater's stored
    // blocks always fit.
    const std::size_t borne = compressBound(uLong(texte.size()));
    QByteArray conteneur;
    int statut = deflater(texte, conteneur, borne / 8 + EssaiMinimal);
    if (statut == STATELESS_OVERFLOW)
        statut = deflater(texte, conteneur, borne);
    if (statut != COMP_OK) {
        echec(erreur, QStringLiteral("compression failed"));
        return std::nullopt;
    }
    return conteneur;
}

// A stream of its own, not the thread's: a text handed over in slices is packed across calls, and
// the thread may pack another text between them.
//
// The states are kept once their text is packed or dropped, for the next texts: a new one is its
// 360 kB touched afresh, some ninety page faults that a merge, packing two texts at once, would
// take before packing a byte. No more are kept than were ever in use at once. They are chained
// through themselves, so that giving one back never asks for memory.
struct FichierCompresse::Compression::Flux : Compresseur
{
    Flux *suivant = nullptr;

    // Made before any code runs and never destroyed, so that a state given back as the program
    // ends still finds them.
    static constinit inline QBasicMutex verrou;
    static constinit inline Flux *libres = nullptr;
};

std::unique_ptr<FichierCompresse::Compression::Flux, FichierCompresse::Compression::RendreFlux>
FichierCompresse::Compression::prendreFlux()
{
    {
        const QMutexLocker garde(&Flux::verrou);
        if (Flux *f = Flux::libres) {
            Flux::libres = f->suivant;
            return std::unique_ptr<Flux, RendreFlux>(f);
        }
    }
    return std::unique_ptr<Flux, RendreFlux>(new Flux());
}

void FichierCompresse::Compression::RendreFlux::operator()(Flux *flux) const
{
    const QMutexLocker garde(&Flux::verrou);
    flux->suivant = Flux::libres;
    Flux::libres = flux;
}

FichierCompresse::Compression::Compression(qsizetype tailleVisee)
    : m_flux(prendreFlux())
    // A text above the cap is refused whatever its size: no buffer is sized for it.
    , m_premiereTaille(TailleEntete + qsizetype(std::clamp<qint64>(tailleVisee, 0, TailleMaximale) / 8)
                       + qsizetype(EssaiMinimal))
{
    isal_deflate_init(&m_flux->flux);
    m_flux->regler();
    // Blocks only: the stream's header and checksum go around the blocks of both parts.
    m_flux->flux.gzip_flag = IGZIP_DEFLATE;
}

FichierCompresse::Compression::~Compression() = default;

FichierCompresse::Compression &FichierCompresse::Compression::suite(qsizetype tailleVisee)
{
    if (!m_suite)
        m_suite = std::make_unique<Compression>(tailleVisee);
    return *m_suite;
}

void FichierCompresse::Compression::ajouter(QByteArrayView morceau)
{
    m_taille += morceau.size();
    if (m_taille > TailleMaximale) {
        // Only counted from now on: the text will be refused.
        m_flux.reset();
        m_morceaux = QByteArray();
        m_conteneur = QByteArray();
        return;
    }
    if (morceau.size() >= TailleMorceaux) {
        // A large piece (a merge's larger text, when it goes whole) is packed where it lies: the
        // deflater keeps the history it needs of it.
        if (m_rassembles > 0)
            deflater(QByteArrayView(m_morceaux).first(m_rassembles), Fin::Aucune);
        deflater(morceau, Fin::Aucune);
        return;
    }
    while (!morceau.isEmpty()) { // an empty text's view may hold no address at all
        if (m_morceaux.isEmpty())
            m_morceaux = tamponGrandesPages(TailleMorceaux);
        const qsizetype n = std::min(morceau.size(), TailleMorceaux - m_rassembles);
        std::memcpy(m_morceaux.data() + m_rassembles, morceau.data(), std::size_t(n));
        m_rassembles += n;
        morceau = morceau.sliced(n);
        if (m_rassembles == TailleMorceaux)
            deflater(m_morceaux, Fin::Aucune);
    }
}

// Packs the bytes, then forgets the gathered slices; at the end, until the stream is whole or its
// blocks end on a byte, which isa-l tells by coming back to a new block. The stream's buffer
// doubles whenever it is full.
void FichierCompresse::Compression::deflater(QByteArrayView octets, Fin fin)
{
    if (m_conteneur.isEmpty())
        m_conteneur = tamponGrandesPages(m_premiereTaille);
    isal_zstream &f = m_flux->flux;
    const auto *debut = reinterpret_cast<const std::uint8_t *>(octets.isEmpty() ? "" : octets.data());
    m_adler = isal_adler32(m_adler, debut, std::uint64_t(octets.size()));
    f.next_in = const_cast<std::uint8_t *>(debut);
    f.avail_in = std::uint32_t(octets.size());
    f.end_of_stream = fin == Fin::Finale ? 1 : 0;
    f.flush = fin == Fin::Alignee ? SYNC_FLUSH : NO_FLUSH;
    bool aFinir = fin != Fin::Aucune;
    while (!m_echec && (f.avail_in > 0 || aFinir)) {
        const qsizetype ecrits = TailleEntete + qsizetype(f.total_out);
        if (ecrits == m_conteneur.size())
            m_conteneur.resize(2 * m_conteneur.size());
        f.next_out = reinterpret_cast<std::uint8_t *>(m_conteneur.data() + ecrits);
        f.avail_out = std::uint32_t(std::min<qsizetype>(m_conteneur.size() - ecrits, TailleMaximale));
        m_echec = isal_deflate(&f) != COMP_OK;
        aFinir = fin != Fin::Aucune && f.internal_state.state != (fin == Fin::Finale ? ZSTATE_END : ZSTATE_NEW_HDR);
    }
    m_rassembles = 0;
}

std::optional<QByteArray> FichierCompresse::Compression::terminer(QString *erreur)
{
    const qint64 taille = m_taille + (m_suite ? m_suite->m_taille : 0);
    if (taille > TailleMaximale)
        return texteTropGrand(taille, erreur);
    deflater(QByteArrayView(m_morceaux).first(m_rassembles), m_suite ? Fin::Alignee : Fin::Finale);
    m_conteneur.truncate(TailleEntete + qsizetype(m_flux->flux.total_out));
    uLong adler = m_adler;
    if (m_suite) {
        Compression &s = *m_suite;
        s.deflater(QByteArrayView(s.m_morceaux).first(s.m_rassembles), Fin::Finale);
        m_echec = m_echec || s.m_echec;
        m_conteneur.append(QByteArrayView(s.m_conteneur).sliced(TailleEntete, qsizetype(s.m_flux->flux.total_out)));
        adler = adler32_combine(adler, s.m_adler, z_off_t(s.m_taille));
    }
    if (m_echec) {
        echec(erreur, QStringLiteral("compression failed"));
        return std::nullopt;
    }
    qToLittleEndian<qint32>(qint32(taille), m_conteneur.data());
    std::copy(EnteteZlib.begin(), EnteteZlib.end(), m_conteneur.data() + TailleLongueur);
    std::array<char, TailleSomme> somme{};
    qToBigEndian<quint32>(quint32(adler), somme.data());
    m_conteneur.append(somme.data(), TailleSomme);
    m_flux.reset();
    m_morceaux = QByteArray();
    m_suite.reset();
    return std::move(m_conteneur);
}

std::optional<QByteArray> FichierCompresse::decompresser(QByteArrayView conteneur, QString *erreur, qsizetype place,
                                                         QByteArray memoire)
{
    try {
        return inflater(conteneur, erreur, place, std::move(memoire));
    } catch (const std::bad_alloc &) {
        echec(erreur, QStringLiteral("not enough memory"));
        return std::nullopt;
    }
}

Resultat<QByteArray> FichierCompresse::texteBase(QByteArrayView conteneur, const QString &chemin, qsizetype place,
                                                 QByteArray memoire)
{
    try {
        std::optional<QByteArray> texte = inflater(conteneur, nullptr, place, std::move(memoire));
        if (!texte)
            return Erreur::endommage(chemin);
        return std::move(*texte);
    } catch (const std::bad_alloc &) {
        return memoireInsuffisante(chemin, qFromLittleEndian<qint32>(conteneur.data()));
    }
}

bool FichierCompresse::commenceCommeBase(QByteArrayView debut, qint64 taille)
{
    // The smallest stream: its header, one empty block and its checksum.
    constexpr qsizetype FluxMin = 2 + 2 + 4;
    if (debut.size() < TailleLongueur + FluxMin || taille > tailleConteneurMaximale())
        return false;
    const qint64 longueur = qFromLittleEndian<qint32>(debut.data());
    if (longueur < 0)
        return false;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = const_cast<Bytef *>(reinterpret_cast<const Bytef *>(debut.data() + TailleLongueur));
    zs.avail_in = uInt(debut.size() - TailleLongueur);
    // The text itself is not kept: one small buffer takes it in turns.
    Bytef tampon[4096];
    int code = Z_OK;
    while (code == Z_OK && qint64(zs.total_out) <= longueur) {
        zs.next_out = tampon;
        zs.avail_out = sizeof tampon;
        code = inflate(&zs, Z_NO_FLUSH);
    }
    const bool dansLaLongueur = qint64(zs.total_out) <= longueur;
    inflateEnd(&zs);
    // Z_BUF_ERROR: the bytes looked at end before the stream does.
    return dansLaLongueur && (code == Z_STREAM_END || code == Z_BUF_ERROR);
}

std::optional<QByteArray> FichierCompresse::lire(const QString &chemin, QString *erreur, qsizetype place,
                                                 QByteArray memoire)
{
    const auto conteneur = lireBorne(chemin, tailleConteneurMaximale(), erreur);
    if (!conteneur)
        return std::nullopt;
    return decompresser(*conteneur, erreur, place, std::move(memoire));
}

bool FichierCompresse::ecrire(const QString &chemin, QByteArrayView texte, QString *erreur)
{
    const auto conteneur = compresser(texte, erreur);
    return conteneur && ecrireFichierAtomique(chemin, *conteneur, erreur);
}

bool CompresserFichier(const QString &source, const QString &destination, QString *erreur)
{
    const auto texte = lireBorne(source, FichierCompresse::TailleMaximale, erreur);
    return texte && FichierCompresse::ecrire(destination, *texte, erreur);
}

bool DecompresserFichier(const QString &source, const QString &destination, QString *erreur)
{
    const auto texte = FichierCompresse::lire(source, erreur);
    return texte && ecrireFichierAtomique(destination, *texte, erreur);
}
