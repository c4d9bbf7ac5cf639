#include "ImageEncodee.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray imageEncodee(const QImage &image, const char *format)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter(&tampon, format).write(image);
    return octets;
}
