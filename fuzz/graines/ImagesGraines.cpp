#include "ImagesGraines.h"

#include "sheetfile/ImageMembre.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

namespace {

void ajouterBe16(QByteArray &o, int valeur)
{
    o += char(valeur >> 8);
    o += char(valeur);
}

void ajouterBe32(QByteArray &o, quint32 valeur)
{
    char octets[4];
    qToBigEndian(valeur, octets);
    o.append(octets, 4);
}

void ajouterLe16(QByteArray &o, int valeur)
{
    o += char(valeur);
    o += char(valeur >> 8);
}

void ajouterLe32(QByteArray &o, quint32 valeur)
{
    char octets[4];
    qToLittleEndian(valeur, octets);
    o.append(octets, 4);
}

// A picture whose pixels differ from their neighbours, so that a decoder that puts rows or
// passes in the wrong place gives another picture.
QImage degrade(QSize taille, QImage::Format format)
{
    QImage image(taille, QImage::Format_ARGB32);
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, qRgba(x * 255 / taille.width(), y * 255 / taille.height(), 128, 255 - x - y));
    }
    return image.convertToFormat(format);
}

QImage palette(QSize taille, int couleurs)
{
    QImage image(taille, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < couleurs; ++i)
        table.append(qRgb(i * 255 / couleurs, 255 - i * 255 / couleurs, 64));
    image.setColorTable(table);
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, uint((x + y) % couleurs));
    }
    return image;
}

// A CMYK JPEG as scanners and printing work write it, an Adobe segment and four components, made
// by hand: Qt's writer makes none. Each block holds a zero DC difference and an end of block, one
// bit each under tables of one code, so the picture is flat and its scan is zero bytes.
QByteArray jpegCmjn(QSize taille)
{
    QByteArray o("\xFF\xD8", 2);
    const auto segment = [&o](int marqueur, const QByteArray &corps) {
        o += char(0xFF);
        o += char(marqueur);
        ajouterBe16(o, int(corps.size()) + 2);
        o += corps;
    };
    // Version 100, no flags, transform 0: the components are CMYK as they stand.
    segment(0xEE, QByteArray("Adobe\0\x64\0\0\0\0\0", 12));
    segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray trame("\x08", 1);
    ajouterBe16(trame, taille.height());
    ajouterBe16(trame, taille.width());
    trame += char(4);
    for (char composante = 1; composante <= 4; ++composante)
        trame += QByteArray(1, composante) + QByteArray("\x11\x00", 2);
    segment(0xC0, trame);
    const QByteArray unCode = QByteArray(1, '\1') + QByteArray(15, '\0') + QByteArray(1, '\0');
    segment(0xC4, QByteArray(1, '\x00') + unCode);
    segment(0xC4, QByteArray(1, '\x10') + unCode);
    QByteArray balayage(1, char(4));
    for (char composante = 1; composante <= 4; ++composante)
        balayage += QByteArray(1, composante) + QByteArray(1, '\0');
    segment(0xDA, balayage + QByteArray("\x00\x3F\x00", 3));
    o += QByteArray(((taille.width() + 7) / 8) * ((taille.height() + 7) / 8), '\0');
    return o + QByteArray("\xFF\xD9", 2);
}

QByteArray morceauPng(const char *type, const QByteArray &donnees)
{
    QByteArray corps = QByteArray(type, 4) + donnees;
    QByteArray o;
    ajouterBe32(o, quint32(donnees.size()));
    o += corps;
    ajouterBe32(o, quint32(crc32(0, reinterpret_cast<const Bytef *>(corps.constData()), uInt(corps.size()))));
    return o;
}

// An interlaced PNG (Adam7), as some screenshot and web tools save them, made by hand: Qt's writer
// does not interlace. Eight-bit RGB rows, unfiltered, pass after pass.
QByteArray pngEntrelace(const QImage &image)
{
    // clang-format off
    constexpr int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    // clang-format on
    QByteArray brut;
    for (const auto &[x0, y0, dx, dy] : passes) {
        if (x0 >= image.width())
            continue;
        for (int y = y0; y < image.height(); y += dy) {
            brut += '\0';
            for (int x = x0; x < image.width(); x += dx) {
                const QRgb p = image.pixel(x, y);
                brut += char(qRed(p));
                brut += char(qGreen(p));
                brut += char(qBlue(p));
            }
        }
    }
    uLongf taille = compressBound(uLong(brut.size()));
    QByteArray flux(qsizetype(taille), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef *>(flux.data()), &taille, reinterpret_cast<const Bytef *>(brut.constData()),
                 uLong(brut.size()))
        != Z_OK)
        return {};
    flux.truncate(qsizetype(taille));
    QByteArray entete;
    ajouterBe32(entete, quint32(image.width()));
    ajouterBe32(entete, quint32(image.height()));
    entete += QByteArray("\x08\x02\x00\x00\x01", 5); // 8 bits, RGB, deflate, no filter choice, Adam7
    return QByteArray("\x89PNG\r\n\x1a\n") + morceauPng("IHDR", entete) + morceauPng("IDAT", flux)
        + morceauPng("IEND", {});
}

// A bitmap's file header before the picture header of `entete` bytes, a table of `couleurs`
// colours and `pixels` bytes.
QByteArray enteteFichierBmp(int entete, int couleurs, qsizetype pixels)
{
    const int debut = 14 + entete + 4 * couleurs;
    QByteArray o("BM");
    ajouterLe32(o, quint32(debut + pixels));
    ajouterLe32(o, 0);
    ajouterLe32(o, quint32(debut));
    return o;
}

QByteArray enteteImageBmp(int entete, QSize taille, int bits, int compression, qsizetype pixels, int couleurs)
{
    QByteArray o;
    ajouterLe32(o, quint32(entete));
    ajouterLe32(o, quint32(taille.width()));
    ajouterLe32(o, quint32(taille.height()));
    ajouterLe16(o, 1);
    ajouterLe16(o, bits);
    ajouterLe32(o, quint32(compression));
    ajouterLe32(o, quint32(pixels));
    ajouterLe32(o, 2835); // 72 dots per inch
    ajouterLe32(o, 2835);
    ajouterLe32(o, quint32(couleurs));
    ajouterLe32(o, 0);
    return o;
}

// An 8-bit bitmap compressed by runs (RLE8), as paint programs and some scanners save them: each
// row two runs of other colours, ended by its end-of-line code, the picture by its end code.
QByteArray bmpRle8(QSize taille, int couleurs)
{
    QByteArray pixels;
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width();) {
            const int run = std::min({taille.width() - x, 255, x == 0 ? taille.width() / 2 + 1 : 255});
            pixels += char(run);
            pixels += char((y + x) % couleurs);
            x += run;
        }
        pixels += QByteArray("\x00\x00", 2);
    }
    pixels += QByteArray("\x00\x01", 2);
    QByteArray table;
    for (int i = 0; i < couleurs; ++i)
        ajouterLe32(table, qRgb(i * 40 % 256, 200 - i * 20, i * 255 / couleurs) & 0xFFFFFF);
    return enteteFichierBmp(40, couleurs, pixels.size()) + enteteImageBmp(40, taille, 8, 1, pixels.size(), couleurs)
        + table + pixels;
}

// A 32-bit bitmap with an alpha channel behind a version-5 header and its masks, as the clipboard
// and screenshot tools of Windows write them.
QByteArray bmp32(const QImage &image)
{
    QByteArray pixels;
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x)
            ajouterLe32(pixels, image.pixel(x, y));
    }
    constexpr int TailleV5 = 124;
    QByteArray entete = enteteImageBmp(TailleV5, image.size(), 32, 3, pixels.size(), 0);
    for (const quint32 masque : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
        ajouterLe32(entete, masque);
    ajouterLe32(entete, 0x73524742); // 'sRGB'
    entete += QByteArray(36 + 12, '\0');
    ajouterLe32(entete, 4); // LCS_GM_IMAGES
    entete += QByteArray(12, '\0');
    return enteteFichierBmp(TailleV5, 0, pixels.size()) + entete + pixels;
}

struct Graine
{
    const char *nom;
    QByteArray octets;
    QSize taille; // as decoded, not turned
};

bool decodee(const Graine &g)
{
    QBuffer tampon;
    tampon.setData(g.octets);
    QImageReader lecteur(&tampon);
    lecteur.setAutoTransform(false);
    return lecteur.read().size() == g.taille;
}

} // namespace

namespace ImagesGraines {

QImage photo(QSize taille, QImage::Format format)
{
    QImage image(taille, format);
    image.fill(Qt::darkCyan);
    return image;
}

QByteArray encoder(const QImage &image, const char *format, bool progressive)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, format);
    ecrivain.setQuality(90);
    ecrivain.setProgressiveScanWrite(progressive);
    return ecrivain.write(image) ? octets : QByteArray();
}

QByteArray tournee(QByteArray jpeg)
{
    // A big-endian TIFF header and one entry, orientation (0x0112) 6.
    return jpeg.insert(2,
                       QByteArray::fromHex("ffe100224578696600004d4d002a000000080001011200030000000100060000"
                                           "00000000"));
}

QMap<QString, QByteArray> toutes()
{
    // The smallest GIF there is (Qt reads GIF but does not write it).
    const QByteArray gif =
        QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
    const QSize petite(48, 36);
    // A phone's photo, above twice the work canvas in each direction: it is decoded reduced.
    const QSize telephone(3000, 2250);
    // clang-format off
    const Graine graines[] = {
        {"photo.bmp",       ImageMembre::versBmp(photo({5, 3})),                            {5, 3}},
        {"bandes.bmp",      ImageMembre::versBmp(photo({500, 400})),                        {500, 400}},
        {"logo.png",        encoder(photo({4, 4}, QImage::Format_ARGB32), "PNG"),          {4, 4}},
        {"photo.jpg",       encoder(photo({8, 8}), "JPG"),                                  {8, 8}},
        {"tournee.jpg",     tournee(encoder(photo({12, 8}), "JPG")),                        {12, 8}},
        {"point.gif",       gif,                                                            {1, 1}},
        {"icone.ico",       encoder(photo({16, 16}, QImage::Format_ARGB32), "ICO"),        {16, 16}},
        {"telephone.jpg",   tournee(encoder(photo(telephone), "JPG")),                      telephone},
        {"progressive.jpg", encoder(degrade(petite, QImage::Format_RGB32), "JPG", true),   petite},
        {"gris.jpg",        encoder(degrade(petite, QImage::Format_Grayscale8), "JPG"),    petite},
        {"cmjn.jpg",        jpegCmjn(petite),                                               petite},
        {"profonde.png",    encoder(degrade(petite, QImage::Format_RGBA64), "PNG"),        petite},
        {"gris16.png",      encoder(degrade(petite, QImage::Format_Grayscale16), "PNG"),   petite},
        {"palette.png",     encoder(palette(petite, 16), "PNG"),                            petite},
        {"entrelacee.png",  pngEntrelace(degrade({37, 21}, QImage::Format_RGB32)),          {37, 21}},
        {"palette.bmp",     encoder(palette(petite, 256), "BMP"),                           petite},
        {"trait.bmp",       encoder(photo(petite, QImage::Format_Mono), "BMP"),            petite},
        {"rle.bmp",         bmpRle8({300, 20}, 7),                                          {300, 20}},
        {"alpha32.bmp",     bmp32(degrade(petite, QImage::Format_ARGB32)),                  petite},
    };
    // clang-format on
    QMap<QString, QByteArray> images;
    for (const Graine &g : graines) {
        if (!decodee(g))
            return {};
        images.insert(QString::fromLatin1(g.nom), g.octets);
    }
    return images;
}

} // namespace ImagesGraines
