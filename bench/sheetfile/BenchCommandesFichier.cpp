// Saving and reading a sheet with three photos through the main window, as the File menu does
// it: the controls to the file and back, with the events the fields fire. The banner's deliberate
// one-second pause of Save is left out (the clock runs at zero): it is a wait, not work.
//   build/bench/sheetfile/BenchCommandesFichier [-platform offscreen]

#include "PhotoBruitee.h"

#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "sheet/BoiteCombo.h"
#include "sheet/Form1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Tours = 15;

QImage photo(int largeur, int hauteur)
{
    return photoBruitee(largeur, hauteur, 7);
}

double medianeMs(const std::function<void()> &travail)
{
    std::vector<double> ms;
    for (int i = 0; i < Tours; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        travail();
        ms.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir racine;
    const QString programme = racine.filePath(QStringLiteral("programme"));
    for (const char *d : {"Images/imagesPDF", "Fonts", "Doc", "Menu", "TEMP", "Base"})
        QDir().mkpath(programme + QLatin1Char('/') + QLatin1String(d));
    qputenv("TREVOLUX_HOME", QFile::encodeName(programme));
    ReglagesRegistre::utiliserFichier(racine.filePath(QStringLiteral("reglages.ini")));
    Horloge::definirEchelle(0);

    Form1 f;
    for (std::size_t i = 0; i < f.ComboMAG.size(); ++i)
        f.ComboMAG[i]->setTexte(QStringLiteral("%1.5").arg(i));
    f.Frm_Donnees.ImageSave = {photo(727, 545), photo(727, 545), photo(300, 190)};
    const QString chemin = racine.filePath(QStringLiteral("Trevolux_42.trvx"));
    f.str_CheminTravail[SlotTravail::FicheEnCours] = chemin;

    const double enregistrer = medianeMs([&f] {
        if (f.Save() != IssueSauvegarde::Enregistree)
            qFatal("the save failed");
    });
    const double lire = medianeMs([&f, &chemin] {
        if (!f.lisOpen(chemin))
            qFatal("the reading failed");
    });
    std::printf("sheet with two 727 x 545 photos and a logo, %.0f kB\n", double(QFileInfo(chemin).size()) / 1024);
    std::printf("save through the window: %6.1f ms\nread into the window:    %6.1f ms\n", enregistrer, lire);
    std::printf("median of %d runs each\n", Tours);
    return 0;
}
