#include "LectureImage.h"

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

// A band of a plain bitmap, decoded on a thread of its own, is about a tenth of a millisecond's
// work: smaller ones would cost more in handing them out than they save.
constexpr qint64 PixelsParBande = 100000;
constexpr int BandesMax = 8;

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

Decodage::Decodage(QByteArrayView octets, const QString &nom, bool orientationExif)
    : m_octets(octets)
    , m_nom(nom)
    , m_orientationExif(orientationExif)
    , m_bmp(LectureBmp::entete(octets))
{
    if (m_bmp) {
        // Three bytes a pixel: a plain bitmap whose rows are there can give its size, which
        // only the cap may refuse.
        if (!tailleAdmise(m_bmp->taille))
            m_refus = tropGrande(nom, m_bmp->taille);
        else
            m_image = MemoireImages::prendre(m_bmp->taille, QImage::Format_RGB32);
        if (!m_image.isNull()) {
            m_pixels = m_image.bits();
            m_parties = std::clamp(int(pixels(m_bmp->taille) / PixelsParBande), 1, BandesMax);
        }
        return;
    }
    QBuffer tampon;
    QImageReader lecteur;
    ouvrir(tampon, lecteur, octets, orientationExif);
    if (!lecteur.canRead() || (lecteur.format() == "jpeg" && !jpegEntier(octets))) {
        m_refus = illisible(nom);
        return;
    }
    const QSize annoncee = lecteur.size();
    if (!annoncee.isValid())
        return;
    const std::optional<QSize> decodee = tailleDecodee(annoncee, lecteur.supportsOption(QImageIOHandler::ScaledSize));
    if (!possible(annoncee, octets.size()))
        m_refus = endommagee(nom);
    else if (!decodee)
        m_refus = tropGrande(nom, annoncee);
    else {
        if (*decodee != annoncee)
            m_tailleDecodee = *decodee;
        // Filled in place by a decoder of that format. A picture beyond the decoder's limit is left
        // to the decoder, which refuses it: memory taken beforehand would get around the limit.
        QImage image = imagePrise(*decodee, lecteur.imageFormat());
        if (image.sizeInBytes() <= qsizetype(LimiteDecodeurMio) << 20)
            m_image = std::move(image);
    }
}

void Decodage::decoderPartie(int partie)
{
    if (m_refus)
        return;
    if (m_bmp) {
        if (m_pixels) {
            const int hauteur = m_bmp->taille.height();
            LectureBmp::decoderLignes(m_octets, *m_bmp, m_pixels, m_image.bytesPerLine(),
                                      int(qint64(hauteur) * partie / m_parties),
                                      int(qint64(hauteur) * (partie + 1) / m_parties));
        }
        return;
    }
    QBuffer tampon;
    QImageReader lecteur;
    ouvrir(tampon, lecteur, m_octets, m_orientationExif);
    if (m_tailleDecodee.isValid())
        lecteur.setScaledSize(m_tailleDecodee);
    QImage image = std::move(m_image);
    if (!lecteur.read(&image) || image.isNull())
        m_lue = illisible(m_nom);
    else if (!possible(image.size(), m_octets.size()))
        m_lue = endommagee(m_nom);
    else if (!tailleAdmise(image.size()))
        m_lue = tropGrande(m_nom, image.size());
    else
        m_lue = std::move(image);
}

Resultat<QImage> Decodage::resultat()
{
    if (m_refus)
        return *m_refus;
    if (!m_bmp)
        return std::move(*m_lue);
    if (m_image.isNull())
        return illisible(m_nom);
    m_image.setDotsPerMeterX(m_bmp->pointsParMetreX);
    m_image.setDotsPerMeterY(m_bmp->pointsParMetreY);
    return std::move(m_image);
}

Resultat<QImage> Decodage::decoder()
{
    for (int partie = 0; partie < m_parties; ++partie)
        decoderPartie(partie);
    return resultat();
}

Resultat<QImage> depuisOctets(QByteArrayView octets, const QString &nom, bool orientationExif)
{
    return Decodage(octets, nom, orientationExif).decoder();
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
