#include "ImageMembre.h"

#include "joints/LectureImage.h"
#include "platform/GrandesPages.h"

#include <QBuffer>
#include <QPainter>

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
    conseillerGrandesPages(octets.data(), octets.capacity());
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!surBlanc(image).save(&tampon, "BMP"))
        return {};
    return octets;
}

QImage depuisFichier(const QString &chemin)
{
    return LectureImage::depuisFichier(chemin).valeur.value_or(QImage());
}

} // namespace ImageMembre
