#include "FichierCompresse.h"

#include "platform/EcritureAtomique.h"
#include "platform/GrandesPages.h"
#include "platform/LangueInterface.h"
#include "platform/LectureFichier.h"

#include <QDir>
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

// The least buffer a text is inflated into, and the most bytes of text a byte of stream can give
// (deflate's largest ratio): the buffer holds any text its stream can honestly give.
constexpr qint64 TailleMinimale = 64 * 1024;
constexpr qint64 RapportMax = 1032;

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
};

Compresseur &compresseur()
{
    thread_local const std::unique_ptr<Compresseur> c = std::make_unique<Compresseur>();
    return *c;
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
    texte.resize(0); // the memory stays
    texte.reserve(qsizetype(taille) + place);
    conseillerGrandesPages(texte.data(), texte.capacity());
    texte.resize(qsizetype(taille));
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
    // The deflater falls back on stored blocks where packing would grow the text, which zlib's
    // bound holds.
    const std::size_t borne = compressBound(uLong(texte.size()));
    QByteArray conteneur(TailleLongueur + qsizetype(borne), Qt::Uninitialized);
    conseillerGrandesPages(conteneur.data(), conteneur.size());
    Compresseur &c = compresseur();
    isal_deflate_stateless_init(&c.flux);
    c.flux.level = 1;
    c.flux.level_buf = c.tables.data();
    c.flux.level_buf_size = std::uint32_t(c.tables.size());
    c.flux.gzip_flag = IGZIP_ZLIB;
    c.flux.end_of_stream = 1;
    // An empty text's view may hold no address at all; the deflater only reads the text.
    c.flux.next_in = reinterpret_cast<std::uint8_t *>(const_cast<char *>(texte.isEmpty() ? "" : texte.data()));
    c.flux.avail_in = std::uint32_t(texte.size());
    c.flux.next_out = reinterpret_cast<std::uint8_t *>(conteneur.data() + TailleLongueur);
    c.flux.avail_out = std::uint32_t(borne);
    if (isal_deflate_stateless(&c.flux) != COMP_OK) {
        echec(erreur, QStringLiteral("compression failed"));
        return std::nullopt;
    }
    qToLittleEndian<qint32>(qint32(texte.size()), conteneur.data());
    conteneur.truncate(TailleLongueur + qsizetype(c.flux.total_out));
    return conteneur;
}

FichierCompresse::Compression::Compression(qsizetype tailleVisee)
    // A text above the cap is refused whatever its size: no buffer is sized for it.
    : m_texte(qsizetype(std::clamp<qint64>(tailleVisee, 0, TailleMaximale)), Qt::Uninitialized)
{
    conseillerGrandesPages(m_texte.data(), m_texte.size());
}

// Copied in place, without the checks of an append: a merge hands over two slices a line.
void FichierCompresse::Compression::ajouter(QByteArrayView morceau)
{
    const qint64 fin = m_taille + morceau.size();
    if (fin > TailleMaximale) {
        // Only counted from now on: the text will be refused.
        m_texte = QByteArray();
    } else if (!morceau.isEmpty()) { // an empty text's view may hold no address at all
        if (fin > m_texte.size())
            m_texte.resize(qsizetype(std::min(std::max(fin, 2 * qint64(m_texte.size())), TailleMaximale)));
        std::memcpy(m_texte.data() + m_taille, morceau.data(), std::size_t(morceau.size()));
    }
    m_taille = fin;
}

std::optional<QByteArray> FichierCompresse::Compression::terminer(QString *erreur)
{
    if (m_taille > TailleMaximale)
        return texteTropGrand(m_taille, erreur);
    std::optional<QByteArray> conteneur = compresser(QByteArrayView(m_texte).first(m_taille), erreur);
    m_texte = QByteArray();
    return conteneur;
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
