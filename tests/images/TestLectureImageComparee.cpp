#include "EnvironnementTest.h"
#include "ImageEncodee.h"
#include "ImageLibrairie.h"
#include "ImagesDesOutils.h"
#include "LueParSaBibliotheque.h"
#include "OctetsHostiles.h"
#include "PremierPixelFaux.h"

#include "images/LectureImage.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/LectureFiche.h"
#include "sheetmodel/FicheParametres.h"

#include <QBuffer>
#include <QImageReader>
#include <QRgba64>
#include <QTest>

#include <functional>
#include <optional>
#include <utility>

#include <png.h>

namespace {

// A picture as a tool wrote it, and the orientation its Exif block notes (0: none).
struct Photo
{
    QByteArray octets;
    int orientation = 0;
};

// A picture is made in its row's turn: some hold tens of megabytes.
using Fabrique = std::function<Photo()>;

const QSize TaillePhoto(800, 600);

// The photo of most pictures here, made once.
const QImage &photoCommune()
{
    static const QImage photo = photoBruitee(TaillePhoto);
    return photo;
}

// The photo with an alpha of every value, transparent in places.
QImage avecAlpha(const QImage &image)
{
    QImage transparente = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < transparente.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(transparente.scanLine(y));
        for (int x = 0; x < transparente.width(); ++x)
            ligne[x] = (ligne[x] & 0xFFFFFF) | uint((x + 3 * y) % 256) << 24;
    }
    return transparente;
}

// The photo in 16 bits a channel whose low bytes are not the high ones again, as a scanner's.
QImage seizeBits(const QImage &image)
{
    QImage seize = image.convertToFormat(QImage::Format_RGBA64);
    for (int y = 0; y < seize.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgba64 *>(seize.scanLine(y));
        for (int x = 0; x < seize.width(); ++x) {
            const QRgba64 p = ligne[x];
            const auto bas = [x, y](quint16 v, int c) {
                return quint16((v & 0xFF00) | ((x * 7 + y * 13 + c * 5) & 0xFF));
            };
            ligne[x] = qRgba64(bas(p.red(), 0), bas(p.green(), 1), bas(p.blue(), 2), p.alpha());
        }
    }
    return seize;
}

// A camera's photo: its Exif segment of `exif` bytes with a thumbnail of `vignette`, its sRGB
// profile, and no JFIF header.
Photo photoAppareil(int orientation, qsizetype exif, QSize vignette, ScansJpeg scans)
{
    const QImage &photo = photoCommune();
    QList<SegmentJpeg> segments{segmentExif(orientation, photo, vignette, exif)};
    segments += segmentsIcc(profilIcc());
    return {jpegAvecSegments(photo, scans, segments, false), orientation};
}

// A camera's photo once edited: JFIF, an Exif segment holding a large thumbnail, 26 kB of XMP and an
// sRGB profile, 84 kB before its first scan.
Photo photoRetouchee(ScansJpeg scans)
{
    const QImage &photo = photoCommune();
    QList<SegmentJpeg> segments{segmentExif(6, photo, QSize(400, 300), 56000), segmentXmp(26000)};
    segments += segmentsIcc(profilIcc());
    return {jpegAvecSegments(photo, scans, segments), 6};
}

// A photo out of a photo editor: a profile of 150 kB over three segments, a Photoshop segment and a
// comment besides.
Photo photoEditeur()
{
    const QImage &photo = photoCommune();
    QList<SegmentJpeg> segments{segmentExif(8, photo, QSize(320, 240), 65533), segmentXmp(26000)};
    segments += segmentsIcc(profilIcc(150000));
    segments += segmentPhotoshop();
    segments += commentaires(2000);
    return {jpegAvecSegments(photo, ScansJpeg::Sequentiels, segments), 8};
}

// A phone's photo: Exif, XMP naming its extended XMP of `etendu` bytes (a depth map, the photo
// before its effects), an sRGB profile.
Photo photoTelephone(qint64 etendu, int orientation)
{
    const QImage &photo = photoCommune();
    QList<SegmentJpeg> segments{segmentExif(orientation, photo, QSize(160, 120), 30000), segmentXmp(4000)};
    segments += segmentsXmpEtendu(etendu);
    segments += segmentsIcc(profilIcc());
    return {jpegAvecSegments(photo, ScansJpeg::Sequentiels, segments, false), orientation};
}

// A photo whose header, JFIF, Exif and comments, holds `avant` bytes before its first scan.
Photo enteteDe(qint64 avant)
{
    const QImage &photo = photoCommune();
    const QList<SegmentJpeg> exif{segmentExif(6, photo, QSize(160, 120), 20000)};
    const qsizetype sans = debutDuScan(jpegAvecSegments(photo, ScansJpeg::Sequentiels, exif));
    const QByteArray jpeg = jpegAvecSegments(photo, ScansJpeg::Sequentiels, exif + commentaires(avant - sans));
    if (debutDuScan(jpeg) != avant)
        qFatal("the JPEG's header does not take the bytes asked for");
    return {jpeg, 6};
}

// A webcam's picture: these bytes before its end marker.
Photo webcam(ScansJpeg scans, const QByteArray &octets)
{
    return {avantLaFin(jpegAvecSegments(photoBruitee(QSize(640, 480)), scans, {}), octets)};
}

QList<std::pair<QString, Fabrique>> jpegs()
{
    using S = ScansJpeg;
    QList<std::pair<QString, Fabrique>> jpegs{
        {"JPEG of one pixel", [] { return Photo{jpegAvecSegments(photoBruitee(QSize(1, 1)), S::Sequentiels, {})}; }},
        {"JPEG", [] { return Photo{jpegAvecSegments(photoCommune(), S::Sequentiels, {})}; }},
        {"progressive JPEG", [] { return Photo{jpegAvecSegments(photoCommune(), S::Progressifs, {})}; }},
        {"JPEG with restart markers", [] { return Photo{jpegAvecSegments(photoCommune(), S::Redemarrages, {})}; }},
        {"grey JPEG",
         [] {
             const QImage gris = photoCommune().convertToFormat(QImage::Format_Grayscale8);
             return Photo{jpegAvecSegments(gris, S::Sequentiels, {})};
         }},
    };
    for (int orientation = 1; orientation <= 8; ++orientation)
        jpegs.append({QStringLiteral("camera's JPEG, orientation %1").arg(orientation),
                      [orientation] { return photoAppareil(orientation, 40000, QSize(160, 120), S::Sequentiels); }});
    const std::pair<const char *, S> codages[] = {
        {"", S::Sequentiels}, {", restart markers", S::Redemarrages}, {", progressive", S::Progressifs}};
    for (const auto &[nom, scans] : codages) {
        jpegs.append({QStringLiteral("camera's JPEG, Exif of 65,533 bytes%1").arg(QLatin1String(nom)),
                      [scans] { return photoAppareil(6, 65533, QSize(320, 240), scans); }});
        jpegs.append({QStringLiteral("edited camera's JPEG, 84 kB of header%1").arg(QLatin1String(nom)),
                      [scans] { return photoRetouchee(scans); }});
    }
    jpegs.append({"JPEG of a photo editor, a profile over three segments", [] { return photoEditeur(); }});
    // Segments cost a read of their bytes wherever they stand: between the scans too, past what
    // the scans' data may take.
    jpegs.append({"progressive JPEG, 8 MB of comments between its first scans", [] {
                      const QByteArray jpeg = jpegAvecSegments(photoCommune(), S::Progressifs, {});
                      return Photo{entreLesScans(jpeg, commentaires(8000000))};
                  }});
    jpegs.append({"progressive JPEG of 160 by 120, 2 MB of comments between its first scans", [] {
                      const QByteArray jpeg = jpegAvecSegments(photoBruitee(QSize(160, 120)), S::Progressifs, {});
                      return Photo{entreLesScans(jpeg, commentaires(2000000))};
                  }});
    jpegs.append({"phone's JPEG, 9 MB of extended XMP", [] { return photoTelephone(9000000, 6); }});
    jpegs.append({"phone's JPEG, 12 MB of extended XMP", [] { return photoTelephone(12000000, 8); }});
    // On both sides of the pieces the readers read, and of the bounds they had.
    const std::pair<const char *, qint64> bords[] = {{"64 KiB", qint64(64) << 10},
                                                     {"128 KiB", qint64(128) << 10},
                                                     {"4 MiB", qint64(4) << 20},
                                                     {"8 MiB", qint64(8) << 20}};
    for (const auto &[nom, bord] : bords) {
        jpegs.append({QStringLiteral("JPEG, a byte less than %1 before its first scan").arg(QLatin1String(nom)),
                      [bord] { return enteteDe(bord - 1); }});
        jpegs.append({QStringLiteral("JPEG, a byte more than %1 before its first scan").arg(QLatin1String(nom)),
                      [bord] { return enteteDe(bord + 1); }});
    }
    jpegs += {
        {"webcam's JPEG, 4 zero bytes before its end marker",
         [] { return webcam(S::Sequentiels, QByteArray(4, '\0')); }},
        {"webcam's JPEG, 20 bytes before its end marker",
         [] { return webcam(S::Sequentiels, QByteArray::fromHex("0102030405060708090a0b0c0d0e0f1011121314")); }},
        {"progressive JPEG, 7 bytes before its end marker",
         [] { return webcam(S::Progressifs, QByteArray(7, '\x5A')); }},
        {"JPEG with restart markers, 12 bytes before its end marker",
         [] { return webcam(S::Redemarrages, QByteArray(12, '\0')); }},
    };
    return jpegs;
}

// What editors and phones write beside a PNG's pixels: texts, XMP, a profile where the picture is
// in colour, an Exif block of the orientation that leaves it as it stands.
ChunksPng chunksEditeur(bool couleur)
{
    ChunksPng chunks;
    chunks.textes = {
        {PNG_TEXT_COMPRESSION_NONE, "Software", "Editeur d'images 2.10"},
        {PNG_TEXT_COMPRESSION_zTXt, "Comment", QByteArray("Photo de l'assemblage. ").repeated(100)},
        {PNG_ITXT_COMPRESSION_NONE, "XML:com.adobe.xmp", segmentXmp(5000).donnees.sliced(29)},
    };
    if (couleur)
        chunks.profil = profilIcc();
    const QImage vignette = photoBruitee(QSize(16, 12));
    chunks.exif = exifTiff(1, octetsAuHasard(2048), jpegAvecSegments(vignette, ScansJpeg::Sequentiels, {}, false));
    return chunks;
}

// A PNG holding an iTXt chunk of `octets` bytes of text (a phone's XMP).
Photo pngTexte(QSize taille, qsizetype octets)
{
    ChunksPng chunks;
    chunks.textes = {{PNG_ITXT_COMPRESSION_NONE, "XML:com.adobe.xmp", QByteArray(octets, 'x')}};
    return {pngAvecChunks(photoBruitee(taille), PNG_COLOR_TYPE_RGB, 8, false, chunks)};
}

QList<std::pair<QString, Fabrique>> pngs()
{
    const auto png = [](const QImage &image, int couleur, int profondeur, bool entrelacee, ChunksPng chunks) {
        return Photo{pngAvecChunks(image, couleur, profondeur, entrelacee, chunks)};
    };
    constexpr int Gris = PNG_COLOR_TYPE_GRAY, Rvb = PNG_COLOR_TYPE_RGB, Palette = PNG_COLOR_TYPE_PALETTE,
                  Rvba = PNG_COLOR_TYPE_RGB_ALPHA;
    return {
        {"PNG of one pixel", [png] { return png(photoBruitee(QSize(1, 1)), Rvb, 8, false, {}); }},
        {"PNG as editors write it", [png] { return png(photoCommune(), Rvb, 8, false, chunksEditeur(true)); }},
        {"PNG with alpha", [png] { return png(avecAlpha(photoCommune()), Rvba, 8, false, chunksEditeur(true)); }},
        {"16-bit PNG of 1024 by 768",
         [png] { return png(seizeBits(photoBruitee(QSize(1024, 768))), Rvb, 16, false, chunksEditeur(true)); }},
        {"16-bit interlaced PNG with alpha",
         [png] { return png(seizeBits(avecAlpha(photoCommune())), Rvba, 16, true, {}); }},
        {"interlaced PNG", [png] { return png(photoCommune(), Rvb, 8, true, chunksEditeur(true)); }},
        {"PNG of a palette",
         [png] {
             const QImage indexee = photoCommune().convertToFormat(QImage::Format_Indexed8);
             return png(indexee, Palette, 8, false, chunksEditeur(true));
         }},
        {"grey PNG",
         [png] {
             const QImage gris = photoCommune().convertToFormat(QImage::Format_Grayscale8);
             return png(gris, Gris, 8, false, chunksEditeur(false));
         }},
        {"16-bit grey PNG",
         [png] {
             const QImage gris = seizeBits(photoCommune()).convertToFormat(QImage::Format_Grayscale16);
             return png(gris, Gris, 16, false, {});
         }},
        {"one-bit grey PNG",
         [png] {
             const QImage trait = photoCommune().convertToFormat(QImage::Format_Mono);
             return png(trait, Gris, 1, false, chunksEditeur(false));
         }},
        {"one-bit PNG of a palette",
         [png] {
             QImage trait = photoCommune().convertToFormat(QImage::Format_Mono);
             trait.setColorTable({qRgb(20, 60, 200), qRgb(250, 220, 30)});
             return png(trait, Palette, 1, false, {});
         }},
        {"PNG, texts of 65,535 and 65,537 bytes",
         [png] {
             ChunksPng chunks;
             chunks.textes = {{PNG_ITXT_COMPRESSION_NONE, "Description", QByteArray(65535, 'd')},
                              {PNG_TEXT_COMPRESSION_NONE, "Comment", QByteArray(65537, 'c')}};
             return png(photoCommune(), Rvb, 8, false, chunks);
         }},
        {"PNG of 400 by 300, an iTXt of 20 MB", [] { return pngTexte(QSize(400, 300), 20000000); }},
        {"PNG, an iTXt of 25 MB", [] { return pngTexte(TaillePhoto, 25000000); }},
    };
}

QList<std::pair<QString, Fabrique>> autres()
{
    const auto encodee = [](const QImage &image, const char *format) { return Photo{imageEncodee(image, format)}; };
    const auto indexee = [](QSize taille) { return photoBruitee(taille).convertToFormat(QImage::Format_Indexed8); };
    const auto trait = [](QSize taille) { return photoBruitee(taille).convertToFormat(QImage::Format_Mono); };
    return {
        {"BMP of one pixel", [encodee] { return encodee(photoBruitee(QSize(1, 1)), "bmp"); }},
        {"BMP as the program writes it", [encodee] { return encodee(photoCommune(), "bmp"); }},
        // Rows of 3,072 bytes, on both sides of the 4 MiB the plain bitmap's reader reads at a time.
        {"BMP whose rows hold a row less than 4 MiB",
         [encodee] { return encodee(photoBruitee(QSize(1024, 1365)), "bmp"); }},
        {"BMP whose rows pass 4 MiB", [encodee] { return encodee(photoBruitee(QSize(1024, 1366)), "bmp"); }},
        {"32-bit BMP", [] { return Photo{bmp32(photoCommune())}; }},
        {"8-bit BMP of a palette", [encodee, indexee] { return encodee(indexee(TaillePhoto), "bmp"); }},
        {"BMP compressed by runs",
         [] {
             return Photo{bmpRle8(affiche(TaillePhoto).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither))};
         }},
        {"GIF", [] { return Photo{imageGif(photoCommune())}; }},
        {"interlaced GIF", [] { return Photo{imageGif(photoBruitee(QSize(320, 240)), true)}; }},
        {"GIF, a comment of 65,537 bytes",
         [] { return Photo{gifCommente(imageGif(photoBruitee(QSize(320, 240))), 65537)}; }},
        {"GIF, a comment of 17 MB",
         [] { return Photo{gifCommente(imageGif(photoBruitee(QSize(320, 240))), 17000000)}; }},
        {"icon holding a bitmap", [] { return Photo{icoDeBmp(imageEncodee(photoBruitee(QSize(128, 96)), "bmp"))}; }},
        {"icon holding a PNG", [] { return Photo{icoDePng(avecAlpha(photoBruitee(QSize(256, 256))))}; }},
        {"icon as the image library writes it",
         [encodee] { return encodee(avecAlpha(photoBruitee(QSize(48, 48))), "ico"); }},
        {"cursor", [] { return Photo{icoDeBmp(imageEncodee(photoBruitee(QSize(32, 32)), "bmp"), true)}; }},
        {"PBM of one pixel", [encodee, trait] { return encodee(trait(QSize(1, 1)), "pbm"); }},
        {"PBM", [encodee, trait] { return encodee(trait(TaillePhoto), "pbm"); }},
        {"PGM", [encodee] { return encodee(photoCommune().convertToFormat(QImage::Format_Grayscale8), "pgm"); }},
        {"PPM", [encodee] { return encodee(photoCommune(), "ppm"); }},
        // 65,295 and 65,679 bytes, on both sides of the pieces the image library's device reads.
        {"PPM a little under 64 KiB", [encodee] { return encodee(photoBruitee(QSize(128, 170)), "ppm"); }},
        {"PPM a little over 64 KiB", [encodee] { return encodee(photoBruitee(QSize(128, 171)), "ppm"); }},
        {"XBM", [encodee, trait] { return encodee(trait(QSize(320, 240)), "xbm"); }},
        {"XPM", [encodee, indexee] { return encodee(indexee(QSize(160, 120)), "xpm"); }},
    };
}

Resultat<LectureImage::ImageLue> entiere(Resultat<QImage> lue)
{
    if (!lue.ok())
        return lue.erreur;
    const QSize taille = lue.valeur->size();
    return LectureImage::ImageLue{std::move(*lue.valeur), taille};
}

// A reading of the program's.
struct Lecture
{
    const char *entree;
    Resultat<LectureImage::ImageLue> lue;
};

// The assembly photo of a sheet file holding the picture as its member, opened as the window, the
// copy, the batch runs and the comparison open a sheet.
Resultat<LectureImage::ImageLue> ouverteDansUneFiche(const QByteArray &octets, const QString &chemin)
{
    const QString fiche = chemin + QStringLiteral(".trvx");
    ecrireOctets(fiche,
                 ConteneurFiche::assembler({{MembreFiche::Donnees, BlocDonnees::ecrire({})},
                                            {MembreFiche::image(FicheParametres::Assemblage), octets}})
                     .value());
    QString couleur;
    ErreurFiche erreur;
    const std::optional<FicheLue> lue = LireFiche(fiche, couleur, &erreur);
    if (!lue)
        return Erreur(Erreur::Cause::FichierIllisible, QStringLiteral("the sheet is refused"),
                      QStringLiteral("the sheet is refused"));
    const PlaceImage &photo = lue->lecture.fiche.images[FicheParametres::Assemblage];
    if (photo.illisible)
        return Erreur(Erreur::Cause::FichierIllisible, QStringLiteral("the photo is kept unread"),
                      QStringLiteral("the photo is kept unread"));
    return LectureImage::ImageLue{photo.image, photo.image.size()};
}

// The picture read through every way the program reads one is the picture its format's library
// alone reads from the same bytes, turned as the orientation its Exif block was written with
// says; and read from a file, it is the picture read from memory.
void lueCommeParSaBibliotheque(const Photo &photo, const QString &chemin)
{
    const QImage reference = lueParSaBibliotheque(photo.octets);
    QVERIFY2(!reference.isNull(), "the format's library alone does not read the picture");
    const QImage montree = montreeSelonExif(reference, photo.orientation);
    ecrireOctets(chemin, photo.octets);
    const QString membre = QStringLiteral("Pic0.Tmp");
    const LectureImage::TailleVoulue toute = [](QSize taille) { return taille; };
    // Pasted; the bytes of a sheet's member; a file (the options' logo, the logo inserted, the
    // default logo, the pictures of a PDF); a photo inserted, and a paste, reduced to what is
    // wanted: here their whole size; a sheet opened with it as its photo.
    const Lecture lectures[] = {
        {"pasted", entiere(LectureImage::depuisOctets(photo.octets, QString()))},
        {"as a sheet's member", entiere(LectureImage::depuisOctets(photo.octets, membre))},
        {"from a file", entiere(LectureImage::depuisFichier(chemin))},
        {"reduced from memory", LectureImage::depuisOctetsReduite(photo.octets, membre, toute)},
        {"reduced from a file", LectureImage::depuisFichierReduite(chemin, toute)},
        {"a sheet opened", ouverteDansUneFiche(photo.octets, chemin)},
    };
    QStringList fautes;
    for (const Lecture &l : lectures) {
        QString faute;
        if (!l.lue.ok())
            faute = l.lue.erreur.message(Langue::En);
        else if (l.lue.valeur->taille != montree.size())
            faute = QStringLiteral("its size told as %1 × %2")
                        .arg(l.lue.valeur->taille.width())
                        .arg(l.lue.valeur->taille.height());
        else
            faute = premierPixelFaux(l.lue.valeur->image, montree);
        if (!faute.isEmpty())
            fautes.append(QStringLiteral("%1: %2").arg(QLatin1String(l.entree), faute));
    }
    // From a file as from memory, and a sheet's photo as its member's bytes, whatever the reference
    // says: the same picture, in the same format.
    const std::pair<int, int> memes[] = {{2, 1}, {4, 3}, {5, 1}};
    for (const auto &[f, m] : memes) {
        const Lecture &une = lectures[f];
        const Lecture &autre = lectures[m];
        if (une.lue.ok() && autre.lue.ok() && une.lue.valeur->image != autre.lue.valeur->image)
            fautes.append(QStringLiteral("%1: not as %2").arg(QLatin1String(une.entree), QLatin1String(autre.entree)));
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1String("; "))));
}

} // namespace

Q_DECLARE_METATYPE(Fabrique)

// Pictures as the tools that make them write them are read as their own libraries read them: by
// every way the program reads a picture, from a file as from memory.
class TestLectureImageComparee : public QObject
{
    Q_OBJECT

    // One folder for every picture written: making it copies the program's thousand pictures.
    std::optional<EnvironnementTest> m_env;

    QString chemin()
    {
        if (!m_env)
            m_env.emplace();
        return m_env->chemin(QStringLiteral("photo"));
    }

private slots:
    void cleanupTestCase() { m_env.reset(); }

    // Every format the program takes, written as cameras, phones, webcams, editors and the usual
    // libraries write them, from a few bytes to tens of megabytes.
    void commeSaBibliotheque_data()
    {
        QTest::addColumn<Fabrique>("fabrique");
        for (const auto &[nom, fabrique] : jpegs() + pngs() + autres())
            QTest::addRow("%s", qPrintable(nom)) << fabrique;
    }
    void commeSaBibliotheque()
    {
        QFETCH(Fabrique, fabrique);
        lueCommeParSaBibliotheque(fabrique(), chemin());
    }

    // A JPEG whose header holds segments by the hundred thousand, empty (legal, four bytes each),
    // costs what reading them costs, and is read as its library reads it.
    void segmentsParMilliers_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addRow("100,000 empty segments") << 100000;
        QTest::addRow("1,000,000 empty segments") << 1000000;
    }
    void segmentsParMilliers()
    {
        QFETCH(int, nombre);
        const QImage photo = photoBruitee(QSize(160, 120));
        lueCommeParSaBibliotheque({jpegAvecSegments(photo, ScansJpeg::Sequentiels, segmentsVides(nombre))}, chemin());
    }

    // The orientations as the reference turns them are those the image library turns JPEGs by.
    void orientationCommeQt_data()
    {
        QTest::addColumn<int>("orientation");
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("orientation %d", orientation) << orientation;
    }
    void orientationCommeQt()
    {
        QFETCH(int, orientation);
        const QImage photo = photoBruitee(QSize(48, 32));
        QByteArray jpeg =
            jpegAvecSegments(photo, ScansJpeg::Sequentiels, {segmentExif(orientation, photo, QSize(16, 12), 4000)});
        const auto lue = [&jpeg](bool tournee) {
            QBuffer tampon(&jpeg);
            tampon.open(QIODevice::ReadOnly);
            QImageReader lecteur(&tampon);
            lecteur.setAutoTransform(tournee);
            return lecteur.read();
        };
        const QImage telleQuelle = lue(false);
        QVERIFY(!telleQuelle.isNull());
        const QString faux = premierPixelFaux(lue(true), montreeSelonExif(telleQuelle, orientation));
        QVERIFY2(faux.isEmpty(), qPrintable(faux));
    }
};

QTEST_GUILESS_MAIN(TestLectureImageComparee)
#include "TestLectureImageComparee.moc"
