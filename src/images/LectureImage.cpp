#include "LectureImage.h"

#include "images/AppareilImage.h"
#include "images/DecodeurJpeg.h"
#include "images/DecodeurPng.h"
#include "images/ImageEntiere.h"
#include "images/LectureBmp.h"
#include "images/MemoireImages.h"
#include "images/OctetsImage.h"
#include "images/ReductionBoites.h"
#include "images/TableCouleurs.h"
#include "platform/GrandesPages.h"
#include "platform/MemoireRefusee.h"

#include <QDir>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <utility>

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
Erreur tropGrande(const QString &nom, QSize taille)
{
    const QString place = QStringLiteral("%1");
    const QString pixels = LectureImage::textePixels(taille);
    return {Erreur::Cause::TropGrand, QStringLiteral("L'image %1 est trop grande (%2).").arg(place, pixels),
            QStringLiteral("The picture %1 is too large (%2).").arg(place, pixels), QDir::toNativeSeparators(nom)};
}

qint64 pixels(QSize taille)
{
    return qint64(taille.width()) * taille.height();
}

bool possible(QSize taille, qint64 octets)
{
    return taille.width() > 0 && taille.height() > 0 && pixels(taille) <= octets * LectureImage::PixelsParOctetMax;
}

// The most bytes a pixel takes in a file of any format the image library decodes here, whole: a
// text picture's characters and colour lines, an icon's PNG at deflate's worst.
constexpr qint64 OctetsParPixelMax = 64;

// The bytes of a picture of this size; a format its decoder does not tell counts four a pixel.
qint64 octetsImage(QSize taille, QImage::Format format)
{
    const qint64 bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return (taille.width() * bits + 31) / 32 * 4 * taille.height();
}

// The picture is turned as its own decoder reads its orientation, as a JPEG is (see jpeg()).
void ouvrir(QImageReader &lecteur, QIODevice &appareil)
{
    lecteur.setDevice(&appareil);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(true);
}

// The device's pieces the decoder was refused memory for: refused memory, which a failed read of
// the decoder's would otherwise pass for damage.
void exigerPieces(const AppareilImage &appareil)
{
    if (appareil.memoireRefusee())
        throw std::bad_alloc();
}

// The memory of a picture about to be decoded, asked for in large pages. A format its decoder does
// not tell is left to the decoder, which takes the memory itself.
QImage imagePrise(QSize taille, QImage::Format format)
{
    if (format == QImage::Format_Invalid)
        return {};
    QImage image = exigerImage(QImage(taille, format));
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
Resultat<LectureImage::ImageLue> bitmap(OctetsImage &octets, const LectureBmp::Entete &bmp, const QString &nom,
                                        const LectureImage::TailleVoulue &voulue)
{
    const std::optional<QSize> cible = tailleCible(bmp.taille, false, voulue);
    if (!cible)
        return tropGrande(nom, bmp.taille);
    QImage image = MemoireImages::prendre(*cible, QImage::Format_RGB32);
    if (image.isNull())
        return illisible(nom);
    const bool lue = *cible == bmp.taille
        ? LectureBmp::decoder(octets, bmp, image.bits(), image.bytesPerLine())
        : LectureBmp::reduire(octets, bmp, *cible, image.bits(), image.bytesPerLine());
    if (!lue)
        return illisible(nom);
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

// A picture decoded at another size than wanted, made that size.
QImage reduite(const QImage &image, QSize taille)
{
    return image.size() == taille ? image : ReductionBoites::reduire(image, taille);
}

// A picture that stands for itself, no larger than the caller wants it.
LectureImage::ImageLue pourElleMeme(const QImage &image, const LectureImage::TailleVoulue &voulue)
{
    const QSize taille = image.size();
    const QSize souhaitee = voulue ? voulue(taille) : taille;
    const bool plusPetite = !souhaitee.isEmpty() && souhaitee.boundedTo(taille) == souhaitee;
    return {reduite(image, plusPetite ? souhaitee : taille), taille};
}

// A decoder's own refusal of memory, which it says no more of than of damage.
template <typename Decodeur>
void exigerDecodeur(const Decodeur &decodeur)
{
    if (decodeur.memoireRefusee())
        throw std::bad_alloc();
}

// The picture turned as noted: mirrored first, then turned a quarter clockwise, as the image
// library turns it.
QImage tournee(const QImage &image, QImageIOHandler::Transformations sens)
{
    using T = QImageIOHandler::Transformation;
    QImage resultat = image.mirrored(sens.testFlag(T::TransformationMirror), sens.testFlag(T::TransformationFlip));
    if (sens.testFlag(T::TransformationRotate90))
        resultat = resultat.transformed(QTransform().rotate(90));
    return resultat;
}

// A JPEG, decoded by its library reduced in its DCT, taken only when every row came from the
// file's data.
Resultat<LectureImage::ImageLue> jpeg(OctetsImage &octets, const QString &nom, const LectureImage::TailleVoulue &voulue)
{
    DecodeurJpeg decodeur(octets);
    const bool lu = decodeur.lireEntete();
    exigerDecodeur(decodeur);
    const QSize annoncee = decodeur.entete().taille;
    const bool horsLimite = decodeur.refus() == DecodeurJpeg::Refus::HorsLimite;
    if (!lu && !horsLimite)
        return illisible(nom);
    if (!possible(annoncee, octets.taille()))
        return endommagee(nom);
    if (horsLimite)
        return tropGrande(nom, annoncee);
    // The decoder's own account of the photo's first Exif segment: the bytes are read once.
    const QImageIOHandler::Transformations sens = decodeur.sens();
    const bool quart = sens.testFlag(QImageIOHandler::TransformationRotate90);
    const std::optional<QSize> cible = tailleCible(annoncee, quart, voulue);
    if (!cible)
        return tropGrande(nom, annoncee);
    const QSize decodee = decodeur.tailleDecodee(*cible);
    const QImage::Format format = decodeur.format();
    exigerDecodeur(decodeur);
    if (decodee.isEmpty() || format == QImage::Format_Invalid)
        return illisible(nom);
    if (octetsImage(decodee, format) + decodeur.memoireInterne() > LectureImage::OctetsEntiersMax)
        return tropGrande(nom, annoncee);
    QImage image = imagePrise(decodee, format);
    const DecodeurJpeg::Issue issue = decodeur.decoder(image);
    exigerDecodeur(decodeur);
    if (issue != DecodeurJpeg::Issue::Entiere)
        return illisible(nom);
    // Made the size wanted as the image library makes it, smoothly.
    if (image.size() != *cible)
        image = exigerImage(image.scaled(*cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    image = tournee(image, sens);
    return LectureImage::ImageLue{std::move(image), quart ? annoncee.transposed() : annoncee};
}

// A PNG, decoded whole by its library in its own format, taken only when every row came from the
// file's image data, then reduced.
Resultat<LectureImage::ImageLue> png(OctetsImage &octets, const QString &nom, const LectureImage::TailleVoulue &voulue)
{
    DecodeurPng decodeur(octets);
    const bool lu = decodeur.lireEntete();
    exigerDecodeur(decodeur);
    if (!lu)
        return illisible(nom);
    const QSize annoncee = decodeur.taille();
    if (!possible(annoncee, octets.taille()))
        return endommagee(nom);
    const auto cote = [](int n) { return quint32(n) > DecodeurPng::CoteMax; };
    if (cote(annoncee.width()) || cote(annoncee.height()))
        return tropGrande(nom, annoncee);
    const std::optional<QSize> cible = tailleCible(annoncee, false, voulue);
    const QImage::Format format = decodeur.format();
    if (!cible || octetsImage(annoncee, format) > LectureImage::OctetsEntiersMax)
        return tropGrande(nom, annoncee);
    QImage image = imagePrise(annoncee, format);
    const bool entiere = decodeur.decoder(image);
    exigerDecodeur(decodeur);
    if (!entiere)
        return illisible(nom);
    TableCouleurs::completer(image);
    return LectureImage::ImageLue{reduite(image, *cible), annoncee};
}

// Any other format, decoded by the image library through a device that gives it the picture's
// bytes only (AppareilImage).
Resultat<LectureImage::ImageLue> parLaBibliotheque(OctetsImage &octets, const QString &nom,
                                                   const LectureImage::TailleVoulue &voulue)
{
    exigerMemoireQt();
    AppareilImage appareil(octets);
    QImageReader lecteur;
    ouvrir(lecteur, appareil);
    const bool lisible = lecteur.canRead();
    exigerPieces(appareil);
    if (!lisible)
        return illisible(nom);
    // A size beyond what the bytes can give is damage, which a sheet holding the picture is
    // refused for; bytes that stop before the picture's end, where the picture is cut short, are
    // not.
    const QSize annoncee = lecteur.size();
    exigerPieces(appareil);
    if (annoncee.isValid() && !possible(annoncee, octets.taille()))
        return endommagee(nom);
    if (!ImageEntiere::entiere(octets, lecteur.format()))
        return illisible(nom);
    QImage image;
    QImage::Format format = QImage::Format_Invalid;
    QSize montree;
    QSize demandee; // as shown
    qint64 permis = appareil.permisEntete();
    if (annoncee.isValid()) {
        const bool quart = lecteur.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const std::optional<QSize> cible = tailleCible(annoncee, quart, voulue);
        if (!cible)
            return tropGrande(nom, annoncee);
        // The picture is filled whole in its own format (a scanned page: one bit a pixel), reduced
        // here once decoded, into memory taken here for this reading alone: the image library's
        // limit, which holds for the whole program, is asked only of memory a decoder takes itself
        // (a GIF's).
        format = lecteur.imageFormat();
        if (octetsImage(annoncee, format) > LectureImage::OctetsEntiersMax)
            return tropGrande(nom, annoncee);
        image = imagePrise(annoncee, format);
        // A bitmap compressed by runs that jumps over pixels, or ends early, leaves them as it
        // finds them, which must be zero, never what the memory held before (another picture, or
        // anything of the program's, which a sheet saved with it would keep).
        image.fill(0);
        montree = quart ? annoncee.transposed() : annoncee;
        demandee = quart ? cible->transposed() : *cible;
        permis += pixels(annoncee) * OctetsParPixelMax;
    }
    // Cut short, the picture is not taken: its decoder would report the part it missed as read.
    appareil.decodage(permis);
    exigerMemoireQt();
    const bool lue = lecteur.read(&image);
    exigerPieces(appareil);
    if (!lue) {
        // A decoder says no more of memory refused than of damage: a picture whose header it read
        // and whose memory the system refuses now was refused for memory, said so by the
        // exception every other refusal throws.
        if (annoncee.isValid())
            exigerMemoire(octetsImage(annoncee, format));
        return illisible(nom);
    }
    if (!appareil.entiere())
        return illisible(nom);
    TableCouleurs::completer(image);
    // Decoded whole at the size announced, which the caps let through: reduced here.
    if (!image.isNull() && image.size() == montree && montree != demandee)
        image = reduite(image, demandee);
    Resultat<QImage> verifie = verifiee(std::move(image), octets.taille(), nom);
    if (!verifie.ok())
        return verifie.erreur;
    if (verifie.valeur->size() == demandee)
        return LectureImage::ImageLue{std::move(*verifie.valeur), montree};
    // The decoder gave another picture than its header announced (a GIF on a screen 16,384 pixels
    // wide or more is announced at its first frame's width, and decoded at the screen's), or the
    // header announced none: what it gave is the picture, which the photo must not stand for at
    // other proportions, nor be kept whole.
    return pourElleMeme(*verifie.valeur, voulue);
}

bool commeJpeg(QByteArrayView debut)
{
    return debut.startsWith(QByteArrayView("\xFF\xD8", 2));
}

bool commePng(QByteArrayView debut)
{
    return debut.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8));
}

// An icon or a cursor whose picture the image library reads, its first, is a PNG: where its bytes
// are in the file, as the icon's directory says.
std::optional<std::pair<qint64, qint64>> pngDeLIcone(OctetsImage &octets)
{
    QByteArray tampon;
    const QByteArray repertoire = octets.lire(0, 6 + 16, tampon).toByteArray();
    const bool icone = repertoire.size() == 6 + 16
        && (repertoire.startsWith(QByteArrayView("\0\0\1\0", 4))
            || repertoire.startsWith(QByteArrayView("\0\0\2\0", 4)));
    if (!icone || qFromLittleEndian<quint16>(repertoire.constData() + 4) == 0)
        return std::nullopt;
    const qint64 longueur = qFromLittleEndian<quint32>(repertoire.constData() + 6 + 8);
    const qint64 debut = qFromLittleEndian<quint32>(repertoire.constData() + 6 + 12);
    if (!commePng(octets.lire(debut, 8, tampon)))
        return std::nullopt;
    return std::make_pair(debut, longueur);
}

Resultat<LectureImage::ImageLue> lire(OctetsImage &octets, const QString &nom, const LectureImage::TailleVoulue &voulue)
{
    QByteArray tampon;
    const QByteArray debut = octets.lire(0, LectureBmp::Entetes, tampon).toByteArray();
    if (const std::optional<LectureBmp::Entete> bmp = LectureBmp::entete(debut, octets.taille()))
        return bitmap(octets, *bmp, nom, voulue);
    if (commeJpeg(debut))
        return jpeg(octets, nom, voulue);
    if (commePng(debut))
        return png(octets, nom, voulue);
    // The PNG an icon holds is read by the PNG library too, within the bytes the icon gives it.
    if (const std::optional<std::pair<qint64, qint64>> partie = pngDeLIcone(octets)) {
        octets.restreindre(partie->first, partie->second);
        return png(octets, nom, voulue);
    }
    return parLaBibliotheque(octets, nom, voulue);
}

Resultat<LectureImage::ImageLue> lireFichier(const QString &chemin, const LectureImage::TailleVoulue &voulue)
{
    Resultat<OctetsImage> octets = OctetsImage::ouvrir(chemin);
    if (!octets.ok())
        return illisible(chemin);
    return lire(*octets.valeur, chemin, voulue);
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
    if (const std::optional<LectureBmp::Entete> bmp = LectureBmp::entete(octets, octets.size()))
        return bmp->taille;
    OctetsImage source(octets);
    if (commeJpeg(octets)) {
        DecodeurJpeg decodeur(source);
        const bool lu = decodeur.lireEntete();
        exigerDecodeur(decodeur);
        return lu || decodeur.refus() == DecodeurJpeg::Refus::HorsLimite ? decodeur.entete().taille : QSize();
    }
    if (commePng(octets)) {
        // The header's size stands where a later chunk is refused.
        DecodeurPng decodeur(source);
        decodeur.lireEntete();
        exigerDecodeur(decodeur);
        return decodeur.taille();
    }
    exigerMemoireQt();
    AppareilImage appareil(source);
    QImageReader lecteur;
    ouvrir(lecteur, appareil);
    const QSize taille = lecteur.size();
    exigerPieces(appareil);
    return taille;
}

Resultat<QImage> depuisOctets(QByteArrayView octets, const QString &nom)
{
    OctetsImage source(octets);
    return image(lire(source, nom, {}));
}

Resultat<QImage> depuisFichier(const QString &chemin)
{
    return image(lireFichier(chemin, {}));
}

Resultat<ImageLue> depuisOctetsReduite(QByteArrayView octets, const QString &nom, const TailleVoulue &voulue)
{
    OctetsImage source(octets);
    return lire(source, nom, voulue);
}

Resultat<ImageLue> depuisFichierReduite(const QString &chemin, const TailleVoulue &voulue)
{
    return lireFichier(chemin, voulue);
}

} // namespace LectureImage
