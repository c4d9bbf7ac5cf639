#include "ImagesGraines.h"

#include "ImageEncodee.h"
#include "ImageLibrairie.h"
#include "images/LectureBmp.h"
#include "images/LectureImage.h"
#include "joints/Cadrage.h"
#include "sheetfile/ImageMembre.h"

#include <QBuffer>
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
// passes in the wrong place gives another picture: red across, green down, and an alpha that
// changes with both (where the format keeps it).
QImage degradeAlpha(QSize taille, QImage::Format format)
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
QByteArray jpegCmjnUni(QSize taille)
{
    QByteArray o("\xFF\xD8", 2);
    const auto segment = [&o](int marqueur, const QByteArray &corps) { ajouterSegmentJpeg(o, marqueur, corps); };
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

// A picture of three components, each in a scan of its own one after the other, as encoders may
// write a sequential JPEG, made by hand as jpegCmjnUni is (each block two bits, the picture flat):
// `scans` of them, all three or fewer.
QByteArray jpegScansSepares(QSize taille, int scans)
{
    QByteArray o("\xFF\xD8", 2);
    const auto segment = [&o](int marqueur, const QByteArray &corps) { ajouterSegmentJpeg(o, marqueur, corps); };
    segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray trame("\x08", 1);
    ajouterBe16(trame, taille.height());
    ajouterBe16(trame, taille.width());
    trame += char(3);
    for (char composante = 1; composante <= 3; ++composante)
        trame += QByteArray(1, composante) + QByteArray("\x11\x00", 2);
    segment(0xC0, trame);
    const QByteArray unCode = QByteArray(1, '\1') + QByteArray(15, '\0') + QByteArray(1, '\0');
    segment(0xC4, QByteArray(1, '\x00') + unCode);
    segment(0xC4, QByteArray(1, '\x10') + unCode);
    const qsizetype blocs = qsizetype((taille.width() + 7) / 8) * ((taille.height() + 7) / 8);
    for (char composante = 1; composante <= scans; ++composante) {
        segment(0xDA, QByteArray("\x01", 1) + composante + QByteArray("\x00\x00\x3F\x00", 4));
        o += QByteArray((2 * blocs + 7) / 8, '\0');
    }
    return o + QByteArray("\xFF\xD9", 2);
}

// A JPEG of the picture turned by its Exif orientation, its metadata passing the first 64 KiB of
// the file as a camera's may: after the Exif segment, a colour profile of 128 KiB in two APP2
// segments ("ICC_PROFILE", each its number and their count).
QByteArray metadonnees(const QImage &image)
{
    QList<SegmentJpeg> profil;
    for (char partie = 1; partie <= 2; ++partie)
        profil.append(
            {0xE2, QByteArray("ICC_PROFILE\0", 12) + partie + char(2) + QByteArray(65519, char(37 * partie))});
    return ImagesGraines::tournee(jpegAvecSegments(image, ScansJpeg::Sequentiels, profil));
}

// A grey JPEG's header announcing `taille`, made by hand, its comments filling `remplissage` bytes
// so that the file is large enough to give that many pixels, then a scan of a few bytes and the end
// marker: a file no reader may decode, refused as too large from its header.
QByteArray jpegAnnonce(QSize taille, qsizetype remplissage)
{
    QByteArray o("\xFF\xD8", 2);
    for (qsizetype reste = remplissage; reste > 0; reste -= 65533)
        ajouterSegmentJpeg(o, 0xFE, QByteArray(int(std::min<qsizetype>(reste, 65533)), ' '));
    ajouterSegmentJpeg(o, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray trame("\x08", 1);
    ajouterBe16(trame, taille.height());
    ajouterBe16(trame, taille.width());
    trame += QByteArray("\x01\x01\x11\x00", 4);
    ajouterSegmentJpeg(o, 0xC0, trame);
    const QByteArray unCode = QByteArray(1, '\1') + QByteArray(15, '\0') + QByteArray(1, '\0');
    ajouterSegmentJpeg(o, 0xC4, QByteArray(1, '\x00') + unCode);
    ajouterSegmentJpeg(o, 0xC4, QByteArray(1, '\x10') + unCode);
    ajouterSegmentJpeg(o, 0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    return o + QByteArray(16, '\0') + QByteArray("\xFF\xD9", 2);
}

// A PNG of this size, its header's last five bytes given (depth, colour type, compression, filter,
// interlacing), its rows' bytes packed as its one data chunk, after a comment when one is given;
// empty when zlib fails.
QByteArray png(QSize taille, const QByteArray &profondeur, const QByteArray &brut, const QByteArray &commentaire = {})
{
    uLongf longueur = compressBound(uLong(brut.size()));
    QByteArray flux(qsizetype(longueur), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef *>(flux.data()), &longueur, reinterpret_cast<const Bytef *>(brut.constData()),
                 uLong(brut.size()))
        != Z_OK)
        return {};
    flux.truncate(qsizetype(longueur));
    QByteArray entete;
    ajouterBe32(entete, quint32(taille.width()));
    ajouterBe32(entete, quint32(taille.height()));
    QByteArray o = QByteArray("\x89PNG\r\n\x1a\n") + morceauPng("IHDR", entete + profondeur);
    if (!commentaire.isEmpty())
        o += morceauPng("tEXt", QByteArray("Comment\0", 8) + commentaire);
    return o + morceauPng("IDAT", flux) + morceauPng("IEND", {});
}

// A PNG's header announcing `taille` in `bits` a channel of the colour type `type`, a comment of
// `remplissage` bytes so that the file is large enough to give that many pixels, and a first row:
// checksums and all valid, refused as too large from its header.
QByteArray pngAnnonce(QSize taille, int bits, int type, qsizetype remplissage)
{
    const QByteArray profondeur = QByteArray(1, char(bits)) + char(type) + QByteArray(3, '\0');
    const QByteArray ligne(1 + qsizetype(taille.width()) * 8, '\0'); // at most 8 bytes a pixel
    return png(taille, profondeur, ligne, QByteArray(remplissage, ' '));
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
// row two runs of other colours (or more, runs being at most 255 pixels), ended by its end-of-line
// code, the picture by its end code. `peinte`: how much of each row the runs cover, the rest left
// to the reader, as the format allows; the whole row without it.
QByteArray bmpRle8Plages(QSize taille, int couleurs, int peinte = -1)
{
    const int largeur = peinte < 0 ? taille.width() : peinte;
    QByteArray pixels;
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < largeur;) {
            const int run = std::min({largeur - x, 255, x == 0 ? largeur / 2 + 1 : 255});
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
QByteArray bmp32Alpha(const QImage &image)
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

// The picture in a portable anymap written as text, as scanners' and converters' tools write it
// besides the binary forms Qt's writer makes: "P1" one bit a pixel, "P2" grey, "P3" red, green and
// blue, of `maximum` levels a sample.
QByteArray anymapTexte(const QImage &image, char sorte, int maximum = 255)
{
    QByteArray o = QByteArray("P") + sorte + '\n' + QByteArray::number(image.width()) + ' '
        + QByteArray::number(image.height()) + '\n';
    if (sorte != '1')
        o += QByteArray::number(maximum) + '\n';
    const auto niveau = [maximum](int v) { return QByteArray::number(v * maximum / 255) + ' '; };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (sorte == '1')
                o += qGray(c) < 128 ? "1 " : "0 ";
            else if (sorte == '2')
                o += niveau(qGray(c));
            else
                o += niveau(qRed(c)) + niveau(qGreen(c)) + niveau(qBlue(c));
        }
        o += '\n';
    }
    return o;
}

// A binary anymap of red, green and blue in 16 bits a sample ("P6", 65,535 levels), as scanners
// write deep colour.
QByteArray anymap16(const QImage &image)
{
    QByteArray o = "P6\n" + QByteArray::number(image.width()) + ' ' + QByteArray::number(image.height()) + "\n65535\n";
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            for (const int v : {qRed(c), qGreen(c), qBlue(c)})
                ajouterBe16(o, v * 257);
        }
    }
    return o;
}

// A photo's content: light that changes across the picture and a fine texture, so that its JPEG
// has coefficients in every block as a camera's has.
QImage photoReelle(QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < taille.width(); ++x)
            ligne[x] = qRgb(x * 255 / taille.width(), y * 255 / taille.height(), ((x / 3) ^ (y / 3)) & 0x7F);
    }
    return image;
}

// A page of text scanned at one bit a pixel: white, with lines of black words.
QImage pageDeMots(QSize taille)
{
    QImage page(taille, QImage::Format_Mono);
    page.fill(1);
    page.setColor(0, qRgb(0, 0, 0));
    page.setColor(1, qRgb(255, 255, 255));
    for (int y = 200; y + 30 < taille.height() - 200; y += 50) {
        for (int x = 150, mot = y; x < taille.width() - 150; x += 40 + mot % 90, mot = mot * 7 + 3) {
            for (int ligne = y; ligne < y + 30; ++ligne) {
                for (int colonne = x; colonne < std::min(x + 25 + mot % 80, taille.width() - 150); ++colonne)
                    page.setPixel(colonne, ligne, 0);
            }
        }
    }
    return page;
}

// A picture file cut short where its pixels begin, as a copy stopped early leaves it: its headers
// whole, which give its size. A JPEG after the header of its first scan, a PNG after the length and
// type of its first data chunk: readers look no further for the size.
QByteArray jpegCoupeAuScan(const QByteArray &jpeg)
{
    for (qsizetype p = 2; p + 4 <= jpeg.size();) {
        const qsizetype fin = p + 2 + qFromBigEndian<quint16>(jpeg.constData() + p + 2);
        if (uchar(jpeg[p + 1]) == 0xDA)
            return jpeg.first(std::min(fin, jpeg.size()));
        p = fin;
    }
    return {};
}

QByteArray pngCoupe(const QByteArray &png)
{
    const qsizetype donnees = png.indexOf("IDAT");
    return donnees < 0 ? QByteArray() : png.first(donnees + 4);
}

// The headers of a plain bitmap of this size, without its rows.
QByteArray enteteBmp(QSize taille)
{
    const qsizetype pixels = LectureBmp::octetsParLigne(taille.width()) * taille.height();
    return enteteFichierBmp(40, 0, pixels) + enteteImageBmp(40, taille, 24, 0, pixels, 0);
}

// The least picture of these proportions, a whole multiple of them, that `reduite` makes smaller:
// the least that takes the reading it stands for, which costs less the fewer its pixels.
template <class Reduite>
QSize plusPetiteReduite(QSize proportions, Reduite reduite)
{
    QSize taille = proportions;
    while (reduite(taille) == taille)
        taille += proportions;
    return taille;
}

// Just larger than the work canvas: a photo is read reduced to its drawing there.
QSize auDelaDeLaToile(QSize proportions)
{
    return plusPetiteReduite(proportions, &Cadrage::tailleSurToile);
}

// Just larger than twice the canvas: a sheet's member, a logo and the clipboard's picture are read
// reduced too.
QSize auDelaDuMembre(QSize proportions)
{
    return plusPetiteReduite(proportions,
                             [](QSize taille) { return LectureImage::tailleDecodee(taille).value_or(QSize()); });
}

struct Graine
{
    const char *nom;
    QByteArray octets;
    QSize taille; // as decoded, not turned
};

// Read by the program, at the size its header announces: a picture without its end marker or
// chunk is, where the image library refuses it.
bool decodee(const Graine &g)
{
    return LectureImage::tailleAnnoncee(g.octets) == g.taille
        && LectureImage::depuisOctets(g.octets, QString::fromLatin1(g.nom)).ok();
}

// A large picture and the size it stands for as shown (turned by its Exif orientation), and whether
// a sheet's member is read reduced too, not only a photo; for a header that must be refused, an
// invalid size and the cause.
struct Grande
{
    const char *nom;
    unsigned lecteurs; // a bit for each ImagesGraines::Lecteur it is written for
    QByteArray octets;
    QSize montree;
    bool membreReduit = false;
    Erreur::Cause refus = Erreur::Cause::TropGrand;
};

constexpr unsigned bit(ImagesGraines::Lecteur lecteur)
{
    return 1u << unsigned(lecteur);
}

bool luePourCeQuElleEst(const Grande &g)
{
    const QString nom = QString::fromLatin1(g.nom);
    if (!g.montree.isValid()) {
        const Resultat<QImage> refus = LectureImage::depuisOctets(g.octets, nom);
        return !refus.ok() && refus.erreur.cause() == g.refus;
    }
    const QSize dessin = Cadrage::tailleSurToile(g.montree);
    const Resultat<LectureImage::ImageLue> photo =
        LectureImage::depuisOctetsReduite(g.octets, nom, &Cadrage::tailleSurToile);
    const Resultat<QImage> membre = LectureImage::depuisOctets(g.octets, nom);
    return dessin != g.montree && photo.ok() && photo.valeur->taille == g.montree
        && photo.valeur->image.size() == dessin && membre.ok()
        && (membre.valeur->size() != g.montree) == g.membreReduit;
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
    // A photo's quality for JPEG; the others at their writer's own compression (a quality given to
    // Qt's PNG writer stands for a level of compression, 90 for almost none).
    if (qstrcmp(format, "JPG") == 0)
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
    // A phone's photo, at the least size where even a sheet's member is decoded reduced.
    const QSize telephone = auDelaDuMembre({4, 3});
    // The pictures the PNG library writes of every kind.
    const QSize sorte = pngDeSorte(0, 1, false, false).pixels.size();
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
        {"progressive.jpg", encoder(degradeAlpha(petite, QImage::Format_RGB32), "JPG", true), petite},
        {"gris.jpg",        encoder(degradeAlpha(petite, QImage::Format_Grayscale8), "JPG"), petite},
        {"cmjn.jpg",        jpegCmjnUni(petite),                                            petite},
        {"profonde.png",    encoder(degradeAlpha(petite, QImage::Format_RGBA64), "PNG"),   petite},
        {"gris16.png",      encoder(degradeAlpha(petite, QImage::Format_Grayscale16), "PNG"), petite},
        {"palette.png",     encoder(palette(petite, 16), "PNG"),                            petite},
        {"entrelacee.png",  pngEntrelace(degradeAlpha({37, 21}, QImage::Format_RGB32)),     {37, 21}},
        {"redemarrages.jpg", jpegLibrairie(degradeAlpha(petite, QImage::Format_RGB32), CodageJpeg::Redemarrages), petite},
        {"sans-fin.jpg",    encoder(degradeAlpha(petite, QImage::Format_RGB32), "JPG").chopped(2), petite},
        {"progressive-sans-fin.jpg", encoder(degradeAlpha(petite, QImage::Format_RGB32), "JPG", true).chopped(2), petite},
        {"sans-fin.png",    encoder(degradeAlpha(petite, QImage::Format_ARGB32), "PNG").chopped(12), petite},
        {"metadonnees.jpg", metadonnees(degradeAlpha(petite, QImage::Format_RGB32)),        petite},
        {"scans-separes.jpg", jpegScansSepares(petite, 3),                                  petite},
        {"bits-filtres.png", pngBitsFiltres({120, 25}, 0, 0),                               {120, 25}},
        {"bits-filtres-palette.png", pngBitsFiltres({128, 25}, 3, 0, 2),                    {128, 25}},
        {"bits-filtres-paeth.png", pngBitsFiltres({64, 25}, 0, 0, 4),                       {64, 25}},
        {"cle16.png",       pngDeSorte(2, 16, true, false).octets,                          sorte},
        {"gris2-cle.png",   pngDeSorte(0, 2, true, true).octets,                            sorte},
        {"palette4-alpha.png", pngDeSorte(3, 4, true, false).octets,                        sorte},
        {"icone-png.ico",   icoDePng(degradeAlpha(petite, QImage::Format_ARGB32)),         petite},
        {"palette.bmp",     encoder(palette(petite, 256), "BMP"),                           petite},
        {"trait.bmp",       encoder(photo(petite, QImage::Format_Mono), "BMP"),            petite},
        {"rle.bmp",         bmpRle8Plages({300, 20}, 7),                                    {300, 20}},
        {"alpha32.bmp",     bmp32Alpha(degradeAlpha(petite, QImage::Format_ARGB32)),        petite},
        {"os2-trait.bmp",   bmpOs2(degradeAlpha(petite, QImage::Format_RGB32), 1),          petite},
        {"os2-palette.bmp", bmpOs2(degradeAlpha(petite, QImage::Format_RGB32), 8),          petite},
        {"os2.bmp",         bmpOs2(degradeAlpha(petite, QImage::Format_RGB32), 24),         petite},
        {"curseur.cur",     encoder(degradeAlpha({32, 32}, QImage::Format_ARGB32), "CUR"), {32, 32}},
        {"curseur-trait.cur", icoDeBmp(encoder(palette({16, 16}, 2), "BMP"), true),        {16, 16}},
        {"degrade.gif",     imageGif(degradeAlpha(petite, QImage::Format_RGB32)),           petite},
        {"entrelacee.gif",  imageGif(degradeAlpha({37, 21}, QImage::Format_RGB32), true),   {37, 21}},
        {"animee.gif",      imageGif(degradeAlpha({20, 12}, QImage::Format_RGB32), false, 3), {20, 12}},
        {"trait.xbm",       encoder(degradeAlpha(petite, QImage::Format_Mono), "XBM"),      petite},
        {"palette.xpm",     encoder(palette(petite, 16), "XPM"),                            petite},
        {"couleurs.xpm",    encoder(degradeAlpha({20, 12}, QImage::Format_ARGB32), "XPM"), {20, 12}},
        {"trait.pbm",       encoder(degradeAlpha(petite, QImage::Format_Mono), "PBM"),      petite},
        {"gris.pgm",        encoder(degradeAlpha(petite, QImage::Format_Grayscale8), "PGM"), petite},
        {"couleur.ppm",     encoder(degradeAlpha(petite, QImage::Format_RGB32), "PPM"),     petite},
        {"trait-texte.pbm", anymapTexte(degradeAlpha({20, 12}, QImage::Format_RGB32), '1'), {20, 12}},
        {"gris-texte.pgm",  anymapTexte(degradeAlpha({20, 12}, QImage::Format_RGB32), '2'), {20, 12}},
        {"couleur-texte.ppm", anymapTexte(degradeAlpha({20, 12}, QImage::Format_RGB32), '3', 15), {20, 12}},
        {"couleur16.ppm",   anymap16(degradeAlpha({20, 12}, QImage::Format_RGB32)),         {20, 12}},
    };
    // clang-format on
    QMap<QString, QByteArray> images;
    for (const Graine &g : graines) {
        if (!decodee(g)) {
            qWarning("fuzz_graines: the picture %s does not read as it should", g.nom);
            return {};
        }
        images.insert(QString::fromLatin1(g.nom), g.octets);
    }
    return images;
}

QMap<Lecteur, QMap<QString, QByteArray>> grandes()
{
    // Each at the least size that takes its reading: just larger than the work canvas, where a
    // photo is read reduced; just larger than twice the canvas, where a member is too.
    const QSize toile = auDelaDeLaToile({4, 3});
    const QSize page = auDelaDeLaToile({210, 297});
    // Higher than wide once turned by its Exif orientation, as a phone held upright takes it.
    const QSize portrait = auDelaDeLaToile({3, 4});
    const QSize membre = auDelaDuMembre({4, 3});
    // Headers: more pixels than any camera makes; fewer, but more memory than one reading may
    // take for a decoder that fills the whole picture (16 bits a channel); bytes enough for both.
    const QSize annoncee(20000, 14000);
    const QSize profonde(12000, 12000);
    constexpr qsizetype Remplissage = 40000;
    constexpr auto Mono = QImage::Format_Mono;
    constexpr auto Endommage = Erreur::Cause::FichierEndommage;
    constexpr auto Illisible = Erreur::Cause::FichierIllisible;
    // Which target reads which, so that none spends its time on a large picture that takes no
    // path a smaller one does not. The insertion reads a photo onto the canvas from every format
    // and depth, and a logo as a member is read: all of them. A member's reading reduces every
    // picture by a third besides, small ones too, so that of those above the canvas it needs only a
    // page whose ink is its bits of 0, counted inverted, and rows that turn into more than one band
    // of 32 bits; the member-size ones are its own. The clipboard's picture is read as a member,
    // then its work file is pasted reduced onto the canvas (wide, or turned upright): of the
    // member-size pictures only the phone's photo that every target has, which its decoder
    // reduces; one of one bit, reduced once decoded as in the other two targets, cost the clipboard
    // target four fifths of its inputs.
    constexpr unsigned I = bit(Lecteur::Insertion);
    constexpr unsigned IM = I | bit(Lecteur::Membre);
    constexpr unsigned IP = I | bit(Lecteur::PressePapiers);
    constexpr unsigned T = IM | IP;
    // clang-format off
    const Grande graines[] = {
        {"grande-trait.png",     I,  encoder(degradeAlpha(toile, Mono), "PNG"),                   toile},
        {"grande-palette.png",   I,  encoder(palette(toile, 16), "PNG"),                          toile},
        {"grande-gris.png",      I,  encoder(degradeAlpha(toile, QImage::Format_Grayscale8), "PNG"), toile},
        {"grande-gris16.png",    I,  encoder(degradeAlpha(toile, QImage::Format_Grayscale16), "PNG"), toile},
        {"grande-rvb.png",       IP, encoder(degradeAlpha(toile, QImage::Format_RGB32), "PNG"),   toile},
        {"grande-alpha.png",     T,  encoder(degradeAlpha(toile, QImage::Format_ARGB32), "PNG"),  toile},
        {"grande-rvb16.png",     I,  encoder(degradeAlpha(toile, QImage::Format_RGBX64), "PNG"),  toile},
        {"grande-alpha16.png",   I,  encoder(degradeAlpha(toile, QImage::Format_RGBA64), "PNG"),  toile},
        {"membre-trait.png",     IM, encoder(degradeAlpha(membre, Mono), "PNG"),                  membre, true},
        {"page-scannee.bmp",     I,  encoder(pageDeMots(page), "BMP"),                            page},
        {"page-scannee.png",     IM, encoder(pageDeMots(page), "PNG"),                            page},
        {"ecran.bmp",            I,  ImageMembre::versBmp(degradeAlpha(toile, QImage::Format_RGB32)), toile},
        {"ecran-rle.bmp",        I,  bmpRle8Plages(toile, 7),                                     toile},
        {"telephone-reelle.jpg", IP, tournee(encoder(photoReelle(portrait.transposed()), "JPG")), portrait},
        {"annoncee.png",         T,  pngAnnonce(annoncee, 8, 2, Remplissage),                     {}},
        {"profonde-annoncee.png",T,  pngAnnonce(profonde, 16, 6, Remplissage),                    {}},
        {"annoncee.jpg",         T,  jpegAnnonce(annoncee, Remplissage),                          {}},
        // Qt's reader of bitmaps refuses any beyond 16,384 pixels squared, as many as the
        // program's cap: the picture cannot be read.
        {"annoncee-rle.bmp",     T,  bmpRle8Plages(annoncee, 7, 2),                               {}, false, Illisible},
        // Cut short where their pixels begin, their headers announcing more than their bytes give.
        {"coupee.png",           T,  pngCoupe(encoder(photo(membre, Mono), "PNG")),               {}, false, Endommage},
        {"coupee.jpg",           T,  jpegCoupeAuScan(encoder(photo(membre), "JPG")),              {}, false, Endommage},
        {"coupee.bmp",           T,  enteteBmp(membre),                                           {}, false, Endommage},
        // Short of a scan: a component that none held, a progressive picture's last bits.
        {"composante-sans-scan.jpg", T, jpegScansSepares({48, 36}, 2),                            {}, false, Illisible},
        {"progressive-sans-dernier-scan.jpg", T,
         sansDernierScan(encoder(degradeAlpha({48, 36}, QImage::Format_RGB32), "JPG", true)),          {}, false, Illisible},
    };
    // clang-format on
    QMap<Lecteur, QMap<QString, QByteArray>> images;
    for (const Grande &g : graines) {
        if (g.octets.isEmpty() || !luePourCeQuElleEst(g)) {
            qWarning("fuzz_graines: the picture %s does not read as it should", g.nom);
            return {};
        }
        for (const Lecteur lecteur : {Lecteur::Membre, Lecteur::Insertion, Lecteur::PressePapiers}) {
            if (g.lecteurs & bit(lecteur))
                images[lecteur].insert(QString::fromLatin1(g.nom), g.octets);
        }
    }
    return images;
}

} // namespace ImagesGraines
