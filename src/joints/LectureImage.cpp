#include "LectureImage.h"

#include "joints/LectureBmp.h"
#include "joints/MemoireImages.h"
#include "platform/GrandesPages.h"
#include "platform/LectureFichier.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

#include <algorithm>

namespace {

// Whatever keeps a picture from being read, damage included, says the same to the user.
Erreur nonLue(Erreur::Cause cause, const QString &nom)
{
    return {cause, QStringLiteral("L'image %1 ne peut pas être lue : le fichier est endommagé ou n'est pas une image."),
            QStringLiteral("The picture %1 cannot be read: the file is damaged or is not a picture."),
            QDir::toNativeSeparators(nom)};
}

Erreur illisible(const QString &nom)
{
    return nonLue(Erreur::Cause::FichierIllisible, nom);
}

Erreur endommagee(const QString &nom)
{
    return nonLue(Erreur::Cause::FichierEndommage, nom);
}

// Too large is never said to be damaged: the size is given. The size goes into the text first and
// the name last, as the detail, so that a "%1" the name holds stays as it is.
Erreur tropGrande(const QString &nom, const QString &tailleFr, const QString &tailleEn)
{
    const QString place = QStringLiteral("%1");
    return {Erreur::Cause::FichierIllisible, QStringLiteral("L'image %1 est trop grande (%2).").arg(place, tailleFr),
            QStringLiteral("The picture %1 is too large (%2).").arg(place, tailleEn), QDir::toNativeSeparators(nom)};
}

Erreur tropGrande(const QString &nom, QSize taille)
{
    const QString pixels =
        QStringLiteral("%1 × %2 pixels").arg(QString::number(taille.width()), QString::number(taille.height()));
    return tropGrande(nom, pixels, pixels);
}

qint64 pixels(QSize taille)
{
    return qint64(taille.width()) * taille.height();
}

bool possible(QSize taille, qint64 octets)
{
    return taille.width() > 0 && taille.height() > 0 && pixels(taille) <= octets * LectureImage::PixelsParOctetMax;
}

// A JPEG's compressed data run from its first scan to its end marker, which no byte of the data
// can imitate; a file cut short lacks it. Bytes after the marker (a phone's motion clip) are not
// the picture's.
bool jpegEntier(QByteArrayView o)
{
    const auto octet = [&o](qsizetype p) { return static_cast<unsigned char>(o[p]); };
    qsizetype p = 2;
    while (p + 4 <= o.size() && octet(p) == 0xFF) {
        const int marqueur = octet(p + 1);
        if (marqueur == 0xFF) {
            ++p; // a fill byte
            continue;
        }
        if (marqueur == 0xD9)
            return true;
        const qsizetype suite = p + 2 + octet(p + 2) * 256 + octet(p + 3);
        if (marqueur == 0xDA)
            return o.sliced(std::min(suite, o.size())).indexOf(QByteArrayView("\xFF\xD9")) >= 0;
        p = suite;
    }
    return false;
}

// The decoder's own limit, in MiB, on a picture's decoded bytes: it refuses pictures of 32
// mega-pixels at more than four bytes a pixel, and the sizes of formats whose header gives none.
constexpr int LimiteDecodeurMio = int(LectureImage::PixelsMax * 4 >> 20) + 1;

// The bytes are read where they are, not copied.
void ouvrir(QBuffer &tampon, QImageReader &lecteur, QByteArrayView octets, bool orientationExif)
{
    tampon.setData(QByteArray::fromRawData(octets.data(), octets.size()));
    tampon.open(QIODevice::ReadOnly);
    lecteur.setDevice(&tampon);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(orientationExif);
    lecteur.setAllocationLimit(LimiteDecodeurMio);
}

// The memory of a picture about to be decoded, asked for in large pages.
QImage imagePrise(QSize taille, QImage::Format format)
{
    QImage image(taille, format);
    if (!image.isNull())
        conseillerGrandesPages(image.bits(), image.sizeInBytes());
    return image;
}

// A plain bitmap whose rows are there gives its size, which only the cap may refuse; it is
// decoded in one pass into the memory of pictures let go.
Resultat<QImage> bitmap(QByteArrayView octets, const LectureBmp::Entete &bmp, const QString &nom)
{
    if (!LectureImage::tailleAdmise(bmp.taille))
        return tropGrande(nom, bmp.taille);
    QImage image = MemoireImages::prendre(bmp.taille, QImage::Format_RGB32);
    if (image.isNull())
        return illisible(nom);
    LectureBmp::decoderLignes(octets, bmp, image.bits(), image.bytesPerLine(), 0, bmp.taille.height());
    image.setDotsPerMeterX(bmp.pointsParMetreX);
    image.setDotsPerMeterY(bmp.pointsParMetreY);
    return image;
}

// What the decoder gave: refused when it gave nothing, more than the bytes can give, or more than
// the program holds.
Resultat<QImage> verifiee(QImage image, qint64 octets, const QString &nom)
{
    if (image.isNull())
        return illisible(nom);
    if (!possible(image.size(), octets))
        return endommagee(nom);
    if (!LectureImage::tailleAdmise(image.size()))
        return tropGrande(nom, image.size());
    return image;
}

} // namespace

namespace LectureImage {

bool tailleAdmise(QSize taille)
{
    return taille.width() > 0 && taille.height() > 0 && pixels(taille) <= PixelsMax;
}

std::optional<QSize> tailleDecodee(QSize annoncee, bool reductible)
{
    if (pixels(annoncee) > (reductible ? PixelsAnnoncesMax : PixelsMax))
        return std::nullopt;
    // Rounded down: the decoder then reduces by exactly the divisor, and a pixel it gives beyond
    // the size asked is scaled away.
    const auto reduite = [annoncee](int diviseur) {
        return QSize(annoncee.width() / diviseur, annoncee.height() / diviseur);
    };
    int diviseur = 1;
    while (reductible && diviseur < 8) {
        const QSize suivante = reduite(2 * diviseur);
        const bool utile = suivante.width() >= TailleUtile.width() && suivante.height() >= TailleUtile.height();
        if (!utile && pixels(reduite(diviseur)) <= PixelsMax)
            break;
        diviseur *= 2;
    }
    return reduite(diviseur);
}

Resultat<QImage> depuisOctets(QByteArrayView octets, const QString &nom, bool orientationExif)
{
    if (const std::optional<LectureBmp::Entete> bmp = LectureBmp::entete(octets))
        return bitmap(octets, *bmp, nom);
    QBuffer tampon;
    QImageReader lecteur;
    ouvrir(tampon, lecteur, octets, orientationExif);
    if (!lecteur.canRead() || (lecteur.format() == "jpeg" && !jpegEntier(octets)))
        return illisible(nom);
    QImage image;
    const QSize annoncee = lecteur.size();
    if (annoncee.isValid()) {
        const std::optional<QSize> decodee =
            tailleDecodee(annoncee, lecteur.supportsOption(QImageIOHandler::ScaledSize));
        if (!possible(annoncee, octets.size()))
            return endommagee(nom);
        if (!decodee)
            return tropGrande(nom, annoncee);
        if (*decodee != annoncee)
            lecteur.setScaledSize(*decodee);
        // Filled in place by a decoder of that format. A picture beyond the decoder's limit is left
        // to the decoder, which refuses it: memory taken beforehand would get around the limit.
        QImage prise = imagePrise(*decodee, lecteur.imageFormat());
        if (prise.sizeInBytes() <= qsizetype(LimiteDecodeurMio) << 20)
            image = std::move(prise);
    }
    if (!lecteur.read(&image))
        return illisible(nom);
    return verifiee(std::move(image), octets.size(), nom);
}

Resultat<QImage> depuisFichier(const QString &chemin, bool orientationExif)
{
    const Resultat<QByteArray> octets = lireFichier(chemin, OctetsMax);
    if (!octets.ok())
        return octets.erreur.cause() == Erreur::Cause::FichierEndommage
            ? tropGrande(chemin, QStringLiteral("plus de %1 Mo").arg(OctetsMax >> 20),
                         QStringLiteral("over %1 MB").arg(OctetsMax >> 20))
            : illisible(chemin);
    return depuisOctets(*octets.valeur, chemin, orientationExif);
}

} // namespace LectureImage
