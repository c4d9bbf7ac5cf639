#include "FichierCompresse.h"

#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"

#include <QtEndian>

#include <algorithm>

#include <zlib.h>

namespace {

constexpr qsizetype TailleLongueur = 4;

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
        echec(erreur, octets.erreur.cause() == Erreur::Cause::FichierAbsent ? QStringLiteral("file not found")
                                                                            : octets.erreur.raison());
        return std::nullopt;
    }
    if (octets.valeur->isEmpty()) {
        echec(erreur, QStringLiteral("empty file"));
        return std::nullopt;
    }
    return std::move(*octets.valeur);
}

} // namespace

qint64 FichierCompresse::tailleConteneurMaximale()
{
    return qint64(compressBound(uLong(TailleMaximale))) + TailleLongueur;
}

std::optional<QByteArray> FichierCompresse::compresser(QByteArrayView texte, int niveau, QString *erreur)
{
    if (texte.size() > TailleMaximale) {
        echec(erreur, QStringLiteral("text too large"));
        return std::nullopt;
    }
    uLongf taille = compressBound(uLong(texte.size()));
    QByteArray conteneur(TailleLongueur + qsizetype(taille), Qt::Uninitialized);
    qToLittleEndian<qint32>(qint32(texte.size()), conteneur.data());
    const int code = compress2(reinterpret_cast<Bytef *>(conteneur.data() + TailleLongueur), &taille,
                               reinterpret_cast<const Bytef *>(texte.data()), uLong(texte.size()), niveau);
    if (code != Z_OK) {
        echec(erreur, QStringLiteral("compression failed (zlib %1)").arg(code));
        return std::nullopt;
    }
    conteneur.truncate(TailleLongueur + qsizetype(taille));
    return conteneur;
}

std::optional<QByteArray> FichierCompresse::decompresser(QByteArrayView conteneur, QString *erreur, qsizetype place)
{
    auto refus = [erreur](const char *raison) {
        echec(erreur, QString::fromLatin1(raison));
        return std::nullopt;
    };
    if (conteneur.size() < TailleLongueur)
        return refus("shorter than its length field");
    if (conteneur.size() > tailleConteneurMaximale())
        return refus("container too large");
    const qint64 longueur = qFromLittleEndian<qint32>(conteneur.data());
    const QByteArrayView flux = conteneur.sliced(TailleLongueur);
    if (longueur < 0)
        return refus("negative length");
    if (longueur > TailleMaximale)
        return refus("length above the limit");

    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return refus("cannot start inflation");
    zs.next_in = const_cast<Bytef *>(reinterpret_cast<const Bytef *>(flux.data()));
    zs.avail_in = uInt(flux.size());
    // The text grows as the stream gives it, up to one byte more than the length field, which
    // shows a stream longer than its length: a length far above what the stream can give does not
    // size the buffer. The first buffer is sized from the stream, so that an honest length is met
    // at once, and every buffer keeps `place` free after it.
    const qint64 capacite = longueur + 1;
    QByteArray texte;
    qint64 taille = std::min(capacite, std::max(TailleMorceau, qint64(flux.size()) * RapportMax));
    int code = Z_OK;
    while (code == Z_OK) {
        if (zs.avail_out == 0) {
            if (texte.size() >= capacite)
                break;
            const qsizetype ecrit = qsizetype(zs.total_out);
            texte.reserve(qsizetype(taille) + place);
            texte.resize(qsizetype(taille));
            zs.next_out = reinterpret_cast<Bytef *>(texte.data() + ecrit);
            zs.avail_out = uInt(texte.size() - ecrit);
            taille = std::min(capacite, 2 * taille);
        }
        code = inflate(&zs, Z_NO_FLUSH);
    }
    const qint64 produit = qint64(zs.total_out);
    inflateEnd(&zs);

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

bool FichierCompresse::commenceCommeBase(QByteArrayView debut, qint64 taille)
{
    // The smallest stream: its header, one empty block and its checksum.
    constexpr qsizetype FluxMin = 2 + 2 + 4;
    if (debut.size() < TailleLongueur + FluxMin || taille > tailleConteneurMaximale())
        return false;
    const qint64 longueur = qFromLittleEndian<qint32>(debut.data());
    if (longueur < 0 || longueur > TailleMaximale)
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

std::optional<QByteArray> FichierCompresse::lire(const QString &chemin, QString *erreur, qsizetype place)
{
    const auto conteneur = lireBorne(chemin, tailleConteneurMaximale(), erreur);
    if (!conteneur)
        return std::nullopt;
    return decompresser(*conteneur, erreur, place);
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
