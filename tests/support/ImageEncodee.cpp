#include "ImageEncodee.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSize>

QByteArray imageEncodee(const QImage &image, const char *format)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter(&tampon, format).write(image);
    return octets;
}

namespace {

void segment(QByteArray &jpeg, char marqueur, const QByteArray &contenu)
{
    const qsizetype longueur = contenu.size() + 2;
    jpeg += '\xFF';
    jpeg += marqueur;
    jpeg += char(longueur >> 8);
    jpeg += char(longueur & 0xFF);
    jpeg += contenu;
}

// A Huffman table of the class and number given, holding the one symbol 0 under the code "0".
QByteArray tableHuffman(char classeEtNumero)
{
    QByteArray table(1, classeEtNumero);
    table += '\x01';
    table += QByteArray(15, '\0');
    table += '\0';
    return table;
}

} // namespace

QByteArray jpegGris(QSize taille)
{
    QByteArray jpeg("\xFF\xD8");
    segment(jpeg, '\xDB', QByteArray(1, '\0') + QByteArray(64, '\x01'));
    QByteArray trame(6, '\0');
    trame[0] = 8; // bits a sample
    trame[1] = char(taille.height() >> 8);
    trame[2] = char(taille.height() & 0xFF);
    trame[3] = char(taille.width() >> 8);
    trame[4] = char(taille.width() & 0xFF);
    trame[5] = 1;                           // one component:
    trame += QByteArray("\x01\x11\x00", 3); // number 1, no subsampling, quantisation table 0
    segment(jpeg, '\xC0', trame);
    segment(jpeg, '\xC4', tableHuffman('\x00')); // DC: difference 0
    segment(jpeg, '\xC4', tableHuffman('\x10')); // AC: end of block
    segment(jpeg, '\xDA', QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    // Two zero bits a block, the last byte filled with ones.
    const qint64 blocs = qint64((taille.width() + 7) / 8) * ((taille.height() + 7) / 8);
    const qint64 bits = 2 * blocs;
    jpeg += QByteArray(qsizetype(bits / 8), '\0');
    if (bits % 8)
        jpeg += char(0xFF >> (bits % 8));
    return jpeg + QByteArray("\xFF\xD9");
}
