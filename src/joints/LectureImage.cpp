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
    return {Erreur::Cause::TropGrand, QStringLiteral("L'image %1 est trop grande (%2).").arg(place, tailleFr),
            QStringLiteral("The picture %1 is too large (%2).").arg(place, tailleEn), QDir::toNativeSeparators(nom)};
}

Erreur tropGrande(const QString &nom, QSize taille)
{
    const QString pixels = LectureImage::textePixels(taille);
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

// The bytes of a picture of this size; a format its decoder does not tell counts four a pixel.
qint64 octetsImage(QSize taille, QImage::Format format)
{
    const qint64 bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return (taille.width() * bits + 31) / 32 * 4 * taille.height();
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

// The bytes are read where they are, not copied.
void ouvrir(QBuffer &tampon, QImageReader &lecteur, QByteArrayView octets, bool orientationExif)
{
    tampon.setData(QByteArray::fromRawData(octets.data(), octets.size()));
    tampon.open(QIODevice::ReadOnly);
    lecteur.setDevice(&tampon);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(orientationExif);
}

// The memory of a picture about to be decoded, asked for in large pages.
QImage imagePrise(QSize taille, QImage::Format format)
{
    QImage image(taille, format);
    if (!image.isNull())
        conseillerGrandesPages(image.bits(), image.sizeInBytes());
    return image;
}

// The size a picture is decoded at: tailleDecodee's, or less where the caller wants less. `quart`:
// the picture is shown turned a quarter, which the caller's size is for.
std::optional<QSize> tailleCible(QSize annoncee, bool quart, const LectureImage::TailleVoulue &voulue)
{
    const std::optional<QSize> decodee = LectureImage::tailleDecodee(annoncee);
    if (!decodee || !voulue)
        return decodee;
    QSize souhaitee = voulue(quart ? annoncee.transposed() : annoncee);
    if (quart)
        souhaitee.transpose();
    if (souhaitee.isEmpty() || souhaitee.width() > decodee->width() || souhaitee.height() > decodee->height())
        return decodee;
    return souhaitee;
}

// A plain bitmap whose rows are there gives its size, which only the cap may refuse; it is decoded
// in one pass into the memory of pictures let go, reduced from its rows where it is larger than
// wanted.
Resultat<LectureImage::ImageLue> bitmap(QByteArrayView octets, const LectureBmp::Entete &bmp, const QString &nom,
                                        const LectureImage::TailleVoulue &voulue)
{
    const std::optional<QSize> cible = tailleCible(bmp.taille, false, voulue);
    if (!cible)
        return tropGrande(nom, bmp.taille);
    QImage image = MemoireImages::prendre(*cible, QImage::Format_RGB32);
    if (image.isNull())
        return illisible(nom);
    if (*cible == bmp.taille)
        LectureBmp::decoderLignes(octets, bmp, image.bits(), image.bytesPerLine(), 0, bmp.taille.height());
    else
        LectureBmp::reduire(octets, bmp, *cible, image.bits(), image.bytesPerLine());
    image.setDotsPerMeterX(bmp.pointsParMetreX);
    image.setDotsPerMeterY(bmp.pointsParMetreY);
    return LectureImage::ImageLue{image, bmp.taille};
}

// What the decoder gave: refused when it gave nothing, more than the bytes can give, or more than
// the program holds (a picture whose header told no size).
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

// A picture that stands for itself, no larger than the caller wants it.
LectureImage::ImageLue pourElleMeme(QImage image, const LectureImage::TailleVoulue &voulue)
{
    const QSize taille = image.size();
    const QSize souhaitee = voulue ? voulue(taille) : taille;
    if (!souhaitee.isEmpty() && souhaitee != taille && souhaitee.boundedTo(taille) == souhaitee)
        image = image.scaled(souhaitee, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {std::move(image), taille};
}

Resultat<LectureImage::ImageLue> lire(QByteArrayView octets, const QString &nom, bool orientationExif,
                                      const LectureImage::TailleVoulue &voulue)
{
    if (const std::optional<LectureBmp::Entete> bmp = LectureBmp::entete(octets))
        return bitmap(octets, *bmp, nom, voulue);
    QBuffer tampon;
    QImageReader lecteur;
    ouvrir(tampon, lecteur, octets, orientationExif);
    const bool jpeg = lecteur.format() == "jpeg";
    if (!lecteur.canRead() || (jpeg && !jpegEntier(octets)))
        return illisible(nom);
    QImage image;
    QSize montree;
    QSize demandee; // as shown
    const QSize annoncee = lecteur.size();
    if (annoncee.isValid()) {
        if (!possible(annoncee, octets.size()))
            return endommagee(nom);
        const bool quart =
            orientationExif && lecteur.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const std::optional<QSize> cible = tailleCible(annoncee, quart, voulue);
        if (!cible)
            return tropGrande(nom, annoncee);
        // The JPEG decoder reduces as it reads; the others fill the whole picture before it is
        // reduced, into memory taken here for this reading alone: the image library's limit, which
        // holds for the whole program, is asked only of memory a decoder takes itself (a GIF's).
        const QImage::Format format = lecteur.imageFormat();
        const QSize remplie = jpeg ? *cible : annoncee;
        if (octetsImage(remplie, format) > LectureImage::OctetsEntiersMax)
            return tropGrande(nom, annoncee);
        if (*cible != annoncee)
            lecteur.setScaledSize(*cible);
        image = imagePrise(remplie, format);
        // Only the JPEG decoder writes every pixel: a bitmap compressed by runs that ends early
        // leaves the rest as it finds it, which must be zero, never what the memory held before
        // (another picture, or anything of the program's, which a sheet saved with it would keep).
        if (!jpeg)
            image.fill(0);
        montree = quart ? annoncee.transposed() : annoncee;
        demandee = quart ? cible->transposed() : *cible;
    }
    if (!lecteur.read(&image))
        return illisible(nom);
    Resultat<QImage> lue = verifiee(std::move(image), octets.size(), nom);
    if (!lue.ok())
        return lue.erreur;
    if (lue.valeur->size() == demandee)
        return LectureImage::ImageLue{std::move(*lue.valeur), montree};
    // The decoder gave another picture than its header announced (a GIF on a screen 16,384 pixels
    // wide or more is announced at its first frame's width, and decoded at the screen's), or the
    // header announced none: what it gave is the picture, which the photo must not stand for at
    // other proportions, nor be kept whole.
    return pourElleMeme(std::move(*lue.valeur), voulue);
}

Resultat<QByteArray> octetsDuFichier(const QString &chemin)
{
    Resultat<QByteArray> octets = lireFichier(chemin, LectureImage::OctetsMax);
    if (octets.ok())
        return octets;
    return octets.erreur.cause() == Erreur::Cause::FichierEndommage
        ? tropGrande(chemin, QStringLiteral("plus de %1 Mo").arg(LectureImage::OctetsMax >> 20),
                     QStringLiteral("over %1 MB").arg(LectureImage::OctetsMax >> 20))
        : illisible(chemin);
}

Resultat<QImage> image(Resultat<LectureImage::ImageLue> lue)
{
    if (!lue.ok())
        return lue.erreur;
    return std::move(lue.valeur->image);
}

} // namespace

namespace LectureImage {

bool tailleAdmise(QSize taille)
{
    return taille.width() > 0 && taille.height() > 0 && pixels(taille) <= PixelsMax;
}

std::optional<QSize> tailleDecodee(QSize annoncee)
{
    if (pixels(annoncee) > PixelsAnnoncesMax)
        return std::nullopt;
    // Rounded down: a decoder that reduces by a half, a quarter or an eighth then does so exactly,
    // and a pixel it gives beyond the size asked is scaled away.
    const auto reduite = [annoncee](int diviseur) {
        return QSize(annoncee.width() / diviseur, annoncee.height() / diviseur);
    };
    int diviseur = 1;
    while (diviseur < 8) {
        const QSize suivante = reduite(2 * diviseur);
        const bool utile = suivante.width() >= TailleUtile.width() && suivante.height() >= TailleUtile.height();
        if (!utile && pixels(reduite(diviseur)) <= PixelsMax)
            break;
        diviseur *= 2;
    }
    return reduite(diviseur);
}

QString textePixels(QSize taille)
{
    return QStringLiteral("%1 × %2 pixels").arg(QString::number(taille.width()), QString::number(taille.height()));
}

QSize tailleAnnoncee(QByteArrayView octets)
{
    if (const std::optional<LectureBmp::Entete> bmp = LectureBmp::entete(octets))
        return bmp->taille;
    QBuffer tampon;
    QImageReader lecteur;
    ouvrir(tampon, lecteur, octets, false);
    return lecteur.size();
}

Resultat<QImage> depuisOctets(QByteArrayView octets, const QString &nom, bool orientationExif)
{
    return image(lire(octets, nom, orientationExif, {}));
}

Resultat<QImage> depuisFichier(const QString &chemin, bool orientationExif)
{
    const Resultat<QByteArray> octets = octetsDuFichier(chemin);
    if (!octets.ok())
        return octets.erreur;
    return depuisOctets(*octets.valeur, chemin, orientationExif);
}

Resultat<ImageLue> depuisOctetsReduite(QByteArrayView octets, const QString &nom, const TailleVoulue &voulue)
{
    return lire(octets, nom, true, voulue);
}

Resultat<ImageLue> depuisFichierReduite(const QString &chemin, const TailleVoulue &voulue)
{
    const Resultat<QByteArray> octets = octetsDuFichier(chemin);
    if (!octets.ok())
        return octets.erreur;
    return depuisOctetsReduite(*octets.valeur, chemin, voulue);
}

} // namespace LectureImage
