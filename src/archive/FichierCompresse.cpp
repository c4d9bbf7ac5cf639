#include "FichierCompresse.h"

#include "platform/EcritureAtomique.h"
#include "platform/GrandesPages.h"
#include "platform/LangueInterface.h"
#include "platform/LectureFichier.h"

#include <QDir>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <new>

#include <zlib.h>

namespace {

constexpr qsizetype TailleLongueur = 4;

// The buffer small pieces of a text are gathered in before they are packed.
constexpr qsizetype TailleTampon = 256 * 1024;

// The least first buffer, and the most bytes of text a byte of stream can give (deflate's largest
// ratio): the first buffer holds any length its stream can honestly give, so a database's text,
// which packs forty times and more, is inflated without growing and copying its buffer.
constexpr qint64 TailleMorceau = 64 * 1024;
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

// The text of a container; std::bad_alloc when the memory for it is refused.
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

    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return refus("cannot start inflation");
    // Also when the memory for the text is refused.
    const auto fin = qScopeGuard([&zs] { inflateEnd(&zs); });
    zs.next_in = const_cast<Bytef *>(reinterpret_cast<const Bytef *>(flux.data()));
    zs.avail_in = uInt(flux.size());
    // The text grows as the stream gives it, up to one byte more than the length field, which
    // shows a stream longer than its length: a length far above what the stream can give does not
    // size the buffer. The first buffer is sized from the stream, so that an honest length is met
    // at once, and every buffer keeps `place` free after it.
    const qint64 capacite = longueur + 1;
    QByteArray texte = std::move(memoire);
    texte.resize(0); // the memory stays
    qint64 taille = std::min(capacite, std::max(TailleMorceau, qint64(flux.size()) * RapportMax));
    int code = Z_OK;
    while (code == Z_OK) {
        if (zs.avail_out == 0) {
            if (texte.size() >= capacite)
                break;
            const qsizetype ecrit = qsizetype(zs.total_out);
            texte.reserve(qsizetype(taille) + place);
            conseillerGrandesPages(texte.data() + ecrit, texte.capacity() - ecrit);
            texte.resize(qsizetype(taille));
            zs.next_out = reinterpret_cast<Bytef *>(texte.data() + ecrit);
            zs.avail_out = uInt(texte.size() - ecrit);
            taille = std::min(capacite, 2 * taille);
        }
        code = inflate(&zs, Z_NO_FLUSH);
    }
    const qint64 produit = qint64(zs.total_out);
    if (produit > longueur)
        return refus("stream longer than its length");
    if (code == Z_STREAM_END) {
        texte.truncate(qsizetype(produit));
        return texte;
    }
    if (code == Z_BUF_ERROR)
        return refus("truncated stream");
    return refus("damaged stream");
}

} // namespace

qint64 FichierCompresse::tailleConteneurMaximale()
{
    return qint64(compressBound(uLong(TailleMaximale))) + TailleLongueur;
}

std::optional<QByteArray> FichierCompresse::compresser(QByteArrayView texte, int niveau, QString *erreur)
{
    Compression compression(texte.size(), niveau);
    compression.ajouter(texte);
    return compression.terminer(erreur);
}

FichierCompresse::Compression::Compression(qsizetype tailleVisee, int niveau)
    : m_flux(std::make_unique<z_stream>())
    , m_code(deflateInit(m_flux.get(), niveau))
    , m_tampon(TailleTampon, Qt::Uninitialized)
{
    // A packing the system refuses its memory is said as every refusal of memory is.
    if (m_code == Z_MEM_ERROR)
        throw std::bad_alloc();
    // A text above the cap is refused whatever its size: no container is sized for it.
    const uLong visee = uLong(std::clamp<qint64>(tailleVisee, 0, TailleMaximale));
    m_conteneur = QByteArray(TailleLongueur + qsizetype(compressBound(visee)), Qt::Uninitialized);
    conseillerGrandesPages(m_conteneur.data(), m_conteneur.size());
    m_flux->next_out = reinterpret_cast<Bytef *>(m_conteneur.data() + TailleLongueur);
    m_flux->avail_out = uInt(m_conteneur.size() - TailleLongueur);
}

FichierCompresse::Compression::~Compression()
{
    deflateEnd(m_flux.get());
}

void FichierCompresse::Compression::ajouter(QByteArrayView morceau)
{
    if (morceau.isEmpty()) // an empty text's view may hold no address at all, which memcpy refuses
        return;
    m_taille += morceau.size();
    if (m_rempli + morceau.size() > m_tampon.size()) {
        deflater(QByteArrayView(m_tampon.constData(), m_rempli), Z_NO_FLUSH);
        m_rempli = 0;
    }
    if (morceau.size() >= m_tampon.size()) {
        deflater(morceau, Z_NO_FLUSH);
        return;
    }
    std::memcpy(m_tampon.data() + m_rempli, morceau.data(), std::size_t(morceau.size()));
    m_rempli += morceau.size();
}

// Gives zlib the bytes, the container growing when they pack worse than it was sized for.
bool FichierCompresse::Compression::deflater(QByteArrayView octets, int mode)
{
    if (m_code != Z_OK || m_taille > TailleMaximale)
        return false;
    if (octets.isEmpty() && mode == Z_NO_FLUSH)
        return true;
    m_flux->next_in = const_cast<Bytef *>(reinterpret_cast<const Bytef *>(octets.data()));
    m_flux->avail_in = uInt(octets.size());
    for (;;) {
        m_code = deflate(m_flux.get(), mode);
        if (m_code == Z_STREAM_END)
            return true;
        if (m_code != Z_OK && m_code != Z_BUF_ERROR)
            return false;
        if (m_flux->avail_out != 0) {
            // Room was left, so zlib took every byte; only the end of the stream must come whole.
            if (mode != Z_NO_FLUSH)
                return false;
            m_code = Z_OK;
            return true;
        }
        const qsizetype ecrit = qsizetype(m_flux->total_out);
        m_conteneur.resize(2 * m_conteneur.size());
        m_flux->next_out = reinterpret_cast<Bytef *>(m_conteneur.data() + TailleLongueur + ecrit);
        m_flux->avail_out = uInt(m_conteneur.size() - TailleLongueur - ecrit);
    }
}

std::optional<QByteArray> FichierCompresse::Compression::terminer(QString *erreur)
{
    if (m_taille > TailleMaximale) {
        echec(erreur,
              LangueInterface::choisir(QStringLiteral("texte de %1 Mo, au-delà des %2 Mo qu'une base peut tenir"),
                                       QStringLiteral("%1 MB of text, beyond the %2 MB a database can hold"))
                  .arg(megaoctets(m_taille), megaoctets(TailleMaximale)));
        return std::nullopt;
    }
    if (!deflater(QByteArrayView(m_tampon.constData(), m_rempli), Z_NO_FLUSH) || !deflater({}, Z_FINISH)) {
        echec(erreur, QStringLiteral("compression failed (zlib %1)").arg(m_code));
        return std::nullopt;
    }
    m_rempli = 0;
    m_code = Z_STREAM_ERROR; // finished
    qToLittleEndian<qint32>(qint32(m_taille), m_conteneur.data());
    m_conteneur.truncate(TailleLongueur + qsizetype(m_flux->total_out));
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

bool FichierCompresse::ecrire(const QString &chemin, QByteArrayView texte, int niveau, QString *erreur)
{
    const auto conteneur = compresser(texte, niveau, erreur);
    return conteneur && ecrireFichierAtomique(chemin, *conteneur, erreur);
}

bool CompresserFichier(const QString &source, const QString &destination, int niveau, QString *erreur)
{
    const auto texte = lireBorne(source, FichierCompresse::TailleMaximale, erreur);
    return texte && FichierCompresse::ecrire(destination, *texte, niveau, erreur);
}

bool DecompresserFichier(const QString &source, const QString &destination, QString *erreur)
{
    const auto texte = FichierCompresse::lire(source, erreur);
    return texte && ecrireFichierAtomique(destination, *texte, erreur);
}
