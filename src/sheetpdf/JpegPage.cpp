#include "JpegPage.h"

#include "sheetfile/ImageMembre.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray jpegPage(const QImage &image)
{
    if (image.isNull())
        return {};
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setQuality(100);
    return ecrivain.write(ImageMembre::surBlanc(image)) ? octets : QByteArray();
}
