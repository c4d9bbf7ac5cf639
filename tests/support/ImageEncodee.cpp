#include "ImageEncodee.h"

#include "joints/LectureBmp.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSize>
#include <QtEndian>

#include <zlib.h>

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

QByteArray morceauPng(const char *type, const QByteArray &donnees)
{
    const QByteArray corps = QByteArray(type, 4) + donnees;
    QByteArray morceau(4, '\0');
    qToBigEndian(quint32(donnees.size()), morceau.data());
    morceau += corps;
    morceau.resize(morceau.size() + 4);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(corps.constData()), uInt(corps.size()))),
                 morceau.data() + morceau.size() - 4);
    return morceau;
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

QByteArray pngNoir(QSize taille, int bits, int couleur)
{
    QByteArray entete(13, '\0');
    qToBigEndian(quint32(taille.width()), entete.data());
    qToBigEndian(quint32(taille.height()), entete.data() + 4);
    entete[8] = char(bits);
    entete[9] = char(couleur);
    const int canaux = couleur == 6 ? 4 : couleur == 2 ? 3 : 1;
    // The filter byte, then the pixels.
    const QByteArray ligne(1 + (qsizetype(taille.width()) * canaux * bits + 7) / 8, '\0');
    // One row packed, ended by a full flush, which leaves it on a byte boundary and keeps the rows
    // after it from looking back into it: the same bytes then pack every row.
    QByteArray paquet(qsizetype(deflateBound(nullptr, uLong(ligne.size()))) + 16, '\0');
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(ligne.constData()));
    z.avail_in = uInt(ligne.size());
    z.next_out = reinterpret_cast<Bytef *>(paquet.data());
    z.avail_out = uInt(paquet.size());
    if (deflate(&z, Z_FULL_FLUSH) != Z_OK || z.avail_in)
        qFatal("the PNG's row could not be packed");
    paquet.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    const QByteArray enTete = paquet.first(2);
    const QByteArray rangee = paquet.sliced(2);
    const uLong sommeLigne =
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>(ligne.constData()), uInt(ligne.size()));
    uLong somme = sommeLigne;
    for (int y = 1; y < taille.height(); ++y)
        somme = adler32_combine(somme, sommeLigne, z_off_t(ligne.size()));
    QByteArray flux = enTete;
    flux.reserve(2 + rangee.size() * taille.height() + 6);
    for (int y = 0; y < taille.height(); ++y)
        flux += rangee;
    flux += QByteArray("\x03\x00", 2); // the last block, empty
    flux.resize(flux.size() + 4);
    qToBigEndian(quint32(somme), flux.data() + flux.size() - 4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + morceauPng("IHDR", entete) + morceauPng("IDAT", flux)
        + morceauPng("IEND", {});
}

QByteArray bmpUni(QSize taille, QRgb couleur)
{
    QByteArray bmp = imageEncodee(QImage(QSize(1, 1), QImage::Format_RGB32), "bmp").first(LectureBmp::Entetes);
    const qsizetype ligne = LectureBmp::octetsParLigne(taille.width());
    qToLittleEndian(quint32(LectureBmp::Entetes + ligne * taille.height()), bmp.data() + 2);
    qToLittleEndian(qint32(taille.width()), bmp.data() + 18);
    qToLittleEndian(qint32(taille.height()), bmp.data() + 22);
    qToLittleEndian(quint32(ligne * taille.height()), bmp.data() + 34);
    QByteArray rangee(ligne, '\0');
    for (int x = 0; x < taille.width(); ++x) {
        rangee[3 * x] = char(qBlue(couleur));
        rangee[3 * x + 1] = char(qGreen(couleur));
        rangee[3 * x + 2] = char(qRed(couleur));
    }
    bmp.reserve(bmp.size() + ligne * taille.height());
    for (int y = 0; y < taille.height(); ++y)
        bmp += rangee;
    return bmp;
}

QByteArray photoUnie(FormatPhoto format, QSize taille)
{
    switch (format) {
    case FormatPhoto::Jpeg:
        return jpegGris(taille);
    case FormatPhoto::Bmp:
        return bmpUni(taille, couleurPhotoUnie(format));
    case FormatPhoto::Png:
        return pngNoir(taille, 8, 2);
    case FormatPhoto::Png1:
        return pngNoir(taille, 1, 0);
    case FormatPhoto::Png16:
        break;
    }
    return pngNoir(taille, 16, 2);
}

QRgb couleurPhotoUnie(FormatPhoto format)
{
    switch (format) {
    case FormatPhoto::Jpeg:
        return qRgb(128, 128, 128);
    case FormatPhoto::Bmp:
        return qRgb(20, 60, 200);
    case FormatPhoto::Png:
    case FormatPhoto::Png16:
    case FormatPhoto::Png1:
        break;
    }
    return qRgb(0, 0, 0);
}
