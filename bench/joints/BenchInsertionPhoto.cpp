// Inserting a phone's photo of 48 mega-pixels into the sheet through the main window, as the
// insert command does it once the file is chosen, against the least that needs: the JPEG decoded
// by the image library already reduced to the size the sheet keeps (QImageReader::setScaledSize,
// which the decoder meets in its DCT) and put on the same canvas.
//   build-bench/bench/joints/BenchInsertionPhoto [-platform offscreen]

#include "Alternance.h"
#include "FenetreBanc.h"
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

// The photo decoded reduced to its drawing on the canvas, drawn there.
QImage plancher(const QString &chemin)
{
    QImageReader lecteur(chemin);
    const Cadrage::Toile toile = Cadrage::toile(Cadrage::enTwips(lecteur.size()));
    lecteur.setScaledSize(Cadrage::tailleSurToile(lecteur.size()));
    const QImage photo = lecteur.read();
    QImage canevas((toile.taille / Cadrage::TwipsParPixel).toSize(), QImage::Format_RGB32);
    canevas.fill(Qt::white);
    QPainter peintre(&canevas);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(
        QRectF(toile.dessin.topLeft() / Cadrage::TwipsParPixel, toile.dessin.size() / Cadrage::TwipsParPixel), photo);
    return canevas;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FenetreBanc fenetre;
    const SondeForm1 &s = fenetre.s;
    const QString chemin = fenetre.banc.chemin(QStringLiteral("telephone.jpg"));
    ecrirePhoto(chemin);
    QAction *inserer = s.mnu(QStringLiteral("mnuImageAssemblage"));
    const auto inserer48 = [&] {
        fenetre.dialogues.choisir(chemin);
        inserer->trigger();
        if (!fenetre.dialogues.messages().isEmpty() || s.Frm_Donnees.ImageSave[0].size() != QSize(727, 545))
            qFatal("the photo was not inserted");
    };
    QImage toile;
    const auto decoder = [&] {
        toile = plancher(chemin);
        if (toile.size() != QSize(727, 545))
            qFatal("the floor's photo was not read");
    };
    std::printf("A 48 Mpx photo, %.1f MB of JPEG, inserted through the window, medians of %d turns each\n",
                double(QFileInfo(chemin).size()) / 1e6, Tours);
    imprimerComparaison("insert a 48 Mpx JPEG photo", alterner(Tours, inserer48, decoder), 1.3);
    return 0;
}
