#include "EnvironnementTest.h"
#include "ImageEncodee.h"
#include "ImageLibrairie.h"
#include "IndicesDansLaTable.h"
#include "OctetsHostiles.h"
#include "OctetsLus.h"
#include "OctetsTroues.h"
#include "PlafondMemoire.h"
#include "PremierPixelFaux.h"

#include "images/DecodeurPng.h"
#include "images/LectureBmp.h"
#include "images/LectureImage.h"
#include "images/LecturePngBits.h"
#include "images/OctetsImage.h"
#include "images/ReductionBoites.h"
#include "joints/Cadrage.h"
#include "joints/CommandesImages.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>
#include <sys/stat.h>
#include <vector>
#include <zlib.h>

namespace {

QImage uni(QSize taille, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(taille, format);
    image.fill(Qt::white);
    return image;
}

// A 24-bit BMP of the picture as Qt writes it, then changed in place: `modifier` gets the bytes.
template <typename Modification>
QByteArray bmp24(const QImage &image, Modification modifier)
{
    QByteArray bmp = imageEncodee(image, "bmp");
    modifier(bmp);
    return bmp;
}

QByteArray bmp24(QSize taille)
{
    return imageEncodee(degrade(taille), "bmp");
}

// A PNG of two by two pixels whose header, checksum included, says this size.
QByteArray pngAnnoncant(QSize taille)
{
    QByteArray png = imageEncodee(uni(QSize(2, 2)), "png");
    qToBigEndian(quint32(taille.width()), png.data() + 16);
    qToBigEndian(quint32(taille.height()), png.data() + 20);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17);
    qToBigEndian(quint32(crc), png.data() + 29);
    return png;
}

// A photo's JPEG without its last third, end marker included.
QByteArray jpegCoupe()
{
    const QByteArray jpeg = imageEncodee(degrade(QSize(64, 48)), "jpeg");
    return jpeg.first(jpeg.size() * 2 / 3);
}

// A bitmap of `bits` a pixel without compression, every row there: zeros, with a grey table.
QByteArray bmpEntier(QSize taille, int bits)
{
    const qsizetype ligne = (qsizetype(taille.width()) * bits + 31) / 32 * 4;
    QList<QRgb> gris;
    for (int i = 0; bits <= 8 && i < (1 << bits); ++i)
        gris.append(qRgb(i, i, i));
    return bmpBrut(taille, bits, 0, gris, QByteArray(ligne * taille.height(), '\0'));
}

// A page scanned in one bit a pixel: white, with lines of black strokes of uneven widths, so that
// the blocks of a reduction see every mix of both.
QImage pageScannee(QSize taille)
{
    QImage page(taille, QImage::Format_Mono);
    page.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    page.fill(0);
    for (int y = taille.height() / 10; y < taille.height() * 9 / 10; ++y) {
        if (y % 13 >= 8)
            continue;
        for (int x = taille.width() / 10; x < taille.width() * 9 / 10; ++x) {
            if ((x * 7 + y) % 11 < 4)
                page.setPixel(x, y, 1);
        }
    }
    return page;
}

// The reference of a reduction: each pixel the mean of its block of the whole picture, the
// blocks of columns and rows starting at x × W / w and y × H / h, the means of its premultiplied
// colours rounded to nearest.
QImage reductionDeReference(const QImage &entiere, QSize taille)
{
    const QImage source = entiere.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage reduite(taille, QImage::Format_ARGB32_Premultiplied);
    const auto borne = [](int i, int grande, int petite) { return int(qint64(i) * grande / petite); };
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x) {
            std::array<quint64, 4> somme{};
            quint64 n = 0;
            for (int sy = borne(y, source.height(), taille.height());
                 sy < borne(y + 1, source.height(), taille.height()); ++sy) {
                const auto *ligne = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
                for (int sx = borne(x, source.width(), taille.width());
                     sx < borne(x + 1, source.width(), taille.width()); ++sx) {
                    somme[0] += quint64(qRed(ligne[sx]));
                    somme[1] += quint64(qGreen(ligne[sx]));
                    somme[2] += quint64(qBlue(ligne[sx]));
                    somme[3] += quint64(qAlpha(ligne[sx]));
                    ++n;
                }
            }
            const auto moyenne = [n](quint64 total) { return int((total + n / 2) / n); };
            reduite.setPixel(x, y, qRgba(moyenne(somme[0]), moyenne(somme[1]), moyenne(somme[2]), moyenne(somme[3])));
        }
    }
    return reduite;
}

// A picture in a format the image library reads, whole.
struct Forme
{
    const char *nom;
    QByteArray octets;
};

// Every format the image library reads here, in the forms that change how its decoder reads.
QList<Forme> formes()
{
    const QImage photo = degrade(QSize(120, 90));
    const QImage indexee = photo.convertToFormat(QImage::Format_Indexed8);
    const QImage trait = photo.convertToFormat(QImage::Format_Mono);
    const QImage icone = photo.scaled(64, 48);
    return {
        {"GIF", imageGif(photo)},
        {"interlaced GIF", imageGif(photo, true)},
        {"GIF of 800 by 600", imageGif(degrade(QSize(800, 600)))},
        {"JPEG", imageEncodee(photo, "jpeg")},
        {"progressive JPEG", jpegProgressif(photo)},
        {"PNG", imageEncodee(photo, "png")},
        {"16-bit PNG", imageEncodee(photo.convertToFormat(QImage::Format_RGBX64), "png")},
        {"PNG of a palette", imageEncodee(indexee, "png")},
        {"24-bit BMP", imageEncodee(photo, "bmp")},
        {"8-bit BMP", imageEncodee(indexee, "bmp")},
        {"24-bit OS/2 BMP", bmpOs2(photo, 24)},
        {"8-bit OS/2 BMP", bmpOs2(photo, 8)},
        {"one-bit OS/2 BMP", bmpOs2(photo, 1)},
        {"icon", imageEncodee(icone, "ico")},
        {"icon holding a PNG", icoDePng(icone)},
        {"cursor", imageEncodee(icone, "cur")},
        {"PPM", imageEncodee(photo, "ppm")},
        {"PGM", imageEncodee(photo, "pgm")},
        {"PBM", imageEncodee(trait, "pbm")},
        {"XBM", imageEncodee(trait, "xbm")},
        {"XPM", imageEncodee(indexee, "xpm")},
    };
}

// Where the segment of this marker begins in a JPEG's header (its 0xFF), walked from segment to
// segment; -1 where none comes before the first scan.
qsizetype segmentJpeg(const QByteArray &jpeg, int marqueur)
{
    for (qsizetype p = 2; p + 3 < jpeg.size();) {
        const int m = uchar(jpeg[p + 1]);
        if (m == marqueur)
            return p;
        if (m == 0xDA)
            return -1;
        p += 2 + (uchar(jpeg[p + 2]) << 8) + uchar(jpeg[p + 3]);
    }
    return -1;
}

// The frame header of a baseline or progressive JPEG.
qsizetype trameJpeg(const QByteArray &jpeg)
{
    const qsizetype base = segmentJpeg(jpeg, 0xC0);
    return base >= 0 ? base : segmentJpeg(jpeg, 0xC2);
}

// Bytes that are no segment's between two segments of the header, which the JPEG library passes
// over with a warning.
QByteArray avecOctetsEntreSegments(QByteArray jpeg)
{
    return jpeg.insert(trameJpeg(jpeg), QByteArray("\x12\x34", 2));
}

// The frame header announcing this size over the data of the picture's own.
QByteArray tramePlusGrande(QByteArray jpeg, QSize taille)
{
    const qsizetype p = trameJpeg(jpeg);
    qToBigEndian(quint16(taille.height()), jpeg.data() + p + 5);
    qToBigEndian(quint16(taille.width()), jpeg.data() + p + 7);
    return jpeg;
}

QByteArray fermeeJpeg(const QByteArray &octets)
{
    return octets + QByteArray("\xFF\xD9", 2);
}

QByteArray fermeePng(const QByteArray &octets)
{
    return octets + morceauPng("IEND", {});
}

// Where a PNG's image data begin: the length of its first IDAT chunk.
qsizetype donneesPng(const QByteArray &png)
{
    return png.indexOf("IDAT") - 4;
}

// A PNG's header chunk's data: its size, bits a sample, colour type and interlace.
QByteArray entetePng(quint32 largeur, quint32 hauteur, int profondeur, int couleur, int entrelacement = 0)
{
    QByteArray entete(13, '\0');
    qToBigEndian(largeur, entete.data());
    qToBigEndian(hauteur, entete.data() + 4);
    entete[8] = char(profondeur);
    entete[9] = char(couleur);
    entete[12] = char(entrelacement);
    return entete;
}

// A PNG of three by three pixels in red, green and blue whose deflate stream holds `apres` bytes of
// zeros more than its rows: data that go on inflating past them.
QByteArray pngGonflant(qsizetype apres)
{
    const QByteArray entete = entetePng(3, 3, 8, 2);
    QByteArray bruts;
    for (int y = 0; y < 3; ++y)
        bruts += QByteArray(1, '\0') + QByteArray(9, char(y * 40));
    bruts += QByteArray(apres, '\0');
    QByteArray donnees(qsizetype(compressBound(uLong(bruts.size()))), '\0');
    uLongf taille = uLongf(donnees.size());
    compress2(reinterpret_cast<Bytef *>(donnees.data()), &taille, reinterpret_cast<const Bytef *>(bruts.constData()),
              uLong(bruts.size()), 9);
    donnees.truncate(qsizetype(taille));
    return fermeePng(QByteArray("\x89PNG\r\n\x1a\n") + morceauPng("IHDR", entete) + morceauPng("IDAT", donnees));
}

// A PNG taken apart around its image data: the chunks before them, their data joined, the chunks
// after them.
struct PartiesPng
{
    QByteArray avant;
    QByteArray flux;
    QByteArray apres;
};

PartiesPng parties(const QByteArray &png)
{
    PartiesPng p{png.first(8), {}, {}};
    for (qsizetype i = 8; i + 12 <= png.size();) {
        const qsizetype longueur = qFromBigEndian<quint32>(png.constData() + i);
        const QByteArray chunk = png.mid(i, longueur + 12);
        if (chunk.mid(4, 4) == "IDAT")
            p.flux += chunk.mid(8, longueur);
        else
            (p.flux.isEmpty() ? p.avant : p.apres) += chunk;
        i += longueur + 12;
    }
    return p;
}

// The PNG of these parts with `flux` as its image data, in chunks of `morceau` bytes.
QByteArray assemblee(const PartiesPng &p, const QByteArray &flux, qsizetype morceau = 1 << 30)
{
    QByteArray png = p.avant;
    for (qsizetype i = 0; i < flux.size(); i += morceau)
        png += morceauPng("IDAT", flux.mid(i, morceau));
    return png + p.apres;
}

// The bytes of a zlib stream, and a stream of these bytes.
QByteArray inflee(const QByteArray &flux, qsizetype taille)
{
    QByteArray bruts(taille, '\0');
    uLongf n = uLongf(taille);
    uncompress(reinterpret_cast<Bytef *>(bruts.data()), &n, reinterpret_cast<const Bytef *>(flux.constData()),
               uLong(flux.size()));
    return bruts;
}

QByteArray deflatee(const QByteArray &bruts, int niveau = 9)
{
    QByteArray flux(qsizetype(compressBound(uLong(bruts.size()))), '\0');
    uLongf n = uLongf(flux.size());
    compress2(reinterpret_cast<Bytef *>(flux.data()), &n, reinterpret_cast<const Bytef *>(bruts.constData()),
              uLong(bruts.size()), niveau);
    return flux.first(qsizetype(n));
}

// A PNG of one bit a pixel in every way it may stand or fail around its image data: the bytes, and
// whether its rows are read without the PNG library (which takes them then as they are read).
struct FautePng
{
    const char *nom;
    QByteArray octets;
    bool sansBibliotheque;
};

QList<FautePng> fautesPngBits(const QByteArray &png)
{
    const PartiesPng p = parties(png);
    const qsizetype largeur = qFromBigEndian<quint32>(p.avant.constData() + 16);
    const qsizetype hauteur = qFromBigEndian<quint32>(p.avant.constData() + 20);
    const qsizetype pas = 1 + (largeur + 7) / 8;
    const QByteArray bruts = inflee(p.flux, pas * hauteur);
    const qsizetype donnees = p.avant.size() + 8;
    QByteArray mauvaisCrc = morceauPng("tEXt", "Comment\0scan");
    mauvaisCrc[mauvaisCrc.size() - 1] = char(mauvaisCrc.back() ^ 1);
    QByteArray crcFaux = png;
    crcFaux[donnees + p.flux.size()] = char(crcFaux[donnees + p.flux.size()] ^ 1);
    QByteArray adlerFaux = p.flux;
    adlerFaux[adlerFaux.size() - 1] = char(adlerFaux.back() ^ 1);
    QByteArray filtreInconnu = bruts;
    filtreInconnu[pas * (hauteur / 2)] = 5;
    QByteArray menteuse = png;
    qToBigEndian(quint32(p.flux.size() + 1000), menteuse.data() + p.avant.size());
    const QByteArray moitie = p.flux.first(p.flux.size() / 2);
    const QByteArray avecTexte = p.avant + morceauPng("IDAT", moitie) + morceauPng("tEXt", "Comment\0scan")
        + morceauPng("IDAT", p.flux.sliced(moitie.size())) + p.apres;
    return {
        {"", png, true},
        {" without its end chunk", png.chopped(12), true},
        {", cut in its image data", png.first(donnees + p.flux.size() / 2), false},
        {", cut before its image data's CRC", png.first(donnees + p.flux.size()), false},
        {", its image data's CRC wrong", crcFaux, false},
        {", a text's CRC wrong before its image data", assemblee({p.avant + mauvaisCrc, {}, p.apres}, p.flux), true},
        {", a text's CRC wrong after its image data", assemblee({p.avant, {}, mauvaisCrc + p.apres}, p.flux), true},
        {", its image data inflating past its rows", assemblee(p, deflatee(bruts + QByteArray(3 * pas, '\0'))), false},
        {", its image data short of its last row", assemblee(p, deflatee(bruts.chopped(pas))), false},
        {", its stream's Adler-32 wrong", assemblee(p, adlerFaux), false},
        {", its rows filtered by every filter", assemblee(p, deflatee(lignesFiltrees(bruts, pas))), true},
        {", a row's filter one the format has not", assemblee(p, deflatee(filtreInconnu)), false},
        {", its image data stored", assemblee(p, deflatee(bruts, 0)), true},
        {", its image data in chunks of 7 bytes", assemblee(p, p.flux, 7), true},
        {", an empty image data chunk after them", assemblee({p.avant, {}, morceauPng("IDAT", {}) + p.apres}, p.flux),
         true},
        {", a text among its image data", avecTexte, false},
        {", image data after its stream's end", assemblee({p.avant, {}, morceauPng("IDAT", "....") + p.apres}, p.flux),
         false},
        {", its image data chunk announcing more than the file holds", menteuse, false},
    };
}

// Where the rows of a PNG of one bit a pixel begin, for its rows read without the PNG library: the
// first image data chunk's data, all the bytes the reading may take.
LecturePngBits::Debut debutBits(const QByteArray &png)
{
    const qsizetype avant = parties(png).avant.size();
    return {avant + 8, qFromBigEndian<quint32>(png.constData() + avant), qint64(1) << 30, qint64(1) << 30,
            png[25] == 0};
}

// A PNG of every kind the image library turns into a picture its own way, and interlaced.
QList<Forme> formesPng()
{
    const QImage photo = degrade(QSize(120, 90));
    QImage transparente = photo.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < transparente.width(); ++x)
        transparente.setPixel(x, 3, qRgba(x, 20, 30, x * 2));
    return {
        {"one-bit PNG", imageEncodee(pageScannee(QSize(120, 90)), "png")},
        {"grey PNG", imageEncodee(photo.convertToFormat(QImage::Format_Grayscale8), "png")},
        {"16-bit grey PNG", imageEncodee(photo.convertToFormat(QImage::Format_Grayscale16), "png")},
        {"PNG of a palette", imageEncodee(photo.convertToFormat(QImage::Format_Indexed8), "png")},
        {"PNG", imageEncodee(photo, "png")},
        {"PNG with transparency", imageEncodee(transparente, "png")},
        {"16-bit PNG", imageEncodee(photo.convertToFormat(QImage::Format_RGBX64), "png")},
        {"16-bit PNG with transparency", imageEncodee(transparente.convertToFormat(QImage::Format_RGBA64), "png")},
        {"interlaced PNG", pngEntrelace(photo)},
    };
}

// A JPEG whose blocks are coded arithmetically.
QByteArray jpegArithmetique()
{
    return jpegLibrairie(degrade(QSize(160, 120)), CodageJpeg::Arithmetique);
}

// A JPEG in each of its codings whose decoder tells where its data end.
QList<Forme> formesJpeg()
{
    const QImage photo = degrade(QSize(160, 120));
    return {
        {"baseline JPEG", imageEncodee(photo, "jpeg")},
        {"JPEG with restart markers", jpegLibrairie(photo, CodageJpeg::Redemarrages)},
        {"progressive JPEG", jpegProgressif(photo)},
        {"grey JPEG", imageEncodee(photo.convertToFormat(QImage::Format_Grayscale8), "jpeg")},
    };
}

// A file of these bytes, then `nombre` chunks each announcing `longueur` bytes that a hole of
// `creux` bytes fills (it reads as zeros and costs the disk nothing; by default the chunk's data
// and checksum), then the bytes after.
void ecrireChunksCreux(const QString &chemin, const QByteArray &avant, int nombre, qint64 longueur,
                       const QByteArray &apres, std::optional<qint64> creux = std::nullopt)
{
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    QVERIFY(fichier.write(avant) == avant.size());
    QByteArray entete(4, '\0');
    qToBigEndian(quint32(longueur), entete.data());
    for (int i = 0; i < nombre; ++i) {
        QVERIFY(fichier.write(entete + "teXt") == 8);
        QVERIFY(fichier.seek(fichier.pos() + creux.value_or(longueur + 4)));
    }
    QVERIFY(fichier.write(apres) == apres.size());
}

// The most data a JPEG segment holds: its length counts itself, in two bytes.
constexpr qint64 DonneesSegmentMax = 65533;

// The JPEG with comment segments of `octets` bytes in all at `ou`, each of the most data a segment
// holds, those data holes.
QList<MorceauTroue> segmentsTroues(const QByteArray &jpeg, qsizetype ou, qint64 octets)
{
    QList<MorceauTroue> morceaux{{jpeg.first(ou), 0}};
    for (qint64 n = 0; n < octets; n += 4 + DonneesSegmentMax)
        morceaux.append({QByteArray::fromHex("fffeffff"), DonneesSegmentMax});
    morceaux.append({jpeg.sliced(ou), 0});
    return morceaux;
}

// Where a progressive JPEG's second scan begins: a scan's data never hold a marker's bytes.
qsizetype secondScan(const QByteArray &jpeg)
{
    const QByteArrayView debutScan("\xFF\xDA", 2);
    return jpeg.indexOf(debutScan, jpeg.indexOf(debutScan) + 2);
}

// The PNG with `nombre` chunks of this type at `ou`, each announcing the most a chunk may (2 GiB),
// their data and checksums holes.
QList<MorceauTroue> chunksTroues(const QByteArray &png, qsizetype ou, const char *type, int nombre)
{
    constexpr qint64 Longueur = 0x7fffffff;
    QByteArray entete(4, '\0');
    qToBigEndian(quint32(Longueur), entete.data());
    QList<MorceauTroue> morceaux{{png.first(ou), 0}};
    for (int i = 0; i < nombre; ++i)
        morceaux.append({entete + QByteArray(type, 4), Longueur + 4});
    morceaux.append({png.sliced(ou), 0});
    return morceaux;
}

// A mebibyte of zeros deflated by a deflater of its own, without the zlib stream's header: blocks
// that refer to nothing before them, and end the byte they end in. Repeated, a stream of zeros as
// long as wanted, a thousandth of its size.
QByteArray megaZerosDeflate()
{
    const QByteArray zeros(1 << 20, '\0');
    z_stream flux{};
    if (deflateInit2(&flux, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("no deflater");
    QByteArray sortie(qsizetype(deflateBound(&flux, uLong(zeros.size()))), '\0');
    flux.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
    flux.avail_in = uInt(zeros.size());
    flux.next_out = reinterpret_cast<Bytef *>(sortie.data());
    flux.avail_out = uInt(sortie.size());
    const int issue = deflate(&flux, Z_FULL_FLUSH);
    sortie.truncate(qsizetype(flux.total_out));
    deflateEnd(&flux);
    if (issue != Z_OK || flux.avail_in != 0)
        qFatal("the zeros were not deflated");
    return sortie;
}

// The size of the black grey PNGs below: their rows, 1,001,000 bytes (1,001,875 interlaced), take
// less than a mebibyte.
constexpr QSize TailleNoire(1000, 1000);

// A black grey PNG, interlaced or not, whose image data go on past its rows: its stream's first
// `mebioctets` mebibytes of zeros in chunks of `chunk` bytes, then `suite` chunks more of
// `longueur` bytes each whose data and checksums are holes.
QList<MorceauTroue> pngApresSesLignes(int mebioctets, qsizetype chunk, int suite, qint64 longueur,
                                      bool entrelacee = false)
{
    const QByteArray flux = QByteArray("\x78\xDA", 2) + megaZerosDeflate().repeated(mebioctets);
    const QByteArray entete =
        entetePng(quint32(TailleNoire.width()), quint32(TailleNoire.height()), 8, 0, entrelacee ? 1 : 0);
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n") + morceauPng("IHDR", entete);
    for (qsizetype i = 0; i < flux.size(); i += chunk)
        png += morceauPng("IDAT", flux.mid(i, chunk));
    QByteArray suivant(4, '\0');
    qToBigEndian(quint32(longueur), suivant.data());
    QList<MorceauTroue> morceaux{{png, 0}};
    for (int i = 0; i < suite; ++i)
        morceaux.append({suivant + "IDAT", longueur + 4});
    morceaux.append({morceauPng("IEND", {}), 0});
    return morceaux;
}

// A picture of these bytes with holes, inserted as the assembly photo from a file, with the bytes
// the process read meanwhile (negative where the system does not tell them), and read from memory
// as a sheet's member.
struct LectureTrouee
{
    Resultat<LectureImage::ImageLue> inseree;
    qint64 lus;
    Resultat<QImage> membre;
};

LectureTrouee lireTrouee(const QString &chemin, const QList<MorceauTroue> &morceaux)
{
    ecrireTroue(chemin, morceaux);
    const qint64 avant = octetsLusParLeProcessus();
    Resultat<LectureImage::ImageLue> inseree = CommandesImages::accepterPhoto(EtatImages::Assemblage, chemin);
    const qint64 lus = avant < 0 ? -1 : octetsLusParLeProcessus() - avant;
    const OctetsTroues enMemoire(morceaux);
    return {std::move(inseree), lus, LectureImage::depuisOctets(enMemoire.vue(), QStringLiteral("Pic0.Tmp"))};
}

// The picture of these bytes is read, from memory and from a file, or refused, with the one message
// for a picture that cannot be read.
void lueOuNon(const QByteArray &octets, bool lisible)
{
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("photo"));
    ecrireOctets(chemin, octets);
    const QString nonLue = QStringLiteral(" ne peut pas être lue : le fichier est endommagé ou n'est pas une image.");
    const auto photo = [](const Resultat<LectureImage::ImageLue> &lue) -> Resultat<QImage> {
        if (!lue.ok())
            return lue.erreur;
        return lue.valeur->image;
    };
    const LectureImage::TailleVoulue voulue = [](QSize taille) { return taille / 2; };
    for (const Resultat<QImage> &lue :
         {LectureImage::depuisOctets(octets, QStringLiteral("Pic0.Tmp")), LectureImage::depuisFichier(chemin),
          photo(LectureImage::depuisOctetsReduite(octets, QStringLiteral("Pic0.Tmp"), voulue)),
          photo(LectureImage::depuisFichierReduite(chemin, voulue))}) {
        QVERIFY2(lue.ok() == lisible, qPrintable(lue.erreur.message(Langue::Fr)));
        if (!lisible) {
            QCOMPARE(lue.erreur.cause(), Erreur::Cause::FichierIllisible);
            QVERIFY(lue.erreur.message(Langue::Fr).endsWith(nonLue));
        }
    }
}

// A picture file on disk followed by a hole of `queue` bytes, which reads as zeros and costs the
// disk nothing: a download cut short and filled to its length, or a file of gigabytes.
void ecrireAvecQueue(const QString &chemin, const QByteArray &octets, qint64 queue)
{
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    QVERIFY(fichier.write(octets) == octets.size());
    QVERIFY(fichier.resize(octets.size() + queue));
}

// A plain 24-bit bitmap of `taille` on disk, its rows left a hole that reads as black pixels,
// but for its top `rouges` rows, red: a file of hundreds of megabytes that costs the disk little.
void ecrireBmpCreux(const QString &chemin, QSize taille, int rouges)
{
    QByteArray entete = bmpUni(QSize(1, 1), 0).first(LectureBmp::Entetes);
    const qsizetype ligne = LectureBmp::octetsParLigne(taille.width());
    const qint64 total = LectureBmp::Entetes + qint64(ligne) * taille.height();
    qToLittleEndian(quint32(total), entete.data() + 2);
    qToLittleEndian(qint32(taille.width()), entete.data() + 18);
    qToLittleEndian(qint32(taille.height()), entete.data() + 22);
    qToLittleEndian(quint32(total - LectureBmp::Entetes), entete.data() + 34);
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    QVERIFY(fichier.write(entete) == entete.size());
    // The top rows are the last ones of the file.
    QByteArray rouge(ligne, '\0');
    for (int x = 0; x < taille.width(); ++x)
        rouge[3 * x + 2] = char(255);
    QVERIFY(fichier.seek(total - qint64(ligne) * rouges));
    for (int y = 0; y < rouges; ++y)
        QVERIFY(fichier.write(rouge) == rouge.size());
    QVERIFY(fichier.resize(total));
}

// The indices of a picture of `bits` a pixel (1, 4 or 8) that name every colour it can, a byte a
// pixel, row after row from the top: the first pixels name 0, 1 and the last, and each pixel
// another than its neighbours.
QByteArray indicesDeToutes(QSize taille, int bits)
{
    const int nombre = 1 << bits;
    QByteArray indices(qsizetype(taille.width()) * taille.height(), '\0');
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x)
            indices[qsizetype(y) * taille.width() + x] = char((x * 37 + y * 91) % nombre);
    }
    indices[1] = 1;
    indices[2] = char(nombre - 1);
    return indices;
}

// A bitmap of `bits` a pixel without compression whose pixels are those indices, under this table.
QByteArray bmpIndices(QSize taille, int bits, const QList<QRgb> &couleurs)
{
    const QByteArray indices = indicesDeToutes(taille, bits);
    const qsizetype ligne = (qsizetype(taille.width()) * bits + 31) / 32 * 4;
    QByteArray rangees;
    for (int y = taille.height() - 1; y >= 0; --y) {
        QByteArray rangee(ligne, '\0');
        for (int x = 0; x < taille.width(); ++x) {
            const int bit = x * bits;
            const int indice = uchar(indices[qsizetype(y) * taille.width() + x]);
            rangee[bit / 8] = char(uchar(rangee[bit / 8]) | indice << (8 - bits - bit % 8));
        }
        rangees += rangee;
    }
    return bmpBrut(taille, bits, 0, couleurs, rangees);
}

// The picture as the image library decodes it into memory of zeros, as the program has it decoded
// (a bitmap by runs that jumps over pixels leaves them as they are), in the colours its own
// conversion gives each of its pixels (those of a palette picture whose index is past its table,
// black or, where the table has transparency, transparent).
QImage couleursDuDecodeur(QByteArray octets)
{
    QBuffer tampon(&octets);
    QImageReader lecteur(&tampon);
    QImage image(lecteur.size(), lecteur.imageFormat());
    image.fill(0);
    lecteur.read(&image);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(MorceauTroue)

// A picture from outside is decoded only when the size its header announces is one the program
// can hold and one its bytes can give.
class TestLectureImage : public QObject
{
    Q_OBJECT

private slots:
    void lecture_data()
    {
        using C = Erreur::Cause;
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("cause");
        // clang-format off
        QTest::addRow("BMP photo") << imageEncodee(uni(QSize(727, 545)), "bmp") << int(C::Aucune);
        QTest::addRow("JPEG photo") << imageEncodee(uni(QSize(640, 480)), "jpeg") << int(C::Aucune);
        // A white one-bit PNG packs many pixels into few bytes, within what deflate can do.
        QTest::addRow("white one-bit PNG") << imageEncodee(uni(QSize(2000, 2000), QImage::Format_Mono), "png") << int(C::Aucune);
        QTest::addRow("58-byte BMP of 5,600 by 5,600") << bmpGeant() << int(C::FichierEndommage);
        QTest::addRow("BMP header of 10,000 by 10,000") << bmpAnnoncant(QSize(10000, 10000)) << int(C::FichierEndommage);
        QTest::addRow("PNG header of 20,000 by 20,000") << pngAnnoncant(QSize(20000, 20000)) << int(C::FichierEndommage);
        // Eight bytes a pixel, which the decoder fills whole before the picture is reduced: a
        // camera's size is read, one no camera makes is too large.
        QTest::addRow("16-bit PNG of 2,000 by 2,000") << pngNoir(QSize(2000, 2000), 16, 6) << int(C::Aucune);
        QTest::addRow("16-bit PNG of 4,200 by 4,200") << pngNoir(QSize(4200, 4200), 16, 6) << int(C::Aucune);
        QTest::addRow("16-bit PNG of 6,000 by 4,000") << pngNoir(QSize(6000, 4000), 16, 2) << int(C::Aucune);
        QTest::addRow("16-bit PNG of 12,000 by 12,000") << pngNoir(QSize(12000, 12000), 16, 6) << int(C::TropGrand);
        QTest::addRow("text") << QByteArray("no picture") << int(C::FichierIllisible);
        QTest::addRow("empty") << QByteArray() << int(C::FichierIllisible);
        QTest::addRow("random bytes") << octetsAuHasard(2000) << int(C::FichierIllisible);
        // A phone's photos, decoded reduced.
        QTest::addRow("JPEG of 48 Mpx") << jpegGris(QSize(8000, 6000)) << int(C::Aucune);
        QTest::addRow("JPEG of 200 Mpx") << jpegGris(QSize(16320, 12240)) << int(C::Aucune);
        QTest::addRow("JPEG of 400 Mpx") << jpegGris(QSize(20000, 20000)) << int(C::TropGrand);
        QTest::addRow("JPEG cut short") << jpegCoupe() << int(C::FichierIllisible);
        // A size its decoder refuses, as it would a damaged picture's: too large all the same.
        QTest::addRow("PNG of 1 by 1,000,000") << pngNoir(QSize(1, 1000000), 1, 0) << int(C::Aucune);
        QTest::addRow("PNG of 1 by 1,000,001") << pngNoir(QSize(1, 1000001), 1, 0) << int(C::TropGrand);
        QTest::addRow("PNG of 1,000,001 by 1") << pngNoir(QSize(1000001, 1), 1, 0) << int(C::TropGrand);
        QTest::addRow("JPEG of 1 by 65,500") << jpegGris(QSize(1, 65500)) << int(C::Aucune);
        QTest::addRow("JPEG of 65,501 by 1") << jpegGris(QSize(65501, 1)) << int(C::TropGrand);
        QTest::addRow("PNG header of 1 by 1,000,001 on 60 bytes") << pngAnnoncant(QSize(1, 1000001)) << int(C::FichierEndommage);
        // clang-format on
    }
    void lecture()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, cause);
        const Resultat<QImage> image = LectureImage::depuisOctets(octets, QStringLiteral("Pic0.Tmp"));
        QCOMPARE(int(image.erreur.cause()), cause);
        QCOMPARE(image.ok(), cause == int(Erreur::Cause::Aucune));
        if (!image.ok())
            QVERIFY(image.erreur.message(Langue::Fr).contains(QStringLiteral("Pic0.Tmp")));
    }

    // Whatever keeps a picture from being read, damage included, says one thing; a picture too
    // large says so, with its size.
    void messages_data()
    {
        const QString nonLue = QStringLiteral("L'image photo.jpg ne peut pas être lue : le fichier est endommagé ou "
                                              "n'est pas une image.");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("message");
        QTest::addRow("text") << QByteArray("no picture") << nonLue;
        QTest::addRow("random bytes") << octetsAuHasard(2000) << nonLue;
        QTest::addRow("more pixels than bytes") << bmpGeant() << nonLue;
        QTest::addRow("JPEG cut short") << jpegCoupe() << nonLue;
        QTest::addRow("JPEG of 400 Mpx") << jpegGris(QSize(20000, 20000))
                                         << QStringLiteral("L'image photo.jpg est trop grande (20000 × 20000 pixels).");
        QTest::addRow("PNG of 1 by 1,000,001")
            << pngNoir(QSize(1, 1000001), 1, 0)
            << QStringLiteral("L'image photo.jpg est trop grande (1 × 1000001 pixels).");
        QTest::addRow("JPEG of 1 by 65,501")
            << jpegGris(QSize(1, 65501)) << QStringLiteral("L'image photo.jpg est trop grande (1 × 65501 pixels).");
        QTest::addRow("GIF cut short") << imageGif(degrade(QSize(800, 600))).first(120000) << nonLue;
    }
    void messages()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, message);
        QCOMPARE(LectureImage::depuisOctets(octets, QStringLiteral("photo.jpg")).erreur.message(Langue::Fr), message);
    }

    // A picture larger than the program needs is decoded reduced, whatever its format: a phone's
    // photo is neither refused nor does it take the memory of all its pixels. What is left shows
    // the picture.
    void photosReduites_data()
    {
        using F = FormatPhoto;
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QSize>("lue");
        QTest::addRow("JPEG, 48 Mpx by 4") << int(F::Jpeg) << QSize(8000, 6000) << QSize(2000, 1500);
        QTest::addRow("JPEG, 200 Mpx by 8") << int(F::Jpeg) << QSize(16320, 12240) << QSize(2040, 1530);
        QTest::addRow("JPEG, odd size") << int(F::Jpeg) << QSize(4001, 3001) << QSize(2000, 1500);
        QTest::addRow("JPEG not reduced") << int(F::Jpeg) << QSize(2000, 1500) << QSize(2000, 1500);
        QTest::addRow("BMP, 48 Mpx by 4") << int(F::Bmp) << QSize(8000, 6000) << QSize(2000, 1500);
        QTest::addRow("16-bit PNG, 24 Mpx by 2") << int(F::Png16) << QSize(6000, 4000) << QSize(3000, 2000);
        QTest::addRow("PNG, 48 Mpx by 4") << int(F::Png) << QSize(8000, 6000) << QSize(2000, 1500);
        QTest::addRow("1-bit PNG, an A4 page at 1200 dpi, by 4")
            << int(F::Png1) << QSize(9921, 14031) << QSize(2480, 3507);
    }
    void photosReduites()
    {
        QFETCH(int, format);
        QFETCH(QSize, taille);
        QFETCH(QSize, lue);
        const auto f = FormatPhoto(format);
        const Resultat<QImage> image = LectureImage::depuisOctets(photoUnie(f, taille), QStringLiteral("photo"));
        QVERIFY2(image.ok(), qPrintable(image.erreur.message(Langue::En)));
        QCOMPARE(image.valeur->size(), lue);
        QCOMPARE(image.valeur->pixel(lue.width() / 2, lue.height() / 2), couleurPhotoUnie(f));
    }

    // Reading pictures of any size leaves the image library's limit for the whole program as it
    // was: the clipboard and every other reader keep theirs.
    void limiteDuProgramme()
    {
        const int avant = QImageReader::allocationLimit();
        for (const QByteArray &octets :
             {pngNoir(QSize(6000, 4000), 16, 2), jpegGris(QSize(8000, 6000)), imageEncodee(uni(QSize(40, 30)), "png")})
            QVERIFY(LectureImage::depuisOctets(octets, QStringLiteral("photo")).ok());
        QCOMPARE(QImageReader::allocationLimit(), avant);
    }

    // A plain bitmap is reduced from its rows: each pixel the mean of the block it stands for, the
    // blocks as even as whole pixels allow, so that each pixel of the bitmap counts once.
    void bitmapReduite_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QSize>("voulue");
        QTest::addColumn<QImage>("attendue");
        QImage carres(QSize(4, 2), QImage::Format_RGB32);
        const QRgb haut[] = {qRgb(10, 20, 30), qRgb(30, 40, 50), qRgb(50, 60, 70), qRgb(70, 80, 90)};
        const QRgb bas[] = {qRgb(20, 30, 40), qRgb(40, 50, 60), qRgb(60, 70, 80), qRgb(80, 90, 100)};
        for (int x = 0; x < 4; ++x) {
            carres.setPixel(x, 0, haut[x]);
            carres.setPixel(x, 1, bas[x]);
        }
        QImage moyennes(QSize(2, 1), QImage::Format_RGB32);
        moyennes.setPixel(0, 0, qRgb(25, 35, 45));
        moyennes.setPixel(1, 0, qRgb(65, 75, 85));
        QTest::addRow("blocks of 2 by 2") << carres << QSize(2, 1) << moyennes;
        // Blocks of 2 and 3 columns, of 1 and 2 rows; the top row is the bitmap's last.
        const QRgb quartiers[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(250, 250, 0)}};
        QImage inegale(QSize(5, 3), QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x)
                inegale.setPixel(x, y, quartiers[y < 1 ? 0 : 1][x < 2 ? 0 : 1]);
        }
        QImage reduite(QSize(2, 2), QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x)
                reduite.setPixel(x, y, quartiers[y][x]);
        }
        QTest::addRow("uneven blocks") << inegale << QSize(2, 2) << reduite;
        QImage paire(QSize(2, 1), QImage::Format_RGB32);
        paire.setPixel(0, 0, qRgb(0, 0, 0));
        paire.setPixel(1, 0, qRgb(1, 3, 255));
        QImage milieu(QSize(1, 1), QImage::Format_RGB32);
        milieu.setPixel(0, 0, qRgb(1, 2, 128));
        QTest::addRow("halves rounded up") << paire << QSize(1, 1) << milieu;
    }
    void bitmapReduite()
    {
        QFETCH(QImage, image);
        QFETCH(QSize, voulue);
        QFETCH(QImage, attendue);
        const Resultat<LectureImage::ImageLue> lue = LectureImage::depuisOctetsReduite(
            imageEncodee(image, "bmp"), QStringLiteral("Pic0.Tmp"), [voulue](QSize) { return voulue; });
        QVERIFY(lue.ok());
        QCOMPARE(lue.valeur->image, attendue);
        QCOMPARE(lue.valeur->taille, image.size());
    }

    // A photo its camera turned is wanted at the size it shows, and comes out turned, with that
    // size.
    void reduiteTournee()
    {
        QByteArray jpeg = imageEncodee(degrade(QSize(160, 120)), "jpeg");
        // An Exif segment right after the start of the file: orientation 6, a quarter clockwise.
        // clang-format off
        static const char kExif[] = "\xFF\xE1\x00\x22" "Exif\0\0" "MM\x00\x2A\x00\x00\x00\x08"
                                    "\x00\x01" "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00" "\x00\x00\x00\x00";
        // clang-format on
        jpeg.insert(2, QByteArray(kExif, sizeof kExif - 1));
        QSize montree;
        const Resultat<LectureImage::ImageLue> lue =
            LectureImage::depuisOctetsReduite(jpeg, QStringLiteral("photo.jpg"), [&montree](QSize taille) {
                montree = taille;
                return taille / 2;
            });
        QVERIFY(lue.ok());
        QCOMPARE(montree, QSize(120, 160));
        QCOMPARE(lue.valeur->taille, QSize(120, 160));
        QCOMPARE(lue.valeur->image.size(), QSize(60, 80));
    }

    // A bitmap compressed by runs that ends before its first row leaves its pixels unwritten by
    // the decoder: they are zero, never what the memory held before, which a sheet saved with the
    // picture would keep.
    void bitmapInachevee()
    {
        const QSize taille(64, 16);
        const QByteArray bmp = bmpBrut(taille, 8, 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, QByteArray("\x00\x01", 2));
        // The memory of a picture of that size, written and let go: the reader is likely given it.
        {
            QImage ecrite(taille, QImage::Format_Indexed8);
            ecrite.fill(0xAB);
        }
        const Resultat<QImage> lue = LectureImage::depuisOctets(bmp, QStringLiteral("Pic0.Tmp"));
        QVERIFY(lue.ok());
        QCOMPARE(lue.valeur->size(), taille);
        const uchar *pixels = lue.valeur->constBits();
        QVERIFY(std::all_of(pixels, pixels + lue.valeur->sizeInBytes(), [](uchar octet) { return octet == 0; }));
    }

    // A picture its decoder gives at another size than its header announces stands for the
    // picture given, reduced to what the caller wants: a GIF on a screen 16,384 pixels wide is
    // announced at its first frame's width, here one pixel, and decoded at the screen's.
    void reduiteAutreQueSonEntete()
    {
        QByteArray gif = QByteArray::fromHex(
            "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
        qToLittleEndian<quint16>(16384, gif.data() + 6);
        qToLittleEndian<quint16>(8, gif.data() + 8);
        const Resultat<LectureImage::ImageLue> lue = LectureImage::depuisOctetsReduite(
            gif, QStringLiteral("photo.gif"), [](QSize taille) { return taille / 4; });
        QVERIFY(lue.ok());
        QCOMPARE(lue.valeur->taille, QSize(16384, 8));
        QCOMPARE(lue.valeur->image.size(), QSize(4096, 2));
    }

    // A bitmap whose bytes stop before its last row is cut short: the decoder would read what is
    // there and leave the rest black, and a sheet saved with it would keep that. It is not read,
    // from memory or from a file, with the one message for a picture that cannot be read; the
    // same bitmap whole is read, whatever its kind.
    void bitmapCoupee_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("lisible");
        for (const int bits : {1, 4, 8, 16, 24, 32}) {
            const QByteArray entier = bmpEntier(QSize(50, 40), bits);
            QTest::addRow("%d bits, every row", bits) << entier << true;
            QTest::addRow("%d bits, a byte short", bits) << entier.chopped(1) << false;
        }
        QByteArray hautEnBas = bmpEntier(QSize(50, 40), 24);
        qToLittleEndian(qint32(-40), hautEnBas.data() + 22);
        QTest::addRow("24 bits from the top down") << hautEnBas << true;
        QTest::addRow("24 bits from the top down, a row short") << hautEnBas.chopped(152) << false;
        QTest::addRow("500 by 400, half its bytes") << bmpAMoitie() << false;
        QTest::addRow("500 by 131,472, holding 400 rows") << bmpPlusHautQueSesLignes() << false;
        // Compressed by runs: whole when the runs reach their end mark, or the last row.
        const QList<QRgb> deux{qRgb(0, 0, 0), qRgb(255, 255, 255)};
        const QSize rle(8, 3);
        // clang-format off
        QTest::addRow("RLE8, to its end mark") << bmpBrut(rle, 8, 1, deux, QByteArray("\x08\x01\x00\x00\x00\x01", 6)) << true;
        QTest::addRow("RLE8, every row ended") << bmpBrut(rle, 8, 1, deux, QByteArray("\x08\x01\x00\x00\x08\x00\x00\x00\x08\x01\x00\x00", 12)) << true;
        QTest::addRow("RLE8, the last row's pixels") << bmpBrut(rle, 8, 1, deux, QByteArray("\x08\x01\x00\x00\x08\x00\x00\x00\x08\x01", 10)) << true;
        QTest::addRow("RLE8, pixels as they stand") << bmpBrut(rle, 8, 1, deux, QByteArray("\x00\x03\x01\x00\x01\x00\x00\x01", 8)) << true;
        QTest::addRow("RLE8, a row and no more") << bmpBrut(rle, 8, 1, deux, QByteArray("\x08\x01\x00\x00", 4)) << false;
        QTest::addRow("RLE8, cut in a run") << bmpBrut(rle, 8, 1, deux, QByteArray("\x08\x01\x00\x00\x08", 5)) << false;
        QTest::addRow("RLE8, cut in a jump") << bmpBrut(rle, 8, 1, deux, QByteArray("\x00\x02\x01", 3)) << false;
        QTest::addRow("RLE4, every row ended") << bmpBrut(rle, 4, 2, deux, QByteArray("\x08\x01\x00\x00\x08\x10\x00\x00\x00\x05\x10\x10\x10\x00\x00\x00", 16)) << true;
        QTest::addRow("RLE4, two rows of three") << bmpBrut(rle, 4, 2, deux, QByteArray("\x08\x01\x00\x00\x08\x10\x00\x00", 8)) << false;
        QTest::addRow("RLE4, cut in pixels as they stand") << bmpBrut(rle, 4, 2, deux, QByteArray("\x00\x05\x10\x10", 4)) << false;
        // clang-format on
    }
    void bitmapCoupee()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, lisible);
        lueOuNon(octets, lisible);
    }

    // A picture whose data end before its last row is not read, whatever its format: its decoder
    // would fill the rows it misses (black, grey, the background) and report it as read, and a
    // sheet saved with it would keep them. From memory or from a file, it gets the one message for
    // a picture that cannot be read; whole, it is read.
    void coupee_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("lisible");
        for (const Forme &f : formes()) {
            QTest::addRow("%s, whole", f.nom) << f.octets << true;
            QTest::addRow("%s, half its bytes", f.nom) << f.octets.first(f.octets.size() / 2) << false;
            QTest::addRow("%s, cut after its header", f.nom) << apresEntete(f.octets) << false;
        }
        // A GIF shows its first frame: whole, it is the picture.
        const QByteArray trois = imageGif(degrade(QSize(120, 90)), false, 3);
        QTest::addRow("GIF of three frames, cut in its last") << trois.first(trois.size() * 5 / 6) << true;
        QTest::addRow("GIF of three frames, cut in its first") << trois.first(trois.size() / 6) << false;
        const QByteArray gif = imageGif(degrade(QSize(120, 90)));
        QTest::addRow("GIF without its trailer") << gif.chopped(1) << true;
        // A sub-block of bytes after the frame's end code, which the decoder passes over.
        QByteArray apresFin = gif;
        apresFin.insert(apresFin.size() - 2, QByteArray("\x08") + QByteArray(8, '\xFF'));
        QTest::addRow("GIF, bytes after its end code") << apresFin << true;
        // The codes of 60 rows under a header of 90: the rows after them would be the background.
        QByteArray finTot = imageGif(degrade(QSize(120, 60)));
        qToLittleEndian<quint16>(90, finTot.data() + 8);
        qToLittleEndian<quint16>(90, finTot.data() + 6 + 7 + 3 * 256 + 8 + 7);
        QTest::addRow("GIF whose codes end before its last row") << finTot << false;
        const QByteArray jpeg = imageEncodee(degrade(QSize(120, 90)), "jpeg");
        QTest::addRow("JPEG without its end marker") << jpeg.chopped(2) << true;
        QTest::addRow("JPEG, bytes after its end marker") << jpeg + QByteArray(5000, '\x11') << true;
        // The last line, holding the last values, without a line break.
        QByteArray xbm = imageEncodee(degrade(QSize(40, 8)).convertToFormat(QImage::Format_Mono), "xbm");
        QTest::addRow("XBM without a last line break") << xbm.chopped(1) << true;
    }
    void coupee()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, lisible);
        lueOuNon(octets, lisible);
    }

    // A picture is judged by what its decoder got: whole when every row came from the file's data,
    // whatever markers stand around them; cut short when its decoder had to fill a row. A JPEG in
    // each of its codings, a PNG of every kind, read from memory and from a file, whole or reduced.
    void jugeeParSonDecodeur_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("lisible");
        for (const Forme &f : formesJpeg()) {
            const QByteArray moitie = f.octets.first(f.octets.size() / 2);
            QTest::addRow("%s", f.nom) << f.octets << true;
            QTest::addRow("%s cut at half", f.nom) << moitie << false;
            QTest::addRow("%s cut at half, closed by its end marker", f.nom) << fermeeJpeg(moitie) << false;
            QTest::addRow("%s without its end marker", f.nom) << f.octets.chopped(2) << true;
            QTest::addRow("%s, two bytes between its segments", f.nom) << avecOctetsEntreSegments(f.octets) << true;
            // As many webcams write them: a few bytes its blocks do not take before its own end
            // marker. Without one of its own, they are a download filled up to its length.
            for (const int n : {4, 20}) {
                const QByteArray octets(n, '\x5A');
                QTest::addRow("%s, %d bytes before its end marker", f.nom, n)
                    << f.octets.chopped(2) + octets + QByteArray("\xFF\xD9", 2) << true;
            }
            QTest::addRow("%s, zeros after its data and no end marker", f.nom)
                << f.octets.chopped(2) + QByteArray(4096, '\0') << false;
            QTest::addRow("%s whose frame is four times its data", f.nom)
                << tramePlusGrande(f.octets, QSize(640, 480)) << false;
        }
        const QByteArray grande = imageEncodee(degrade(QSize(800, 600)), "jpeg");
        QTest::addRow("JPEG whose frame declares 10000 by 20000 over 800 by 600")
            << tramePlusGrande(grande, QSize(10000, 20000)) << false;
        QTest::addRow("progressive JPEG without its last scan")
            << sansDernierScan(jpegProgressif(degrade(QSize(160, 120)))) << false;
        // Coded arithmetically, a scan's data may end before its blocks: the format lets the encoder
        // drop its last zero bytes, which the decoder supplies, so that its decoder cannot tell one
        // cut short from a whole one.
        const QByteArray arithmetique = jpegArithmetique();
        QTest::addRow("arithmetic JPEG") << arithmetique << true;
        QTest::addRow("arithmetic JPEG without its end marker") << arithmetique.chopped(2) << true;
        QTest::addRow("arithmetic JPEG, two bytes between its segments")
            << avecOctetsEntreSegments(arithmetique) << true;
        for (const Forme &f : formesPng()) {
            const QByteArray moitie = f.octets.first(f.octets.size() / 2);
            QTest::addRow("%s", f.nom) << f.octets << true;
            QTest::addRow("%s without its end chunk", f.nom) << f.octets.chopped(12) << true;
            QTest::addRow("%s cut at half", f.nom) << moitie << false;
            QTest::addRow("%s cut at half, closed by its end chunk", f.nom) << fermeePng(moitie) << false;
            // The checksum of the image data chunk the last row came from, which the PNG library
            // reads after it and refuses the picture for.
            QByteArray crcFaux = f.octets;
            crcFaux[crcFaux.size() - 13] = char(crcFaux[crcFaux.size() - 13] ^ 1);
            QTest::addRow("%s, its last image data chunk's checksum wrong", f.nom) << crcFaux << false;
        }
        // Image data beyond deflate's bound for the rows, which inflate past them.
        QTest::addRow("PNG whose image data hold their rows only") << pngGonflant(0) << true;
        QTest::addRow("PNG whose image data go on inflating past its rows") << pngGonflant(1 << 20) << false;
        // An icon's PNG, read by the PNG library within the bytes the icon gives it.
        const QByteArray icone = icoDePng(degrade(QSize(64, 48)));
        QTest::addRow("icon holding a PNG without its end chunk") << icone.chopped(12) << true;
        QTest::addRow("icon holding a PNG cut at half") << icone.first(icone.size() / 2) << false;
        QByteArray gonflante = icoDePng(degrade(QSize(3, 3)));
        gonflante = gonflante.first(22) + pngGonflant(1 << 20);
        qToLittleEndian(quint32(gonflante.size() - 22), gonflante.data() + 14);
        QTest::addRow("icon holding a PNG whose image data go on inflating past its rows") << gonflante << false;
    }
    void jugeeParSonDecodeur()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, lisible);
        lueOuNon(octets, lisible);
    }

    // A JPEG is what its header, frame and scans say: segments after its last scan, which the
    // decoder reads on to the end marker, change nothing of it, neither a frame header the decoder
    // refuses there (a count of components over the frame's) nor a JFIF header of another
    // resolution. A progressive picture's scans are all read before its rows, where a frame header
    // the decoder refuses refuses the picture.
    void segmentsApresLeScan_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QByteArray>("segment");
        QByteArray trame = QByteArray::fromHex("ffc000d708007800a045");
        for (char composante = 1; composante <= 69; ++composante)
            trame += QByteArray(1, composante) + QByteArray("\x11\x00", 2);
        const QByteArray jfif = QByteArray::fromHex("ffe000104a46494600010101012c012c0000");
        for (const Forme &f : formesJpeg()) {
            if (!f.octets.contains("\xFF\xC2"))
                QTest::addRow("%s, a frame header of 69 components after its scan", f.nom) << f.octets << trame;
            QTest::addRow("%s, a JFIF header of 300 dpi after its scans", f.nom) << f.octets << jfif;
        }
    }
    void segmentsApresLeScan()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QByteArray, segment);
        const QImage seule = LectureImage::depuisOctets(jpeg, QStringLiteral("photo")).valeur.value();
        const Resultat<QImage> lue =
            LectureImage::depuisOctets(jpeg.chopped(2) + segment + QByteArray("\xFF\xD9", 2), QStringLiteral("photo"));
        QVERIFY2(lue.ok(), qPrintable(lue.erreur.message(Langue::En)));
        QCOMPARE(*lue.valeur, seule);
        QCOMPARE(lue.valeur->dotsPerMeterX(), seule.dotsPerMeterX());
        QCOMPARE(lue.valeur->dotsPerMeterY(), seule.dotsPerMeterY());
    }

    // A JPEG or a PNG read by its own library is the picture the image library makes of it: the
    // same format, the same pixels.
    void commeLaBibliotheque_data()
    {
        QTest::addColumn<QByteArray>("octets");
        for (const Forme &f : formesJpeg() + formesPng())
            QTest::addRow("%s", f.nom) << f.octets;
        QTest::addRow("arithmetic JPEG") << jpegArithmetique();
    }
    void commeLaBibliotheque()
    {
        QFETCH(QByteArray, octets);
        const Resultat<QImage> lue = LectureImage::depuisOctets(octets, QStringLiteral("photo"));
        QVERIFY2(lue.ok(), qPrintable(lue.erreur.message(Langue::En)));
        const QImage attendue = QImage::fromData(octets);
        QCOMPARE(lue.valeur->format(), attendue.format());
        QCOMPARE(lue.valeur->convertToFormat(QImage::Format_RGBA64), attendue.convertToFormat(QImage::Format_RGBA64));
    }

    // The rows of a PNG of one bit a pixel, grey or of a palette, transparent or not, are read
    // without the PNG library only where it would take them whole, and then as it gives them: every
    // PNG of the kind, sound or failing around its image data, is read or refused as the library
    // alone reads or refuses it, its pixels, table and resolution the same, from memory and from a
    // file.
    void pngBitsCommeLaBibliotheque_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("sansBibliotheque");
        const Forme sortes[] = {
            {"grey", pngDeSorte(0, 1, false, false).octets},
            {"grey with a transparent grey", pngDeSorte(0, 1, true, false).octets},
            {"palette", pngDeSorte(3, 1, false, false).octets},
            {"palette with transparency", pngDeSorte(3, 1, true, false).octets},
            // Rows a filter's byte short of their words, and rows filling them.
            {"page 120 wide", imageEncodee(pageScannee(QSize(120, 90)), "png")},
            {"page 128 wide", imageEncodee(pageScannee(QSize(128, 40)), "png")},
            // Rows filtered by every filter over bytes that meet each of their cases, the first by
            // None, Up or Paeth (a row above of zeros).
            {"grey, every filter's cases", pngBitsFiltres(QSize(120, 25), 0, 9)},
            {"palette 128 wide, every filter's cases from Up", pngBitsFiltres(QSize(128, 25), 3, 9, 2)},
            {"grey 64 wide, every filter's cases from Paeth", pngBitsFiltres(QSize(64, 25), 0, 9, 4)},
        };
        for (const Forme &sorte : sortes) {
            for (const FautePng &faute : fautesPngBits(sorte.octets))
                QTest::addRow("%s%s", sorte.nom, faute.nom) << faute.octets << faute.sansBibliotheque;
        }
    }
    void pngBitsCommeLaBibliotheque()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, sansBibliotheque);
        const auto decodee = [&octets](bool parLaBibliotheque) -> std::optional<QImage> {
            OctetsImage source(octets);
            DecodeurPng decodeur(source);
            if (!decodeur.lireEntete())
                return std::nullopt;
            QImage image(decodeur.taille(), decodeur.format());
            const bool lue = parLaBibliotheque ? decodeur.decoderParLaBibliotheque(image) : decodeur.decoder(image);
            return lue ? std::optional(image) : std::nullopt;
        };
        const std::optional<QImage> lue = decodee(false);
        const std::optional<QImage> attendue = decodee(true);
        QCOMPARE(lue.has_value(), attendue.has_value());
        if (lue) {
            QCOMPARE(lue->format(), QImage::Format_Mono);
            QCOMPARE(lue->colorTable(), attendue->colorTable());
            QCOMPARE(*lue, *attendue);
            QCOMPARE(lue->dotsPerMeterX(), attendue->dotsPerMeterX());
            QCOMPARE(lue->dotsPerMeterY(), attendue->dotsPerMeterY());
        }
        lueOuNon(octets, attendue.has_value());
        // Which of the two read it.
        OctetsImage source(octets);
        QImage bits(int(qFromBigEndian<quint32>(octets.constData() + 16)),
                    int(qFromBigEndian<quint32>(octets.constData() + 20)), QImage::Format_Mono);
        QCOMPARE(LecturePngBits::lire(source, debutBits(octets), bits), sansBibliotheque);
        if (sansBibliotheque) {
            bits.setColorTable(attendue->colorTable());
            QCOMPARE(bits, *attendue);
        }
    }

    // A picture of one bit a pixel is reduced by the means of its blocks as the reference reduction
    // gives them, whatever its blocks hold: paper only, ink only, both, at its edges, more rows than
    // the counters of a byte hold.
    void reductionDesBits_data()
    {
        QTest::addColumn<QImage>("page");
        QTest::addColumn<QSize>("voulue");
        const QSize taille(203, 157);
        const auto unie = [taille](uint bit) {
            QImage page(taille, QImage::Format_Mono);
            page.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
            page.fill(bit);
            return page;
        };
        const QImage page = pageScannee(taille);
        QImage bord = unie(0);
        for (int y = 0; y < taille.height(); ++y) {
            for (int x = 190; x < taille.width(); ++x)
                bord.setPixel(x, y, uint((x + y) % 3 == 0));
        }
        QImage noirAZero = page;
        noirAZero.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        QImage transparente = page;
        transparente.setColorTable({qRgba(255, 255, 255, 0), qRgb(20, 40, 200)});
        QTest::addRow("paper") << unie(0) << QSize(37, 29);
        QTest::addRow("ink") << unie(1) << QSize(37, 29);
        QTest::addRow("paper and ink, uneven blocks") << page << QSize(37, 29);
        QTest::addRow("paper and ink, blocks of 8") << page.copy(0, 0, 200, 152) << QSize(25, 19);
        QTest::addRow("ink in the last columns only") << bord << QSize(37, 29);
        QTest::addRow("one block") << page << QSize(1, 1);
        QTest::addRow("blocks of 550 rows") << pageScannee(QSize(70, 1100)) << QSize(7, 2);
        QTest::addRow("bits from the lowest") << page.convertToFormat(QImage::Format_MonoLSB) << QSize(37, 29);
        QTest::addRow("black as 0") << noirAZero << QSize(37, 29);
        QTest::addRow("transparent paper") << transparente << QSize(37, 29);
    }
    void reductionDesBits()
    {
        QFETCH(QImage, page);
        QFETCH(QSize, voulue);
        QCOMPARE(ReductionBoites::reduire(page, voulue).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 reductionDeReference(page, voulue));
    }

    // A PNG of every colour type, depth and transparency the format allows, interlaced or not, gives
    // the pixels it holds: a colour key makes its pixels transparent, at 16 bits a channel as at 8,
    // and leaves the others where they stand.
    // The size a header announces stands where the decoder refuses what comes after it: the paste
    // is offered, and says the picture cannot be read, rather than greyed without a word.
    void tailleAnnoncee_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QSize>("taille");
        const QByteArray png = pngGonflant(0);
        const PartiesPng p = parties(png);
        QByteArray geant(4, '\0');
        qToBigEndian(quint32(0x7fffffff), geant.data());
        QTest::addRow("PNG") << png << QSize(3, 3);
        QTest::addRow("PNG whose image data are past deflate's bound")
            << assemblee(p, p.flux + octetsAuHasard(1 << 16)) << QSize(3, 3);
        QTest::addRow("PNG announcing a chunk of 2 GiB before its image data")
            << p.avant + geant + QByteArray("tEXt") + octetsAuHasard(64) << QSize(3, 3);
        QTest::addRow("PNG cut in its header") << png.first(20) << QSize();
        QTest::addRow("bytes that are no picture") << octetsAuHasard(200) << QSize();
    }
    void tailleAnnoncee()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QSize, taille);
        QCOMPARE(LectureImage::tailleAnnoncee(octets), taille);
    }

    // A PNG header may announce rows of more raw bytes than a 64-bit count holds, and the chunks
    // before the image data are weighed against the bound of those rows before the size is
    // judged: the picture is refused for a size its bytes cannot give, its size still told.
    void enteteDemesure_data()
    {
        QTest::addColumn<quint32>("largeur");
        QTest::addColumn<quint32>("hauteur");
        QTest::addColumn<int>("profondeur");
        QTest::addColumn<int>("couleur");
        QTest::addColumn<int>("entrelacement");
        constexpr quint32 Plus = 0x7fffffff;
        constexpr int Rgb = 2, Rgba = 6, Gris = 0;
        QTest::addRow("16-bit colour, a billion rows of 620 million") << 620757005u << 1073741835u << 16 << Rgb << 0;
        QTest::addRow("16-bit colour and alpha, the most rows of the most") << Plus << Plus << 16 << Rgba << 0;
        QTest::addRow("the same, interlaced") << Plus << Plus << 16 << Rgba << 1;
        QTest::addRow("one bit of grey, the most rows of the most") << Plus << Plus << 1 << Gris << 0;
    }
    void enteteDemesure()
    {
        QFETCH(quint32, largeur);
        QFETCH(quint32, hauteur);
        QFETCH(int, profondeur);
        QFETCH(int, couleur);
        QFETCH(int, entrelacement);
        const QByteArray entete = entetePng(largeur, hauteur, profondeur, couleur, entrelacement);
        const QByteArray png = fermeePng(QByteArray("\x89PNG\r\n\x1a\n") + morceauPng("IHDR", entete)
                                         + morceauPng("tEXt", QByteArray("Title\0page", 10))
                                         + morceauPng("IDAT", QByteArray::fromHex("789c030000000001")));
        const QSize taille{int(largeur), int(hauteur)};
        QCOMPARE(LectureImage::tailleAnnoncee(png), taille);
        const Resultat<QImage> lue = LectureImage::depuisOctets(png, QStringLiteral("photo"));
        QCOMPARE(lue.erreur.cause(), Erreur::Cause::FichierEndommage);
    }

    void chaqueSortePng_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QImage>("pixels");
        struct Sorte
        {
            const char *nom;
            int couleur;
            QList<int> profondeurs;
            bool transparence; // whether a transparency chunk may go with it
        };
        const Sorte sortes[] = {
            {"grey", 0, {1, 2, 4, 8, 16}, true},      {"colour", 2, {8, 16}, true},
            {"palette", 3, {1, 2, 4, 8}, true},       {"grey with alpha", 4, {8, 16}, false},
            {"colour with alpha", 6, {8, 16}, false},
        };
        for (const Sorte &s : sortes) {
            for (const int profondeur : s.profondeurs) {
                for (const bool transparence : s.transparence ? QList{false, true} : QList{false}) {
                    for (const bool entrelacee : {false, true}) {
                        const PngDeSorte png = pngDeSorte(s.couleur, profondeur, transparence, entrelacee);
                        QTest::addRow("%s of %d bits%s%s", s.nom, profondeur,
                                      transparence ? ", transparency chunk" : "", entrelacee ? ", interlaced" : "")
                            << png.octets << png.pixels;
                    }
                }
            }
        }
    }
    void chaqueSortePng()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QImage, pixels);
        QVERIFY(!octets.isEmpty());
        const Resultat<QImage> lue = LectureImage::depuisOctets(octets, QStringLiteral("photo"));
        QVERIFY2(lue.ok(), qPrintable(lue.erreur.message(Langue::En)));
        const QString faux = premierPixelFaux(*lue.valeur, pixels);
        QVERIFY2(faux.isEmpty(), qPrintable(faux));
    }

    // Checking a picture reads no more than its rows need, whatever its chunks or strings claim: a
    // chunk announcing more than its file holds, or a string that never closes, is refused from
    // what was read of it, and a chunk after the last row is passed over.
    void lectureBornee_data()
    {
        QTest::addColumn<int>("cas");
        QTest::addColumn<bool>("lisible");
        // A chunk is read only as far as the file holds it: one announcing more is refused from
        // its header, never read.
        QTest::addRow("PNG, a chunk of 2 GiB where the file ends") << 0 << false;
        QTest::addRow("PNG, a chunk of 2 GiB over a hole a byte short of it") << 1 << false;
        QTest::addRow("PNG, a chunk of 2 GiB after its image data") << 2 << true;
        QTest::addRow("XPM whose first string never closes") << 3 << false;
    }
    void lectureBornee()
    {
        QFETCH(int, cas);
        QFETCH(bool, lisible);
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("photo"));
        const QByteArray png = imageEncodee(degrade(QSize(120, 90)), "png");
        const qint64 Chunk = 0x7fffffff;
        const qsizetype entetePng = donneesPng(png);
        if (cas == 0 || cas == 1)
            ecrireChunksCreux(chemin, png.first(entetePng), 1, Chunk, {}, cas == 0 ? 0 : Chunk + 4 - 1);
        else if (cas == 2)
            ecrireChunksCreux(chemin, png.chopped(12), 1, Chunk, png.last(12));
        else
            ecrireOctets(chemin, QByteArray("/* XPM */\nstatic char *x[] = {\n\"") + QByteArray(48 << 20, 'a'));
        const qint64 avant = octetsLusParLeProcessus();
        if (avant < 0)
            QSKIP("the system does not tell the bytes a process reads");
        const Resultat<QImage> lue = LectureImage::depuisFichier(chemin);
        const qint64 lus = octetsLusParLeProcessus() - avant;
        QVERIFY2(lus < qint64(20) << 20, qPrintable(QString::number(lus)));
        QVERIFY2(lue.ok() == lisible, qPrintable(lue.erreur.message(Langue::Fr)));
    }

    // A picture file followed by hundreds of megabytes that are not its own (a sparse tail, as a
    // download cut short and filled to its length leaves) is judged from what its decoder reads,
    // which is no more than its picture could need: the file is never read to its end, whether
    // the picture is whole or not.
    void queue_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("lisible");
        const QImage photo = degrade(QSize(120, 90));
        const QByteArray jpeg = imageEncodee(photo, "jpeg");
        const QByteArray gif = imageGif(photo);
        const QImage trait = photo.convertToFormat(QImage::Format_Mono);
        QTest::addRow("JPEG") << jpeg << true;
        // Without its end marker, a JPEG's data run on into the zeros, which its blocks do not take:
        // as a download cut short and filled to its length.
        QTest::addRow("JPEG without its end marker") << jpeg.chopped(2) << false;
        QTest::addRow("JPEG cut at half") << jpeg.first(jpeg.size() / 2) << false;
        QTest::addRow("JPEG cut after its header") << apresEntete(jpeg) << false;
        QTest::addRow("JPEG cut in its header") << jpeg.first(100) << false;
        QTest::addRow("progressive JPEG without its end marker") << jpegProgressif(photo).chopped(2) << false;
        QTest::addRow("PNG without its end chunk") << imageEncodee(photo, "png").chopped(12) << true;
        QTest::addRow("GIF") << gif << true;
        QTest::addRow("GIF cut at half") << gif.first(gif.size() / 2) << false;
        QTest::addRow("XBM cut at half") << imageEncodee(trait, "xbm").first(1000) << false;
        QTest::addRow("XPM cut at half")
            << imageEncodee(photo.convertToFormat(QImage::Format_Indexed8), "xpm").first(5000) << false;
        QTest::addRow("PNG cut at half") << imageEncodee(photo, "png").first(3000) << false;
    }
    void queue()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, lisible);
        constexpr qint64 Queue = qint64(256) << 20;
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("photo"));
        ecrireAvecQueue(chemin, octets, Queue);
        const qint64 avant = octetsLusParLeProcessus();
        if (avant < 0)
            QSKIP("the system does not tell the bytes a process reads");
        const Resultat<QImage> lue = LectureImage::depuisFichier(chemin);
        const qint64 lus = octetsLusParLeProcessus() - avant;
        QVERIFY2(lus < Queue / 16, qPrintable(QString::number(lus)));
        QVERIFY2(lue.ok() == lisible, qPrintable(lue.erreur.message(Langue::Fr)));
    }

    // What a decoder passes over, JPEG segments wherever they stand and PNG chunks no decoder of the
    // pixels reads (by the PNG library, and before the rows of one bit it leaves to the program),
    // costs a seek from a file and nothing in memory: the photo inserted from a file reads no more
    // than a page of each, and from memory never looks into them. The picture is the one its bytes
    // give without them.
    void passeOutre_data()
    {
        QTest::addColumn<QList<MorceauTroue>>("morceaux");
        QTest::addColumn<QByteArray>("sans");
        const QImage photo = degrade(QSize(160, 120));
        const QByteArray jpeg = imageEncodee(photo, "jpeg");
        const QByteArray progressif = jpegProgressif(photo);
        constexpr qint64 Segments = qint64(16) << 20;
        QTest::addRow("JPEG, 16 MiB of segments before its frame")
            << segmentsTroues(jpeg, trameJpeg(jpeg), Segments) << jpeg;
        QTest::addRow("JPEG, 16 MiB of segments after its scan")
            << segmentsTroues(jpeg, jpeg.size() - 2, Segments) << jpeg;
        QTest::addRow("progressive JPEG, 16 MiB of segments before its frame")
            << segmentsTroues(progressif, trameJpeg(progressif), Segments) << progressif;
        QTest::addRow("progressive JPEG, 16 MiB of segments between its first scans")
            << segmentsTroues(progressif, secondScan(progressif), Segments) << progressif;
        QTest::addRow("progressive JPEG, 16 MiB of segments after its last scan")
            << segmentsTroues(progressif, progressif.size() - 2, Segments) << progressif;
        const QByteArray png = imageEncodee(photo, "png");
        const QByteArray bits = imageEncodee(pageScannee(QSize(120, 90)), "png");
        for (const auto &[nom, p] : {std::pair("PNG", png), std::pair("one-bit PNG", bits)}) {
            QTest::addRow("%s, four texts of 2 GiB before its image data", nom)
                << chunksTroues(p, donneesPng(p), "tEXt", 4) << p;
            QTest::addRow("%s, a text of 2 GiB after its image data", nom)
                << chunksTroues(p, p.size() - 12, "tEXt", 1) << p;
        }
        QTest::addRow("PNG, a private chunk of 2 GiB") << chunksTroues(png, donneesPng(png), "prIv", 1) << png;
        // Chunks the library reads, longer than their kind may be: it takes them for invalid.
        QTest::addRow("PNG, a transparency of 2 GiB") << chunksTroues(png, donneesPng(png), "tRNS", 1) << png;
        QTest::addRow("PNG, a resolution of 2 GiB") << chunksTroues(png, donneesPng(png), "pHYs", 1) << png;
        QTest::addRow("PNG, a palette of 2 GiB beside its colours")
            << chunksTroues(png, donneesPng(png), "PLTE", 1) << png;
    }
    void passeOutre()
    {
        QFETCH(QList<MorceauTroue>, morceaux);
        QFETCH(QByteArray, sans);
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("photo"));
        const auto [inseree, lus, lue] = lireTrouee(chemin, morceaux);
        if (lus < 0)
            QSKIP("the system does not tell the bytes a process reads");
        const qint64 trous = tailleTroue(morceaux) - sans.size();
        const QImage toile = LectureImage::depuisOctetsReduite(sans, chemin, &Cadrage::tailleSurToile).valeur->image;
        QVERIFY2(inseree.ok(), qPrintable(inseree.erreur.message(Langue::Fr)));
        QCOMPARE(inseree.valeur->image, toile);
        QVERIFY2(lus < trous / 8, qPrintable(QStringLiteral("%1 bytes read").arg(lus)));
        QVERIFY2(lue.ok(), qPrintable(lue.erreur.message(Langue::Fr)));
        QCOMPARE(*lue.valeur, LectureImage::depuisOctets(sans, QStringLiteral("Pic0.Tmp")).valeur.value());
    }

    // A PNG's image data are inflated no further than its rows: what they hold past them is passed
    // over by its chunks' headers, never read nor inflated, and judged by the image data's bound
    // alone, within which the picture is taken, as the PNG library takes it (with a warning).
    void donneesApresLesLignes_data()
    {
        QTest::addColumn<QList<MorceauTroue>>("morceaux");
        QTest::addColumn<bool>("lisible");
        QTest::addRow("PNG of 8 MB whose image data go on deflating zeros past its rows, 8 GiB inflated")
            << pngApresSesLignes(8192, 1 << 16, 0, 0) << false;
        QTest::addRow("PNG whose image data go on past its rows, within their bound")
            << pngApresSesLignes(1, 1 << 16, 1, qint64(512) << 10) << true;
        QTest::addRow("PNG whose image data go on past its rows and their bound")
            << pngApresSesLignes(1, 1 << 16, 8, qint64(256) << 10) << false;
        QTest::addRow("interlaced PNG whose image data go on past its rows, within their bound")
            << pngApresSesLignes(1, 1 << 16, 1, qint64(512) << 10, true) << true;
    }
    void donneesApresLesLignes()
    {
        QFETCH(QList<MorceauTroue>, morceaux);
        QFETCH(bool, lisible);
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("photo"));
        const auto [inseree, lus, lue] = lireTrouee(chemin, morceaux);
        if (lus < 0)
            QSKIP("the system does not tell the bytes a process reads");
        QImage noire(TailleNoire, QImage::Format_Grayscale8);
        noire.fill(0);
        const QByteArray sans = imageEncodee(noire, "png");
        QVERIFY2(lus < qint64(64) << 10, qPrintable(QStringLiteral("%1 bytes read").arg(lus)));
        QVERIFY2(inseree.ok() == lisible, qPrintable(inseree.erreur.message(Langue::Fr)));
        QVERIFY2(lue.ok() == lisible, qPrintable(lue.erreur.message(Langue::Fr)));
        if (!lisible)
            return;
        QCOMPARE(inseree.valeur->image,
                 LectureImage::depuisOctetsReduite(sans, chemin, &Cadrage::tailleSurToile).valeur->image);
        QCOMPARE(*lue.valeur, LectureImage::depuisOctets(sans, QStringLiteral("Pic0.Tmp")).valeur.value());
    }

    // A picture of one bit a pixel (a scanned page), or of any format its decoder fills whole, is
    // reduced to what is wanted by the means of its blocks, as the reference reduction gives it.
    void reduiteParBlocs_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QSize>("voulue");
        const QSize taille(203, 157);
        const QImage page = pageScannee(taille);
        QImage couleurs = page;
        couleurs.setColorTable({qRgb(200, 30, 10), qRgb(10, 40, 220)});
        // The ink as 0, as a scanner's grey page of one bit has it.
        QImage negatif = page;
        negatif.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        QImage transparente = page.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < taille.height(); ++y)
            transparente.setPixel(y % taille.width(), y, qRgba(250, 20, 120, 60));
        QImage palette = degrade(taille).convertToFormat(QImage::Format_Indexed8);
        QImage gris = degrade(taille).convertToFormat(QImage::Format_Grayscale8);
        QTest::addRow("one-bit PNG, uneven blocks") << imageEncodee(page, "png") << QSize(37, 29);
        QTest::addRow("one-bit PNG, blocks of 4") << imageEncodee(page.copy(0, 0, 200, 156), "png") << QSize(50, 39);
        QTest::addRow("one-bit PNG in two colours") << imageEncodee(couleurs, "png") << QSize(37, 29);
        QTest::addRow("one-bit PNG, black as 0") << imageEncodee(negatif, "png") << QSize(37, 29);
        QTest::addRow("one-bit PNG, one column") << imageEncodee(page, "png") << QSize(1, 29);
        QTest::addRow("one-bit BMP") << imageEncodee(page, "bmp") << QSize(37, 29);
        QTest::addRow("XBM, bits from the lowest") << imageEncodee(page, "xbm") << QSize(37, 29);
        QTest::addRow("grey PNG") << imageEncodee(gris, "png") << QSize(37, 29);
        QTest::addRow("PNG of a palette") << imageEncodee(palette, "png") << QSize(37, 29);
        QTest::addRow("PNG in colour") << imageEncodee(degrade(taille), "png") << QSize(37, 29);
        QTest::addRow("PNG with transparency") << imageEncodee(transparente, "png") << QSize(37, 29);
        QTest::addRow("16-bit PNG") << imageEncodee(degrade(taille).convertToFormat(QImage::Format_RGBX64), "png")
                                    << QSize(37, 29);
    }
    void reduiteParBlocs()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QSize, voulue);
        const QImage entiere = QImage::fromData(octets);
        QVERIFY(!entiere.isNull());
        const Resultat<LectureImage::ImageLue> lue =
            LectureImage::depuisOctetsReduite(octets, QStringLiteral("page.png"), [voulue](QSize) { return voulue; });
        QVERIFY2(lue.ok(), qPrintable(lue.erreur.message(Langue::Fr)));
        QCOMPARE(lue.valeur->taille, entiere.size());
        QCOMPARE(lue.valeur->image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 reductionDeReference(entiere, voulue));
    }

    // An A4 page scanned at 1200 dpi in one bit a pixel, a few dozen kilobytes, is read as a photo
    // in about the memory of its bits: never turned into 32 bits a pixel whole (more than half a
    // gigabyte) to be reduced.
    void pageA4()
    {
        SAUTER_SOUS_SANITISEUR();
        const QSize a4(9921, 14031);
        QImage page(a4, QImage::Format_Mono);
        page.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        page.fill(0);
        // Lines of text: rows of strokes across the page's middle, half their bits black.
        for (int y = 1200; y < 12800; y += 150) {
            for (int r = 0; r < 12; ++r)
                std::fill_n(page.scanLine(y + r) + 1000 / 8, 7900 / 8, uchar(0x5a));
        }
        const QByteArray png = imageEncodee(page, "png");
        page = QImage();
        std::optional<PlafondMemoire> plafond(std::in_place, qint64(96) << 20);
        const Resultat<LectureImage::ImageLue> lue =
            LectureImage::depuisOctetsReduite(png, QStringLiteral("page.png"), &Cadrage::tailleSurToile);
        plafond.reset();
        QVERIFY2(lue.ok(), qPrintable(lue.erreur.message(Langue::Fr)));
        QCOMPARE(lue.valeur->taille, a4);
        const QImage &photo = lue.valeur->image;
        QCOMPARE(photo.size(), Cadrage::tailleSurToile(a4));
        QCOMPARE(photo.pixel(photo.width() / 2, 5), qRgb(255, 255, 255));
        // Half the bits of a line's strokes are black: the blocks that hold some are grey.
        int plusSombre = 255;
        for (int y = 0; y < photo.height(); ++y)
            plusSombre = std::min(plusSombre, qGray(photo.pixel(photo.width() / 2, y)));
        QVERIFY2(plusSombre < 200, qPrintable(QString::number(plusSombre)));
    }

    // A plain bitmap of 324 MB (12,000 by 9,000 pixels, within the caps) is read reduced, from its
    // rows a band at a time: neither refused by the size of its file nor read whole into memory.
    void grandFichierBmp()
    {
        SAUTER_SOUS_SANITISEUR();
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("grande.bmp"));
        const QSize taille(12000, 9000);
        ecrireBmpCreux(chemin, taille, 90);
        QVERIFY(QFileInfo(chemin).size() > qint64(256) << 20);
        std::optional<PlafondMemoire> plafond(std::in_place, qint64(64) << 20);
        const Resultat<LectureImage::ImageLue> photo =
            LectureImage::depuisFichierReduite(chemin, &Cadrage::tailleSurToile);
        const Resultat<QImage> logo = LectureImage::depuisFichier(chemin);
        plafond.reset();
        QVERIFY2(photo.ok(), qPrintable(photo.erreur.message(Langue::Fr)));
        QCOMPARE(photo.valeur->taille, taille);
        QCOMPARE(photo.valeur->image.size(), QSize(727, 545));
        QCOMPARE(photo.valeur->image.pixel(363, 1), qRgb(255, 0, 0));
        QCOMPARE(photo.valeur->image.pixel(363, 300), qRgb(0, 0, 0));
        QVERIFY2(logo.ok(), qPrintable(logo.erreur.message(Langue::Fr)));
        QCOMPARE(logo.valeur->size(), QSize(1500, 1125));
    }

    // The size a picture is kept at: reduced by 2, 4 or 8 to no less than twice the photos'
    // canvas, and by more where the reduction alone stays beyond the cap; refused, an empty size,
    // beyond what no camera makes.
    void tailleDecodee_data()
    {
        QTest::addColumn<QSize>("annoncee");
        QTest::addColumn<QSize>("decodee");
        QTest::addRow("24 Mpx by 2") << QSize(6000, 4000) << QSize(3000, 2000);
        QTest::addRow("48 Mpx by 4") << QSize(8000, 6000) << QSize(2000, 1500);
        QTest::addRow("200 Mpx by 8") << QSize(16320, 12240) << QSize(2040, 1530);
        QTest::addRow("twice the need, by 2") << QSize(2908, 2180) << QSize(1454, 1090);
        QTest::addRow("a row short of it") << QSize(2908, 2179) << QSize(2908, 2179);
        QTest::addRow("portrait by 4") << QSize(6000, 8000) << QSize(1500, 2000);
        QTest::addRow("panorama by 2, for the cap") << QSize(60000, 1200) << QSize(30000, 600);
        QTest::addRow("the absurd limit") << QSize(16384, 16384) << QSize(2048, 2048);
        QTest::addRow("beyond it") << QSize(16384, 16385) << QSize();
    }
    void tailleDecodee()
    {
        QFETCH(QSize, annoncee);
        QFETCH(QSize, decodee);
        QCOMPARE(LectureImage::tailleDecodee(annoncee).value_or(QSize()), decodee);
    }

    // A picture is decoded into memory taken before from its header; whatever its kind, it must
    // come out as the decoder gives it fresh.
    void commeLeDecodeur_data()
    {
        QImage indexee = uni(QSize(33, 21)).convertToFormat(QImage::Format_Indexed8);
        indexee.setColorTable({qRgb(250, 10, 10), qRgb(0, 0, 255)});
        indexee.fill(1);
        indexee.setPixel(3, 4, 0);
        QImage transparente(QSize(31, 17), QImage::Format_ARGB32);
        transparente.fill(qRgba(10, 200, 30, 90));
        QTest::addColumn<QByteArray>("octets");
        QTest::addRow("24-bit BMP") << imageEncodee(degrade(QSize(65, 37)), "bmp");
        // Rows of three bytes a pixel padded to four: by none, three, two and one byte.
        QTest::addRow("24-bit BMP, rows unpadded") << bmp24(QSize(64, 5));
        QTest::addRow("24-bit BMP of one pixel") << bmp24(QSize(1, 1));
        QTest::addRow("24-bit BMP, rows padded by two") << bmp24(QSize(2, 7));
        QTest::addRow("24-bit BMP, rows padded by one") << bmp24(QSize(3, 2));
        // Pixels taken four at a time but for the last few of a row, whose bytes may end the file.
        for (const int largeur : {4, 5, 7, 8, 9, 10, 11})
            QTest::addRow("24-bit BMP, rows of %d pixels", largeur) << bmp24(QSize(largeur, 3));
        // A photo's size, of rows padded by one.
        QTest::addRow("24-bit BMP of a photo's size") << bmp24(QSize(1001, 397));
        QImage resolue = degrade(QSize(9, 4));
        resolue.setDotsPerMeterX(11811);
        resolue.setDotsPerMeterY(5906);
        QTest::addRow("24-bit BMP at 300 by 150 dpi") << imageEncodee(resolue, "bmp");
        QTest::addRow("24-bit BMP without resolution")
            << bmp24(degrade(QSize(5, 3)), [](QByteArray &b) { b.replace(38, 8, QByteArray(8, '\0')); });
        QTest::addRow("24-bit BMP, padding not zero")
            << bmp24(degrade(QSize(5, 3)), [](QByteArray &b) { b[54 + 15] = b[54 + 2 * 16 - 1] = '\xab'; });
        QTest::addRow("24-bit BMP, bytes after the rows") << bmp24(QSize(6, 6)) + QByteArray(7, '\x5a');
        QTest::addRow("24-bit BMP from the top down")
            << bmp24(degrade(QSize(5, 3)), [](QByteArray &b) { qToLittleEndian(qint32(-3), b.data() + 22); });
        QTest::addRow("24-bit BMP, rows further on") << bmp24(degrade(QSize(5, 3)), [](QByteArray &b) {
            qToLittleEndian(quint32(58), b.data() + 10);
            b.insert(54, 4, '\0');
        });
        QTest::addRow("24-bit BMP, colour count given")
            << bmp24(degrade(QSize(5, 3)), [](QByteArray &b) { qToLittleEndian(quint32(2), b.data() + 46); });
        QTest::addRow("24-bit BMP without file size")
            << bmp24(degrade(QSize(5, 3)), [](QByteArray &b) { qToLittleEndian(quint32(0), b.data() + 2); });
        QTest::addRow("24-bit BMP without pixel byte count")
            << bmp24(degrade(QSize(5, 3)), [](QByteArray &b) { qToLittleEndian(quint32(0), b.data() + 34); });
        QTest::addRow("32-bit BMP") << bmp24(degrade(QSize(4, 3)), [](QByteArray &b) {
            qToLittleEndian(quint16(32), b.data() + 28);
            b.append(54 + 4 * 4 * 3 - b.size(), '\x11');
        });
        QTest::addRow("8-bit BMP with its colours") << imageEncodee(indexee, "bmp");
        QTest::addRow("one-bit BMP") << imageEncodee(uni(QSize(70, 9), QImage::Format_Mono), "bmp");
        QTest::addRow("PNG with transparency") << imageEncodee(transparente, "png");
        QTest::addRow("JPEG") << imageEncodee(degrade(QSize(64, 48)), "jpeg");
        QTest::addRow("GIF") << imageGif(degrade(QSize(65, 37)));
        QTest::addRow("interlaced GIF") << imageGif(degrade(QSize(65, 37)), true);
        QTest::addRow("GIF of three frames") << imageGif(degrade(QSize(65, 37)), false, 3);
        // Codes of all widths, and a table filled and cleared again.
        QTest::addRow("GIF of 300 by 200") << imageGif(degrade(QSize(300, 200)));
    }
    void commeLeDecodeur()
    {
        QFETCH(QByteArray, octets);
        const QImage attendue = QImage::fromData(octets);
        QVERIFY(!attendue.isNull());
        const QImage image = LectureImage::depuisOctets(octets, QStringLiteral("Pic0.Tmp")).valeur.value();
        QCOMPARE(image, attendue);
        QCOMPARE(image.format(), attendue.format());
        QCOMPARE(image.dotsPerMeterX(), attendue.dotsPerMeterX());
        QCOMPARE(image.dotsPerMeterY(), attendue.dotsPerMeterY());
    }

    // A palette picture whose pixels name colours past its table (a damaged file's) is read with
    // each pixel naming a colour of its table, those past the file's as the image library's
    // conversion gives them: the painter reads the table at each pixel's index, past its end, so
    // that the photo on its canvas (what the sheet saves), the screen and the zoom would show what
    // the memory holds there, where the member written, the page and a reduced picture show black.
    // Every format that can hold a palette, whether its decoder gives it as a palette or not.
    void horsDeLaTable_data()
    {
        QTest::addColumn<QByteArray>("octets");
        const QSize taille(16, 6);
        const QList<QRgb> deux{qRgb(255, 0, 0), qRgb(0, 255, 0)};
        QList<QRgb> sept;
        for (int i = 0; i < 7; ++i)
            sept.append(qRgb(30 * i, 255 - 30 * i, 100));
        QTest::addRow("8-bit BMP, a table of 2") << bmpIndices(taille, 8, deux);
        QTest::addRow("4-bit BMP, a table of 2") << bmpIndices(taille, 4, deux);
        QTest::addRow("one-bit BMP, a table of 1") << bmpIndices(taille, 1, {qRgb(40, 80, 120)});
        QTest::addRow("8-bit BMP by runs, a table of 7") << bmpBrut(
            QSize(8, 3), 8, 1, sept,
            QByteArray("\x03\x06\x05\xFF\x00\x00\x08\x80\x00\x00\x00\x04\x07\x10\xC8\x02\x04\x01\x00\x01", 20));
        // A bitmap by runs of 300 by 20 pixels and one colour, its runs naming indices up to 255,
        // in 62 bytes.
        QTest::addRow("8-bit BMP by runs, as the fuzzing found it")
            << QByteArray::fromHex("424dcc3aee3900d0600000000000280000002c01000014000000010008000100000000000001"
                                   "0060f000001a9c00010000000000010060f000001a9c0001");
        QTest::addRow("4-bit BMP by runs, a table of 2")
            << bmpBrut(QSize(8, 2), 4, 2, deux, QByteArray("\x08\x1F\x00\x00\x08\xE3\x00\x01", 8));
        QTest::addRow("PNG, a palette of 2") << pngIndices(taille, deux, indicesDeToutes(taille, 8));
        QTest::addRow("GIF, a table of 2") << gifIndices(taille, deux, indicesDeToutes(taille, 8));
        QTest::addRow("icon of 8 bits, a table of 2") << icoDeBmp(bmpIndices(taille, 8, deux));
        QTest::addRow("cursor of 4 bits, a table of 2") << icoDeBmp(bmpIndices(taille, 4, deux), true);
        // Its table has as many colours as its bits can name.
        QTest::addRow("8-bit OS/2 BMP") << bmpOs2(degrade(taille), 8);
        QTest::addRow("XPM naming characters it does not define")
            << QByteArray("/* XPM */\nstatic char *x[] = {\n\"4 2 2 1\",\n\"a c #ff0000\",\n\"b c #00ff00\",\n"
                          "\"abcz\",\n\"zzab\"};\n");
        QTest::addRow("PBM") << imageEncodee(degrade(taille).convertToFormat(QImage::Format_Mono), "pbm");
    }
    void horsDeLaTable()
    {
        QFETCH(QByteArray, octets);
        const QImage attendue = couleursDuDecodeur(octets);
        QVERIFY(!attendue.isNull());
        const Resultat<QImage> lue = LectureImage::depuisOctets(octets, QStringLiteral("Pic0.Tmp"));
        QVERIFY2(lue.ok(), qPrintable(lue.erreur.message(Langue::Fr)));
        const QImage &image = *lue.valeur;
        QVERIFY(indicesDansLaTable(image));
        QCOMPARE(image.convertToFormat(attendue.format()), attendue);
        QCOMPARE(Cadrage::photoSurToile(image), Cadrage::photoSurToile(attendue));
        // Read as a photo larger than wanted: the means of the same colours.
        const QSize moitie = attendue.size() / 2;
        const Resultat<LectureImage::ImageLue> reduite =
            LectureImage::depuisOctetsReduite(octets, QStringLiteral("photo.bmp"), [moitie](QSize) { return moitie; });
        QVERIFY(reduite.ok());
        QCOMPARE(reduite.valeur->image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 reductionDeReference(attendue, moitie));
    }

    // Pictures decoded one after another take the memory of those let go: each still comes out as
    // the decoder gives it, and a picture still held, or a copy of it, keeps its pixels.
    void memoireReprise_data()
    {
        QTest::addColumn<QSize>("avant");
        QTest::addColumn<QSize>("apres");
        QTest::addColumn<bool>("copieGardee");
        QTest::addRow("same size") << QSize(65, 37) << QSize(65, 37) << false;
        QTest::addRow("smaller") << QSize(65, 37) << QSize(20, 9) << false;
        QTest::addRow("larger") << QSize(20, 9) << QSize(65, 37) << false;
        QTest::addRow("same size, a copy held") << QSize(65, 37) << QSize(65, 37) << true;
    }
    void memoireReprise()
    {
        QFETCH(QSize, avant);
        QFETCH(QSize, apres);
        QFETCH(bool, copieGardee);
        std::vector<QImage> gardees;
        for (int tour = 0; tour < 6; ++tour) {
            const QSize taille = tour % 2 ? apres : avant;
            QImage image = degrade(taille);
            image.setPixel(tour, 0, qRgb(tour, 255, 0));
            const QByteArray bmp = imageEncodee(image, "bmp");
            const QImage lue = LectureImage::depuisOctets(bmp, QStringLiteral("Pic0.Tmp")).valeur.value();
            QCOMPARE(lue, QImage::fromData(bmp));
            if (copieGardee)
                gardees.push_back(lue);
        }
        for (std::size_t tour = 0; tour < gardees.size(); ++tour)
            QCOMPARE(gardees[tour].pixel(int(tour), 0), qRgb(int(tour), 255, 0));
    }

    void tailleAdmise_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<bool>("admise");
        QTest::addRow("camera photo, 24 Mpx") << QSize(6000, 4000) << true;
        QTest::addRow("the cap") << QSize(8192, 4096) << true;
        QTest::addRow("one row more") << QSize(8192, 4097) << false;
        QTest::addRow("empty") << QSize(0, 0) << false;
    }
    void tailleAdmise()
    {
        QFETCH(QSize, taille);
        QFETCH(bool, admise);
        QCOMPARE(LectureImage::tailleAdmise(taille), admise);
    }

    // Only a regular file is read: a named pipe would block for good.
    void fichiers()
    {
        EnvironnementTest env;
        const QString photo = env.chemin(QStringLiteral("photo.bmp"));
        ecrireOctets(photo, imageEncodee(uni(QSize(40, 30)), "bmp"));
        QCOMPARE(LectureImage::depuisFichier(photo).valeur.value().size(), QSize(40, 30));
        const QString tube = env.chemin(QStringLiteral("tube.jpg"));
        QVERIFY(mkfifo(QFile::encodeName(tube).constData(), 0600) == 0);
        QCOMPARE(LectureImage::depuisFichier(tube).erreur.cause(), Erreur::Cause::FichierIllisible);
        QCOMPARE(LectureImage::depuisFichier(env.chemin(QStringLiteral("absente.jpg"))).erreur.cause(),
                 Erreur::Cause::FichierIllisible);
    }
};

QTEST_GUILESS_MAIN(TestLectureImage)
#include "TestLectureImage.moc"
