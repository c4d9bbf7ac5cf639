// Times the writing of one multi-page document (text, wrapped cells, shapes, a JPEG on every
// page) by Plumet against its floor, libharu writing the same document, both uncompressed, in
// turns. Both files go out the way the program writes every file it replaces
// (ecrireFichierAtomique: a temporary file, flushed, then renamed): once to the disk, once to a
// file system in memory (/dev/shm), where the flush costs nothing and the writers alone count.
// The texts of the pages are the writers' input: they are made once, before the turns, and both
// writers get the same ones; each converts them as its own interface asks.
//   build-rel/bench/pdf/BenchPlumet

#include "Alternance.h"
#include "pdf/Plumet.h"
#include "platform/Cp1252.h"
#include "platform/EcritureAtomique.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

#ifdef TREVOLUX_AVEC_HPDF
#include <hpdf.h>
#endif

namespace {

// Sixty pages, each repeating the same content, so the document grows with the page count.
constexpr int kPages = 60;
constexpr int kLignes = 25;
constexpr int kTours = 15;

// %1 takes the line's number; the accented letters, ², °, and € must survive Cp1252 encoding for
// libharu's WinAnsiEncoding fonts.
const QString kTexte = QStringLiteral("Cordon %1 : épaisseur 2,5 mm², angle 45°, vitesse 12,5 cm/min, coût 3,20 €");
const QString kParagraphe = QStringLiteral(
    "Le fil est dévidé à vitesse constante ; la tension de l'arc et l'intensité suivent la courbe de synergie "
    "choisie. Vérifier le débit de gaz avant chaque série et noter les écarts observés sur la pièce.");

// What the pages say: a title per page, and the lines every page repeats.
struct Textes
{
    // One title per page, indexed by page - 1.
    QStringList titres;
    QStringList lignes;
};

// Built once before the turns, so that neither writer's time includes making its input.
Textes textes()
{
    Textes t;
    for (int page = 1; page <= kPages; ++page)
        t.titres << QStringLiteral("Fiche paramètre %1").arg(page);
    for (int l = 0; l < kLignes; ++l)
        t.lignes << kTexte.arg(l);
    return t;
}

// A 400 by 300 gradient with an XOR pattern, saved as JPEG at quality 90 into memory; main writes
// it out because both writers take a path.
QByteArray photo()
{
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 255) / 400, (y * 255) / 300, ((x ^ y) & 0xFF)));
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", 90);
    return octets;
}

void ecrireAvecPlumet(const QString &chemin, const QString &jpeg, const Textes &textes)
{
    Plumet pdf;
    pdf.PDFFileName(chemin);
    pdf.PDFLoadAfm(QStringLiteral(TREVOLUX_FONTS_DIR));
    pdf.PDFSetUnit(0);
    pdf.PDFTitle(QStringLiteral("Banc d'essai"));
    pdf.PDFBeginDoc();
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1)
            pdf.PDFNewPage();
        pdf.PDFSetFont(0, 14, 2);
        pdf.PDFTextOut(textes.titres.at(page - 1), 40, 50);
        pdf.PDFSetFont(0, 9);
        for (int l = 0; l < kLignes; ++l)
            pdf.PDFTextOut(textes.lignes.at(l), 40, 80 + 12 * l);
        pdf.PDFSetBorder(1);
        pdf.PDFSetAlignement(3);
        pdf.PDFCell(kParagraphe, 40, 400, 250, 12);
        pdf.PDFSetBorder(1);
        pdf.PDFSetAlignement(1);
        pdf.PDFCell(kParagraphe, 310, 400, 250, 12);
        pdf.PDFSetLineColor(255);
        pdf.PDFDrawRectangle(30, 30, 535, 780);
        pdf.PDFDrawLineHor(40, 390, 515);
        pdf.PDFDrawEllipse(450, 40, 60, 30);
        pdf.PDFImage(jpeg, 40, 520, 240, 180);
        pdf.PDFEndPage();
    }
    pdf.PDFEndDoc();
}

#ifdef TREVOLUX_AVEC_HPDF

// Prints the status and the detail code, then lets libharu carry on.
void erreurHpdf(HPDF_STATUS erreur, HPDF_STATUS detail, void *)
{
    std::fprintf(stderr, "libharu error %04X (%u)\n", unsigned(erreur), unsigned(detail));
}

void ecrireAvecHpdf(const QString &chemin, const QString &jpeg, const Textes &textes)
{
    HPDF_Doc pdf = HPDF_New(erreurHpdf, nullptr);
    // No compression, to match the uncompressed output the comparison is made on.
    HPDF_SetCompressionMode(pdf, HPDF_COMP_NONE);
    HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, "Banc d'essai");
    HPDF_Font gras = HPDF_GetFont(pdf, "Helvetica-Bold", "WinAnsiEncoding");
    HPDF_Font normal = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
    const QByteArray fichierJpeg = QFile::encodeName(jpeg);
    const QByteArray paragraphe = Cp1252::encode(kParagraphe);
    for (int page = 1; page <= kPages; ++page) {
        HPDF_Page p = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(p, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        // libharu puts the origin at the bottom left, so each top-down offset y becomes H - y.
        const HPDF_REAL H = HPDF_Page_GetHeight(p);
        HPDF_Page_BeginText(p);
        HPDF_Page_SetFontAndSize(p, gras, 14);
        HPDF_Page_TextOut(p, 41, H - 50, Cp1252::encode(textes.titres.at(page - 1)).constData());
        HPDF_Page_SetFontAndSize(p, normal, 9);
        for (int l = 0; l < kLignes; ++l)
            HPDF_Page_TextOut(p, 41, H - 80 - 12 * l, Cp1252::encode(textes.lignes.at(l)).constData());
        // Rectangles are given as left, top, right, bottom: here 250 points wide and 120 tall, the
        // same width as the cells drawn with Plumet.
        HPDF_Page_TextRect(p, 37, H - 400, 287, H - 520, paragraphe.constData(), HPDF_TALIGN_JUSTIFY, nullptr);
        HPDF_Page_TextRect(p, 307, H - 400, 557, H - 520, paragraphe.constData(), HPDF_TALIGN_LEFT, nullptr);
        HPDF_Page_EndText(p);
        HPDF_Page_Rectangle(p, 37, H - 460, 250, 60);
        HPDF_Page_Rectangle(p, 307, H - 460, 250, 60);
        HPDF_Page_Stroke(p);
        HPDF_Page_SetRGBStroke(p, 1, 0, 0);
        HPDF_Page_SetLineWidth(p, 0.567f);
        // The rectangle's bottom is H - 810, so its top is H - 30, the same frame as Plumet's (30,
        // 30, 535, 780).
        HPDF_Page_Rectangle(p, 30, H - 810, 535, 780);
        HPDF_Page_Stroke(p);
        HPDF_Page_MoveTo(p, 40, H - 390);
        HPDF_Page_LineTo(p, 555, H - 390);
        HPDF_Page_Stroke(p);
        // Centred at (480, H - 55) with radii 30 and 15: Plumet's box at (450, 40), 60 by 30, has
        // the same centre.
        HPDF_Page_Ellipse(p, 480, H - 55, 30, 15);
        HPDF_Page_Stroke(p);
        HPDF_Image image = HPDF_LoadJpegImageFromFile(pdf, fichierJpeg.constData());
        // Bottom at H - 700 with a height of 180 puts its top at H - 520, matching Plumet's image
        // at y = 520.
        HPDF_Page_DrawImage(p, image, 40, H - 700, 240, 180);
    }
    // The document is built in libharu's memory stream, then copied out whole and written through
    // ecrireFichierAtomique.
    HPDF_SaveToStream(pdf);
    QByteArray octets(qsizetype(HPDF_GetStreamSize(pdf)), Qt::Uninitialized);
    HPDF_UINT32 taille = HPDF_UINT32(octets.size());
    HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE *>(octets.data()), &taille);
    ecrireFichierAtomique(chemin, octets);
    HPDF_Free(pdf);
}

#endif

// Both writers in turns into the folder, or Plumet alone without libharu.
void comparer(const char *titre, const QString &dossier, const QString &jpeg, const Textes &t, double objectif)
{
    const QString cheminPlumet = dossier + QStringLiteral("/plumet.pdf");
    const auto plumet = [&] { ecrireAvecPlumet(cheminPlumet, jpeg, t); };
#ifdef TREVOLUX_AVEC_HPDF
    const QString cheminHpdf = dossier + QStringLiteral("/hpdf.pdf");
    const Comparaison c = alterner(kTours, plumet, [&] { ecrireAvecHpdf(cheminHpdf, jpeg, t); });
    imprimerComparaison(titre, c, objectif);
#else
    // Without libharu, the floor is an empty lambda, and only the product's median is printed.
    Q_UNUSED(objectif)
    const Comparaison c = alterner(kTours, plumet, [] {});
    std::printf("%-36s product %9.2f ms  (no floor: libharu, Debian libhpdf-dev, is not installed)\n", titre,
                c.produit);
#endif
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    const QString jpeg = dossier.filePath(QStringLiteral("photo.jpg"));
    QFile fichier(jpeg);
    // Both writers read the JPEG from a path, so it must be on disk before any turn.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(photo()) < 0)
        return 1;
    fichier.close();

    const Textes t = textes();
    std::printf("%d pages, Plumet against libharu, medians of %d turns each\n", kPages, kTours);
    comparer("flushed to disk", dossier.path(), jpeg, t, 0.65);
    // QTemporaryDir replaces XXXXXX with a unique suffix; isValid is false when the folder cannot
    // be made, as when /dev/shm is absent.
    QTemporaryDir memoire(QStringLiteral("/dev/shm/BenchPlumet-XXXXXX"));
    if (memoire.isValid())
        comparer("in memory (/dev/shm)", memoire.path(), jpeg, t, 0.4);
    else
        std::printf("no /dev/shm: the figures in memory are left out\n");
    return 0;
}
