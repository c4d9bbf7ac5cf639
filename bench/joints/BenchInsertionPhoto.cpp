// Inserting a picture into the sheet through the main window, as the insert command does it once
// the file is chosen, against the least that needs, put on the same canvas:
// - a phone's photo of 48 mega-pixels: the JPEG decoded by the image library already reduced to
//   the size the sheet keeps (QImageReader::setScaledSize, which the decoder meets in its DCT);
// - an A4 page scanned at 1200 dpi in one bit a pixel: the page's image data inflated whole by
//   the fastest inflater of the machine and its rows reduced by counting the ink of each block,
//   without the image library's decoder (PlancherPage.h).
// Each floor's picture is checked, once, to be the one the window keeps.
//   build-bench/bench/joints/BenchInsertionPhoto [-platform offscreen]

#include "Alternance.h"
#include "FenetreBanc.h"
#include "PlancherPage.h"
#include "joints/Cadrage.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int Tours = 9;

// A photo as a phone's camera gives it, 8000 by 6000: smooth shades with a little grain, at the
// quality phones save at, some seventeen megabytes.
void ecrirePhoto(const QString &chemin)
{
    QImage photo(8000, 6000, QImage::Format_RGB32);
    QRandomGenerator alea(42);
    for (int y = 0; y < photo.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int(alea.bounded(48));
            ligne[x] = qRgb(x * 200 / photo.width() + grain, y * 200 / photo.height() + grain / 2, 100 + grain);
        }
    }
    QImageWriter ecrivain(chemin, "jpeg");
    ecrivain.setQuality(90);
    if (!ecrivain.write(photo))
        qFatal("the photo could not be written");
}

// An A4 page at 1200 dpi, 9,921 by 14,031 pixels of one bit, as a scanner saves it: white, with
// lines of text down its middle; some forty kilobytes of PNG.
void ecrirePage(const QString &chemin)
{
    QImage page(9921, 14031, QImage::Format_Mono);
    page.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    page.fill(0);
    for (int y = 1200; y < 13000; y += 150) {
        for (int rangee = 0; rangee < 60; ++rangee) {
            if (rangee % 20 >= 12)
                continue;
            uchar *ligne = page.scanLine(y + rangee);
            for (int octet = 1000 / 8; octet < 8900 / 8; ++octet) {
                if (octet / 25 % 2 == 0 && octet % 5 < 3)
                    ligne[octet] = 0xff;
            }
        }
    }
    if (!QImageWriter(chemin, "png").write(page))
        qFatal("the page could not be written");
}

// A picture reduced to its drawing on the canvas, drawn there.
QImage surToile(QSize taille, const QImage &photo)
{
    const Cadrage::Toile toile = Cadrage::toile(Cadrage::enTwips(taille));
    QImage canevas((toile.taille / Cadrage::TwipsParPixel).toSize(), QImage::Format_RGB32);
    canevas.fill(Qt::white);
    QPainter peintre(&canevas);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(
        QRectF(toile.dessin.topLeft() / Cadrage::TwipsParPixel, toile.dessin.size() / Cadrage::TwipsParPixel), photo);
    return canevas;
}

// The photo decoded reduced to its drawing on the canvas, drawn there.
QImage plancher(const QString &chemin)
{
    QImageReader lecteur(chemin);
    const QSize taille = lecteur.size();
    lecteur.setScaledSize(Cadrage::tailleSurToile(taille));
    return surToile(taille, lecteur.read());
}

// The page reduced from its inflated rows, drawn on the canvas.
QImage plancherPage(const QString &chemin)
{
    const LectureImage::ImageLue page = pageReduite(chemin, &Cadrage::tailleSurToile);
    return surToile(page.taille, page.image);
}

// One insertion through the window's command, of the file chosen, kept at the size `toile`.
void inserer(FenetreBanc &fenetre, const QString &chemin, QSize toile)
{
    fenetre.dialogues.choisir(chemin);
    fenetre.s.mnu(QStringLiteral("mnuImageAssemblage"))->trigger();
    if (!fenetre.dialogues.messages().isEmpty() || fenetre.s.Frm_Donnees.ImageSave[0].image.size() != toile)
        qFatal("the picture was not inserted");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FenetreBanc fenetre;
    const QString photo = fenetre.banc.chemin(QStringLiteral("telephone.jpg"));
    const QString page = fenetre.banc.chemin(QStringLiteral("page.png"));
    ecrirePhoto(photo);
    ecrirePage(page);
    const QSize toilePage =
        (Cadrage::toile(Cadrage::enTwips(QImageReader(page).size())).taille / Cadrage::TwipsParPixel).toSize();
    QImage toile;
    const auto decoder = [&](QImage (*lire)(const QString &), const QString &chemin, QSize attendue) {
        toile = lire(chemin);
        if (toile.size() != attendue)
            qFatal("the floor's picture was not read");
    };
    // The floors give the picture the window keeps.
    struct Cas
    {
        QImage (*lire)(const QString &);
        QString chemin;
        QSize taille;
    };
    for (const Cas &c : {Cas{plancher, photo, QSize(727, 545)}, Cas{plancherPage, page, toilePage}}) {
        inserer(fenetre, c.chemin, c.taille);
        if (c.lire(c.chemin) != fenetre.s.Frm_Donnees.ImageSave[0].image)
            qFatal("the floor's picture of %s is not the window's", qPrintable(c.chemin));
    }
    std::printf("A 48 Mpx photo, %.1f MB of JPEG, and an A4 page at 1200 dpi, %.0f kB of PNG, inserted through "
                "the window, medians of %d turns each\n",
                double(QFileInfo(photo).size()) / 1e6, double(QFileInfo(page).size()) / 1e3, Tours);
    imprimerComparaison("insert a 48 Mpx JPEG photo",
                        alterner(
                            Tours, [&] { inserer(fenetre, photo, QSize(727, 545)); },
                            [&] { decoder(plancher, photo, QSize(727, 545)); }),
                        1.3);
    imprimerComparaison(
        "insert an A4 page scanned in 1 bit",
        alterner(
            Tours, [&] { inserer(fenetre, page, toilePage); }, [&] { decoder(plancherPage, page, toilePage); }),
        1.5);
    return 0;
}
