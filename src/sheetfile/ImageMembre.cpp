#include "ImageMembre.h"

#include "platform/Chemins.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

QImage lire(QImageReader &lecteur)
{
    lecteur.setDecideFormatFromContent(true);
    return lecteur.read();
}

} // namespace

namespace ImageMembre {

QImage surBlanc(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage fond(image.size(), QImage::Format_RGB32);
    fond.setDotsPerMeterX(image.dotsPerMeterX());
    fond.setDotsPerMeterY(image.dotsPerMeterY());
    fond.fill(Qt::white);
    QPainter peintre(&fond);
    peintre.drawImage(0, 0, image);
    return fond;
}

QByteArray versBmp(const QImage &image)
{
    if (image.isNull())
        return {};
    // A 24-bit BMP: the file and picture headers, then rows padded to four bytes. A sheet's photo
    // is megabytes: the buffer is made at its final size once.
    constexpr qsizetype Entetes = 14 + 40;
    const qsizetype ligne = (qsizetype(image.width()) * 3 + 3) / 4 * 4;
    QByteArray octets;
    octets.reserve(Entetes + ligne * image.height());
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!surBlanc(image).save(&tampon, "BMP"))
        return {};
    return octets;
}

QImage depuisOctets(QByteArrayView octets)
{
    // Megabytes of picture are read where they are, not copied.
    QBuffer tampon;
    tampon.setData(QByteArray::fromRawData(octets.data(), octets.size()));
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    return lire(lecteur);
}

QImage depuisFichier(const QString &chemin)
{
    QImageReader lecteur(cheminNatif(chemin));
    return lire(lecteur);
}

} // namespace ImageMembre
