#include "LectureImage.h"

#include "joints/MemoireImages.h"
#include "platform/GrandesPages.h"
#include "platform/LectureFichier.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

#include <algorithm>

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
        if (!m_image.isNull()) {
            m_pixels = m_image.bits();
            m_parties =
                std::clamp(int(qint64(m_bmp->taille.width()) * m_bmp->taille.height() / PixelsParBande), 1, BandesMax);
        }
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
    QImage image = std::move(m_image);
    if (!lecteur.read(&image) || image.isNull())
        m_lue = illisible(m_nom);
    else if (!possible(image.size(), m_octets.size()))
        m_lue = tropGrande(m_nom);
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
        return octets.erreur.cause() == Erreur::Cause::FichierEndommage ? tropGrande(chemin) : illisible(chemin);
    return depuisOctets(*octets.valeur, chemin, orientationExif);
}

} // namespace LectureImage
