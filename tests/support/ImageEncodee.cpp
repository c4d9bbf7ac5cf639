/*
 * Makes the bytes of picture files for tests. Some come from Qt's writer, and JPEG segments are
 * spliced into them. Others are assembled byte by byte: GIF with its own LZW coder, PNG chunks
 * with zlib and CRC-32, icons, cursors and OS/2 bitmaps. ajouterSegmentJpeg and morceauPng frame
 * the hand-made JPEGs and PNGs. photoUnie picks the maker of a single-colour photo for each
 * FormatPhoto, and couleurPhotoUnie gives the colour that photo decodes to, so the two switches
 * must change together.
 */
#include "ImageEncodee.h"
#include "TiffExif.h"

#include "images/LectureBmp.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>
#include <QSize>
#include <QtEndian>

#include <array>
#include <cstdlib>

#include <zlib.h>

// Each channel is a different function of the position, so neighbours differ. For example, pixel
// (3, 5) gets red 21, green 55 and blue 15.
QImage degrade(QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x * y) % 256));
    }
    return image;
}

// The writer's result is not checked: the caller gets whatever bytes it put in the buffer.
QByteArray imageEncodee(const QImage &image, const char *format)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter(&tampon, format).write(image);
    return octets;
}

// The segments go in at offset 2, right after the start-of-image marker and ahead of Qt's own
// segments. The Exif segment is therefore the first segment, or the second behind the XMP one. The
// XMP content's length of 33 counts the zero byte between its namespace and its packet.
QByteArray jpegAvecExif(const QImage &image, const QByteArray &exif, bool apresXmp)
{
    QByteArray segments;
    if (apresXmp)
        ajouterSegmentJpeg(segments, 0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 33));
    ajouterSegmentJpeg(segments, 0xE1, exif);
    QByteArray jpeg = imageEncodee(image, "jpeg");
    jpeg.insert(2, segments);
    return jpeg;
}

QByteArray jpegOriente(const QImage &image, int orientation, bool apresXmp)
{
    // The orientation is cast to 16 bits and becomes the only entry of the directory.
    return jpegAvecExif(image, TiffExif::segment(true, {{TiffExif::orientation(quint16(orientation))}}), apresXmp);
}

QByteArray jpegProgressif(const QImage &image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    // This flag is the only difference from imageEncodee.
    ecrivain.setProgressiveScanWrite(true);
    ecrivain.write(image);
    return octets;
}

QByteArray sansDernierScan(const QByteArray &jpeg)
{
    // In entropy-coded data a 0xFF byte is followed only by a stuffed zero or a restart marker, so
    // the last start-of-scan pair is a real marker. Everything before it is kept.
    return jpeg.first(jpeg.lastIndexOf(QByteArrayView("\xFF\xDA", 2))) + QByteArray("\xFF\xD9", 2);
}

void ajouterSegmentJpeg(QByteArray &jpeg, int marqueur, const QByteArray &contenu)
{
    // The length counts its own two bytes but not the marker. For example, 33 bytes of content
    // give 35, written 0x00 0x23. Only contents up to 65533 bytes fit the two bytes.
    const qsizetype longueur = contenu.size() + 2;
    jpeg += '\xFF';
    jpeg += char(marqueur);
    jpeg += char(longueur >> 8);
    jpeg += char(longueur & 0xFF);
    jpeg += contenu;
}

QByteArray morceauPng(const char *type, const QByteArray &donnees)
{
    // The CRC-32 covers the type and the data, not the length. An IEND chunk with no data is
    // therefore 12 bytes.
    const QByteArray corps = QByteArray(type, 4) + donnees;
    QByteArray morceau(4, '\0');
    qToBigEndian(quint32(donnees.size()), morceau.data());
    morceau += corps;
    morceau.resize(morceau.size() + 4);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(corps.constData()), uInt(corps.size()))),
                 morceau.data() + morceau.size() - 4);
    return morceau;
}

namespace {

// A Huffman table of the class and number given, holding the one symbol 0 under the code "0".
QByteArray tableHuffman(char classeEtNumero)
{
    // The layout is the class-and-number byte, then 16 counts of codes by length (one code of
    // length 1, fifteen of none), then the single symbol 0: 18 bytes in all.
    QByteArray table(1, classeEtNumero);
    table += '\x01';
    table += QByteArray(15, '\0');
    table += '\0';
    return table;
}

// Codes of growing widths, packed from the lowest bit, as GIF packs them.
class CodesLzw
{
public:
    void ajouter(int code, int largeur)
    {
        // New bits go above the ones still pending, and whole bytes leave from the low end. For
        // example, code 256 at 9 bits with nothing pending writes 0x00 and keeps one bit set. At
        // most 7 + 12 bits are ever pending, which fits in 32.
        m_bits |= quint32(code) << m_nbBits;
        m_nbBits += largeur;
        for (; m_nbBits >= 8; m_nbBits -= 8, m_bits >>= 8)
            m_octets += char(m_bits & 0xFF);
    }
    QByteArray fin()
    {
        // The bits left over are padded with zeros into a last byte, so this must be called once,
        // after the last code.
        if (m_nbBits > 0)
            m_octets += char(m_bits & 0xFF);
        return m_octets;
    }

private:
    QByteArray m_octets;
    // These are the bits not yet making a full byte, lowest first. Fewer than 8 remain between
    // calls.
    quint32 m_bits = 0;
    int m_nbBits = 0;
};

// The indices coded with 8-bit roots: the longest string of the table each time, a new string a
// code, the codes one bit wider once the decoder's table reaches their width.
QByteArray lzw(const QByteArray &indices)
{
    // Roots are 0 to 255, the clear code is 256 and the end code is 257. The first new string
    // therefore gets 258.
    constexpr int Racines = 256, Effacer = Racines, Fin = Racines + 1;
    // A key is a string's code shifted left by 8 and joined with the next byte, and its value is
    // the code of the longer string. Codes stay below 4096, so keys fit an int.
    QHash<int, int> table;
    int largeur = 9;
    int prochain = Racines + 2;
    CodesLzw codes;
    codes.ajouter(Effacer, largeur);
    // The indices must hold at least one byte: the first one starts the first string.
    int prefixe = uchar(indices[0]);
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int cle = prefixe << 8 | uchar(indices[i]);
        if (const auto trouve = table.constFind(cle); trouve != table.cend()) {
            prefixe = *trouve;
            continue;
        }
        // The current string cannot grow, so its code goes out at the width now in force.
        codes.ajouter(prefixe, largeur);
        if (prochain < 4096) {
            table.insert(cle, prochain++);
            // Adding code 511 leaves prochain at 512 and keeps 9 bits. Adding 512 makes prochain
            // 513, which is more than 512, so the next code goes out in 10 bits. The width stops
            // at 12.
            if (prochain > 1 << largeur && largeur < 12)
                ++largeur;
        } else {
            // With 4096 codes given out, a clear code at 12 bits restarts both tables, and the
            // pair that failed is not added.
            codes.ajouter(Effacer, largeur);
            table.clear();
            prochain = Racines + 2;
            largeur = 9;
        }
        prefixe = uchar(indices[i]);
    }
    // The string still open and the end code close the stream; fin() then pads the last byte.
    codes.ajouter(prefixe, largeur);
    codes.ajouter(Fin, largeur);
    return codes.fin();
}

void petit(QByteArray &octets, int valeur)
{
    // This writes a 16-bit little-endian value: 300 becomes 0x2C 0x01. Bits above 16 are lost.
    octets += char(valeur & 0xFF);
    octets += char(valeur >> 8 & 0xFF);
}

// The rows of an interlaced GIF: every eighth from the first, every eighth from the fifth, every
// fourth from the third, every second from the second.
QList<int> ordreLignes(int hauteur, bool entrelacee)
{
    QList<int> ordre;
    const int debuts[] = {0, 4, 2, 1};
    const int pas[] = {8, 8, 4, 2};
    // For a height of 10, interlaced rows come out as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9. Without
    // interlacing there is one pass with a step of 1.
    for (int passe = 0; passe < (entrelacee ? 4 : 1); ++passe) {
        for (int y = entrelacee ? debuts[passe] : 0; y < hauteur; y += entrelacee ? pas[passe] : 1)
            ordre.append(y);
    }
    return ordre;
}

} // namespace

QByteArray gifIndices(QSize taille, const QList<QRgb> &couleurs, const QByteArray &indices, bool entrelacee, int images)
{
    // The table's size is two to the power of its field plus one.
    int champ = 0;
    // 256 colours stop the loop at champ 7 (2 << 7 is 256). 5 colours stop it at 2, giving a table
    // of 8. One colour gives champ 0 and a table of 2.
    while (2 << champ < couleurs.size())
        ++champ;
    QList<QRgb> table = couleurs;
    // The added entries are zero, and they are written as black.
    table.resize(2 << champ);
    QByteArray gif("GIF89a");
    petit(gif, taille.width());
    petit(gif, taille.height());
    gif += char(0xF0 | champ); // a global table, 8 bits a colour
    // The background colour index and the pixel aspect ratio are both zero.
    gif += QByteArray(2, '\0');
    for (const QRgb c : table)
        for (const int composante : {qRed(c), qGreen(c), qBlue(c)})
            gif += char(composante);
    QByteArray ordonnes;
    // Rows are coded in the order the decoder receives them, so interlacing reorders them before
    // LZW.
    for (const int y : ordreLignes(taille.height(), entrelacee))
        ordonnes += indices.sliced(qsizetype(y) * taille.width(), taille.width());
    // The codes are computed once, and each frame repeats them.
    const QByteArray codes = lzw(ordonnes);
    for (int n = 0; n < images; ++n) {
        gif += QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8); // a tenth of a second each
        // Each frame's descriptor covers the whole screen from (0, 0) and has no local table. 0x40
        // is the interlace flag.
        gif += '\x2C';
        petit(gif, 0);
        petit(gif, 0);
        petit(gif, taille.width());
        petit(gif, taille.height());
        gif += char(entrelacee ? 0x40 : 0x00);
        // A minimum code size of 8 matches the 8-bit roots of lzw().
        gif += '\x08';
        // The codes go out in sub-blocks of at most 255 bytes, each led by its size: 600 bytes
        // become 255, 255 and 90.
        for (qsizetype i = 0; i < codes.size(); i += 255) {
            const QByteArray bloc = codes.mid(i, 255);
            gif += char(bloc.size());
            gif += bloc;
        }
        // A zero-size block ends the frame's data. 0x3B below ends the file.
        gif += '\x00';
    }
    return gif + '\x3B';
}

QByteArray imageGif(const QImage &image, bool entrelacee, int images)
{
    // The table is padded to 256 below, so gifIndices always writes champ 7.
    const QImage indexee = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> couleurs = indexee.colorTable();
    couleurs.resize(256);
    QByteArray indices;
    for (int y = 0; y < indexee.height(); ++y)
        indices += QByteArrayView(indexee.constScanLine(y), indexee.width());
    return gifIndices(indexee.size(), couleurs, indices, entrelacee, images);
}

QByteArray pngIndices(QSize taille, const QList<QRgb> &couleurs, const QByteArray &indices)
{
    // Bytes 10 to 12 stay zero: deflate, the standard filters, no interlace.
    QByteArray entete(13, '\0');
    qToBigEndian(quint32(taille.width()), entete.data());
    qToBigEndian(quint32(taille.height()), entete.data() + 4);
    entete[8] = 8; // bits an index
    entete[9] = 3; // a palette
    QByteArray palette;
    // The palette keeps exactly the given colours, unpadded, so indices past it stay as they are.
    for (const QRgb c : couleurs)
        for (const int composante : {qRed(c), qGreen(c), qBlue(c)})
            palette += char(composante);
    // Each row after its filter byte, none.
    QByteArray rangees;
    for (int y = 0; y < taille.height(); ++y)
        rangees += '\0' + indices.sliced(qsizetype(y) * taille.width(), taille.width());
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + morceauPng("IHDR", entete) + morceauPng("PLTE", palette)
        + morceauPng("IDAT", qCompress(rangees).sliced(4)) + morceauPng("IEND", {});
}

namespace {

// What each filter of PNG rows predicts a byte from: the one before it (a), the one above it (b)
// and the one above that (c).
int prediction(int filtre, int a, int b, int c)
{
    // Average is floored, since a and b are never negative. Paeth prefers a, then b, then c on
    // ties. For a = 10, b = 20, c = 15: p = 15, pa = 5, pb = 5, pc = 0, so c is taken.
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    const std::array<int, 5> predictions{0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
    return predictions[std::size_t(filtre)];
}

} // namespace

QByteArray lignesFiltrees(const QByteArray &bruts, qsizetype pas, int premier)
{
    QByteArray filtrees = bruts;
    // bruts must be a whole number of rows of `pas` bytes. The filters follow (premier + y) % 5,
    // so premier 3 gives rows filtered 3, 4, 0, 1, 2, 3…
    for (qsizetype y = 0; y * pas < bruts.size(); ++y) {
        const int filtre = int((premier + y) % 5);
        const auto octet = [&](qsizetype rangee, qsizetype i) {
            // Byte 0 of each row is its filter byte, so "before the first" and "above the first
            // row" both read as 0. Predictions use the raw bytes, as PNG's decoder rebuilds them.
            // "Before" is one byte back, which is PNG's rule only for pictures of at most one byte
            // a pixel.
            return rangee < 0 || i < 1 ? 0 : int(uchar(bruts[rangee * pas + i]));
        };
        filtrees[y * pas] = char(filtre);
        for (qsizetype i = 1; i < pas; ++i)
            filtrees[y * pas + i] =
                char(octet(y, i) - prediction(filtre, octet(y, i - 1), octet(y - 1, i), octet(y - 1, i - 1)));
    }
    return filtrees;
}

QByteArray pngBitsFiltres(QSize taille, int couleur, int niveau, int premier)
{
    constexpr std::array<char, 6> Valeurs{0, 1, 2, 3, 4, char(255)};
    // One filter byte plus the width in bytes, rounded up: a width of 20 gives 4.
    const qsizetype pas = 1 + (qsizetype(taille.width()) + 7) / 8;
    QByteArray bruts(pas * taille.height(), '\0');
    for (qsizetype y = 0; y < taille.height(); ++y) {
        char *ligne = bruts.data() + y * pas + 1;
        for (qsizetype i = 0; i + 1 < pas; ++i)
            ligne[i] = Valeurs[std::size_t((i * i + y * i + 3 * y) % qsizetype(Valeurs.size()))];
        // Paeth's tie at the second byte of every row it filters below another.
        const qsizetype filtre = (premier + y) % 5;
        // A row filtered by Average sets its first two bytes to 1 and 3, so the Paeth row below
        // sees those values as above-before and above. With its own first byte at 0, its second
        // byte has a = 0, b = 3, c = 1. That gives p = 2, pa = 2, pb = 1, pc = 1: a tie of above
        // and above-before, with b taken. This needs at least two bytes of pixels, meaning a width
        // over 8.
        if (filtre == 3 && pas > 2) {
            ligne[0] = 1;
            ligne[1] = 3;
        }
        if (filtre == 4)
            ligne[0] = 0;
    }
    const QByteArray flux = qCompress(lignesFiltrees(bruts, pas, premier), niveau).sliced(4);
    QByteArray entete(13, '\0');
    qToBigEndian(quint32(taille.width()), entete.data());
    qToBigEndian(quint32(taille.height()), entete.data() + 4);
    // The bit depth is 1. couleur 3 also needs the two-colour palette added below.
    entete[8] = 1;
    entete[9] = char(couleur);
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + morceauPng("IHDR", entete);
    if (couleur == 3)
        png += morceauPng("PLTE", QByteArray("\x20\x40\x60\xF0\xE0\xD0", 6));
    return png + morceauPng("IDAT", flux) + morceauPng("IEND", {});
}

QByteArray icoDeBmp(const QByteArray &bmp, bool curseur)
{
    // These are the width, height and bit count read at their offsets in a bitmap whose info
    // header has 32-bit signed sizes.
    const int largeur = qFromLittleEndian<qint32>(bmp.constData() + 18);
    const int hauteur = qFromLittleEndian<qint32>(bmp.constData() + 22);
    const int bits = qFromLittleEndian<quint16>(bmp.constData() + 28);
    // The bitmap's header says the height of its pixels and of its mask together.
    QByteArray image = bmp.sliced(14);
    qToLittleEndian(qint32(2 * hauteur), image.data() + 8);
    // The mask has 1 bit a pixel, with rows padded to 4 bytes: a width of 40 gives 8 bytes a row.
    // Zero bits keep every pixel shown.
    image += QByteArray(qsizetype((largeur + 31) / 32 * 4) * hauteur, '\0'); // every pixel shown
    // The two directory headers differ only in the type word that tells an icon from a cursor.
    QByteArray ico(curseur ? QByteArray("\x00\x00\x02\x00\x01\x00", 6) : QByteArray("\x00\x00\x01\x00\x01\x00", 6));
    // A size of 256 becomes 0 through the mask, which icon files read as 256.
    ico += char(largeur & 0xFF);
    ico += char(hauteur & 0xFF);
    ico += QByteArray(2, '\0'); // colours counted by the bitmap, a spare byte
    // The file is 6 bytes of header plus one entry of 16, with the picture right after at offset
    // 22.
    ico.resize(22);
    // An icon's planes and bits, a cursor's hot spot.
    qToLittleEndian(quint16(curseur ? 0 : 1), ico.data() + 10);
    qToLittleEndian(quint16(curseur ? 0 : bits), ico.data() + 12);
    qToLittleEndian(quint32(image.size()), ico.data() + 14);
    qToLittleEndian(quint32(22), ico.data() + 18);
    return ico + image;
}

QByteArray icoDePng(const QImage &image)
{
    const QByteArray png = imageEncodee(image, "png");
    QByteArray ico("\x00\x00\x01\x00\x01\x00", 6); // an icon file of one picture
    ico += char(image.width() & 0xFF);
    ico += char(image.height() & 0xFF);
    ico += QByteArray("\x00\x00\x01\x00\x20\x00", 6); // no colour table, one plane, 32 bits
    // The 8 bytes added hold the picture's size and offset, bringing the header to the same 22
    // bytes as icoDeBmp.
    ico.resize(ico.size() + 8);
    qToLittleEndian(quint32(png.size()), ico.data() + 14);
    qToLittleEndian(quint32(22), ico.data() + 18);
    return ico + png;
}

QByteArray bmpOs2(const QImage &image, int bits)
{
    const QImage source = bits <= 8 ? image.convertToFormat(bits == 1 ? QImage::Format_Mono : QImage::Format_Indexed8)
                                    : image.convertToFormat(QImage::Format_RGB888);
    // 1 bit gives 2 colours and 8 bits give 256. With 8 bits the pixels start at 14 + 12 + 768 =
    // 794.
    const int couleurs = bits <= 8 ? 1 << bits : 0;
    const int debut = 14 + 12 + 3 * couleurs;
    // Rows are padded to 4 bytes: a width of 10 at 24 bits gives 32.
    const qsizetype ligne = (qsizetype(source.width()) * bits + 31) / 32 * 4;
    QByteArray bmp("BM");
    bmp.resize(14 + 12);
    qToLittleEndian(quint32(debut + ligne * source.height()), bmp.data() + 2);
    qToLittleEndian(quint32(0), bmp.data() + 6);
    qToLittleEndian(quint32(debut), bmp.data() + 10);
    // A header size of 12 marks the OS/2 header, whose width and height are only 16 bits.
    qToLittleEndian(quint32(12), bmp.data() + 14);
    qToLittleEndian(quint16(source.width()), bmp.data() + 18);
    qToLittleEndian(quint16(source.height()), bmp.data() + 20);
    qToLittleEndian(quint16(1), bmp.data() + 22);
    qToLittleEndian(quint16(bits), bmp.data() + 24);
    for (int i = 0; i < couleurs; ++i) {
        // Entries past the picture's own colours are written as black.
        const QRgb c = i < source.colorCount() ? source.color(i) : 0;
        for (const int composante : {qBlue(c), qGreen(c), qRed(c)})
            bmp += char(composante);
    }
    // From the bottom row up; three bytes a pixel are blue, green and red.
    for (int y = source.height() - 1; y >= 0; --y) {
        // Only the packed bytes of the scan line are taken. Format_Mono already stores the
        // leftmost pixel in the high bit, as the bitmap does.
        QByteArray rangee(reinterpret_cast<const char *>(source.constScanLine(y)), (source.width() * bits + 7) / 8);
        if (bits == 24) {
            // Format_RGB888 is red, green, blue, and the bitmap wants blue, green, red.
            for (qsizetype x = 0; x + 2 < rangee.size(); x += 3)
                std::swap(rangee[x], rangee[x + 2]);
        }
        bmp += rangee.leftJustified(ligne, '\0');
    }
    return bmp;
}

QByteArray jpegGris(QSize taille)
{
    QByteArray jpeg("\xFF\xD8");
    // Quantisation table 0 has 8-bit precision, with every factor 1.
    ajouterSegmentJpeg(jpeg, '\xDB', QByteArray(1, '\0') + QByteArray(64, '\x01'));
    QByteArray trame(6, '\0');
    trame[0] = 8; // bits a sample
    trame[1] = char(taille.height() >> 8);
    trame[2] = char(taille.height() & 0xFF);
    trame[3] = char(taille.width() >> 8);
    trame[4] = char(taille.width() & 0xFF);
    trame[5] = 1;                           // one component:
    trame += QByteArray("\x01\x11\x00", 3); // number 1, no subsampling, quantisation table 0
    ajouterSegmentJpeg(jpeg, '\xC0', trame);
    // A DC difference of 0 leaves every coefficient 0, which decodes as 128 after the level shift.
    // couleurPhotoUnie gives that value.
    ajouterSegmentJpeg(jpeg, '\xC4', tableHuffman('\x00')); // DC: difference 0
    ajouterSegmentJpeg(jpeg, '\xC4', tableHuffman('\x10')); // AC: end of block
    ajouterSegmentJpeg(jpeg, '\xDA', QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    // Two zero bits a block, the last byte filled with ones.
    const qint64 blocs = qint64((taille.width() + 7) / 8) * ((taille.height() + 7) / 8);
    // Each block spends one bit on its DC code and one on its end-of-block code. 8000 by 6000
    // pixels make 750,000 blocks, or 187,500 bytes. Zero bytes and a last byte of at most 0x7F
    // never need 0xFF stuffing.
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
    // Colour type 6 gives 4 channels, 2 gives 3, and any other type is one grey channel.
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
    // One call must take the whole row. Since the stream is never finished here, no checksum is
    // written and no block is marked last.
    if (deflate(&z, Z_FULL_FLUSH) != Z_OK || z.avail_in)
        qFatal("the PNG's row could not be packed");
    paquet.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    // The first two bytes are the zlib header. The rest is the row's blocks, repeated once a row.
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
    // The big-endian Adler-32 after the final block ends the zlib stream.
    qToBigEndian(quint32(somme), flux.data() + flux.size() - 4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + morceauPng("IHDR", entete) + morceauPng("IDAT", flux)
        + morceauPng("IEND", {});
}

QByteArray bmpUni(QSize taille, QRgb couleur)
{
    // The first LectureBmp::Entetes bytes of Qt's bitmap of one pixel serve as the template. The
    // file size, width, height and image size are then patched at offsets 2, 18, 22 and 34.
    QByteArray bmp = imageEncodee(QImage(QSize(1, 1), QImage::Format_RGB32), "bmp").first(LectureBmp::Entetes);
    const qsizetype ligne = LectureBmp::octetsParLigne(taille.width());
    qToLittleEndian(quint32(LectureBmp::Entetes + ligne * taille.height()), bmp.data() + 2);
    qToLittleEndian(qint32(taille.width()), bmp.data() + 18);
    qToLittleEndian(qint32(taille.height()), bmp.data() + 22);
    qToLittleEndian(quint32(ligne * taille.height()), bmp.data() + 34);
    // Each row has 3 bytes a pixel in blue, green, red order. The padding up to `ligne` stays
    // zero, and since every row is the same their order does not matter.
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
        // The colour given here is the one couleurPhotoUnie reports for a bitmap, so the test and
        // the picture agree.
        return bmpUni(taille, couleurPhotoUnie(format));
    case FormatPhoto::Png:
        return pngNoir(taille, 8, 2);
    case FormatPhoto::Png1:
        return pngNoir(taille, 1, 0);
    case FormatPhoto::Png16:
        break;
    }
    // Png16 falls through to this call, as would any value outside the cases: 16-bit red, green
    // and blue.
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
    // Every PNG maker writes only zero pixels, which decode black in each of the three PNG
    // formats.
    return qRgb(0, 0, 0);
}
