#include "JpegPage.h"

#include "platform/MemoireRefusee.h"
#include "sheetfile/ImageMembre.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray jpegPage(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage pixels = ImageMembre::surBlanc(image);
    exigerMemoireQt();
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setQuality(100);
    if (ecrivain.write(pixels))
        return octets;
    // An encoder refused its memory says no more than one refusing the picture: the page must not
    // lose a picture the sheet holds for want of memory.
    exigerMemoire(pixels.sizeInBytes());
    return {};
}
