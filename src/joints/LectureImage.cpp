#include "LectureImage.h"

#include "joints/MemoireImages.h"
#include "platform/GrandesPages.h"
#include "platform/LectureFichier.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace {

Erreur illisible(const QString &nom)
{
    return {Erreur::Cause::FichierIllisible, QStringLiteral("L'image %1 ne peut pas être lue."),
            QStringLiteral("The picture %1 cannot be read."), QDir::toNativeSeparators(nom)};
}

Erreur tropGrande(const QString &nom)
{
    return {Erreur::Cause::FichierEndommage, QStringLiteral("L'image %1 est endommagée ou trop grande."),
            QStringLiteral("The picture %1 is damaged or too large."), QDir::toNativeSeparators(nom)};
}

bool possible(QSize taille, qint64 octets)
{
    const qint64 pixels = qint64(taille.width()) * taille.height();
    return LectureImage::tailleAdmise(taille) && pixels <= octets * LectureImage::PixelsParOctetMax;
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

} // namespace

namespace LectureImage {

bool tailleAdmise(QSize taille)
{
    return taille.width() > 0 && taille.height() > 0 && qint64(taille.width()) * taille.height() <= PixelsMax;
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
            m_refus = tropGrande(nom);
        else
            m_image = MemoireImages::prendre(m_bmp->taille, QImage::Format_RGB32);
        return;
    }
    QBuffer tampon;
    QImageReader lecteur;
    ouvrir(tampon, lecteur, octets, orientationExif);
    if (!lecteur.canRead()) {
        m_refus = illisible(nom);
        return;
    }
    const QSize annoncee = lecteur.size();
    if (annoncee.isValid() && !possible(annoncee, octets.size()))
        m_refus = tropGrande(nom);
    else if (annoncee.isValid()) {
        // Filled in place by a decoder of that format. A picture beyond the decoder's limit is left
        // to the decoder, which refuses it: memory taken beforehand would get around the limit.
        QImage image = imagePrise(annoncee, lecteur.imageFormat());
        if (image.sizeInBytes() <= qsizetype(LimiteDecodeurMio) << 20)
            m_image = std::move(image);
    }
}

Resultat<QImage> Decodage::decoder()
{
    if (m_refus)
        return *m_refus;
    if (m_bmp) {
        if (m_image.isNull())
            return illisible(m_nom);
        LectureBmp::decoder(m_octets, *m_bmp, m_image);
        return std::move(m_image);
    }
    QBuffer tampon;
    QImageReader lecteur;
    ouvrir(tampon, lecteur, m_octets, m_orientationExif);
    QImage image = std::move(m_image);
    if (!lecteur.read(&image) || image.isNull())
        return illisible(m_nom);
    if (!possible(image.size(), m_octets.size()))
        return tropGrande(m_nom);
    return image;
}

Resultat<QImage> depuisOctets(QByteArrayView octets, const QString &nom, bool orientationExif)
{
    return Decodage(octets, nom, orientationExif).decoder();
}

Resultat<QImage> depuisFichier(const QString &chemin, bool orientationExif)
{
    const Resultat<QByteArray> octets = lireFichier(chemin, OctetsMax);
    if (!octets.ok())
        return octets.erreur.cause() == Erreur::Cause::FichierEndommage ? tropGrande(chemin) : illisible(chemin);
    return depuisOctets(*octets.valeur, chemin, orientationExif);
}

} // namespace LectureImage
