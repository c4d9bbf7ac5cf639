#include "FichierCompresse.h"

#include "platform/Chemins.h"
#include "platform/EcritureAtomique.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace {

constexpr qsizetype TailleLongueur = 4;

// Deflate cannot expand one byte of stream into more than this many bytes of text, so a length
// field beyond it cannot be true whatever the stream holds.
constexpr qint64 RapportMaximal = 1032;

// The largest container the cap allows: the text barely compressed, plus zlib's framing.
const qint64 TailleConteneurMaximale = qint64(compressBound(uLong(FichierCompresse::TailleMaximale))) + TailleLongueur;

bool echec(QString *erreur, const QString &raison)
{
    if (erreur)
        *erreur = raison;
    return false;
}

// The whole file, refused when missing, empty or above the given size.
std::optional<QByteArray> lireBorne(const QString &chemin, qint64 tailleMaximale, QString *erreur)
{
    QFile fichier(cheminNatif(chemin));
    if (!fichier.exists()) {
        echec(erreur, QStringLiteral("file not found"));
        return std::nullopt;
    }
    if (!fichier.open(QIODevice::ReadOnly)) {
        echec(erreur, fichier.errorString());
        return std::nullopt;
    }
    const qint64 taille = fichier.size();
    if (taille == 0) {
        echec(erreur, QStringLiteral("empty file"));
        return std::nullopt;
    }
    if (taille > tailleMaximale) {
        echec(erreur, QStringLiteral("file too large"));
        return std::nullopt;
    }
    QByteArray octets = fichier.readAll();
    if (octets.size() != taille || fichier.error() != QFileDevice::NoError) {
        echec(erreur, fichier.errorString());
        return std::nullopt;
    }
    return octets;
}

} // namespace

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
    if (conteneur.size() > TailleConteneurMaximale)
        return refus("container too large");
    const qint64 longueur = qFromLittleEndian<qint32>(conteneur.data());
    const QByteArrayView flux = conteneur.sliced(TailleLongueur);
    if (longueur < 0)
        return refus("negative length");
    if (longueur > TailleMaximale)
        return refus("length above the limit");
    if (longueur > flux.size() * RapportMaximal)
        return refus("length larger than the stream can hold");

    // One byte more than announced, so that a stream longer than its length shows itself.
    QByteArray texte;
    texte.reserve(qsizetype(longueur) + 1 + place);
    texte.resize(qsizetype(longueur) + 1);
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return refus("cannot start inflation");
    zs.next_in = const_cast<Bytef *>(reinterpret_cast<const Bytef *>(flux.data()));
    zs.avail_in = uInt(flux.size());
    zs.next_out = reinterpret_cast<Bytef *>(texte.data());
    zs.avail_out = uInt(texte.size());
    const int code = inflate(&zs, Z_FINISH);
    const uLong produit = zs.total_out;
    const uInt sortieRestante = zs.avail_out;
    inflateEnd(&zs);

    if (code == Z_STREAM_END) {
        if (qint64(produit) != longueur)
            return refus("stream shorter than its length");
        texte.truncate(qsizetype(longueur));
        return texte;
    }
    if (code == Z_BUF_ERROR)
        return refus(sortieRestante == 0 ? "stream longer than its length" : "truncated stream");
    return refus("damaged stream");
}

std::optional<QByteArray> FichierCompresse::lire(const QString &chemin, QString *erreur, qsizetype place)
{
    const auto conteneur = lireBorne(chemin, TailleConteneurMaximale, erreur);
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
