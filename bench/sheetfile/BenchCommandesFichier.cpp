// Saving and reading a sheet with three photos through the main window, as the File menu does
// it: the controls to the file and back, with the events the fields fire, against the floor of the
// same bytes read and written once (a flushed copy of the sheet file). The banner's deliberate
// one-second pause of Save is left out (the clock runs at zero): it is a wait, not work.
//   build-rel/bench/sheetfile/BenchCommandesFichier [-platform offscreen]

#include "Alternance.h"
#include "PhotoBruitee.h"
#include "PlancherFichier.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "sheet/BoiteCombo.h"
#include "sheet/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Tours = 15;

QImage photo(int largeur, int hauteur)
{
    return photoBruitee(largeur, hauteur, 7);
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

    const auto enregistrer = [&f] {
        if (f.Save() != IssueSauvegarde::Enregistree)
            qFatal("the save failed");
    };
    enregistrer();
    const auto plancher = [&] { copierFichier(chemin, racine.filePath(QStringLiteral("Copie.trvx"))); };
    std::printf("Sheet with two 727 x 545 photos and a logo, %.1f MB, through the window, medians of %d turns each\n",
                double(QFileInfo(chemin).size()) / 1e6, Tours);
    imprimerComparaison("save through the window", alterner(Tours, enregistrer, plancher), 1.8);
    const auto lire = [&f, &chemin] {
        if (!f.lisOpen(chemin))
            qFatal("the reading failed");
    };
    imprimerComparaison("read into the window", alterner(Tours, lire, plancher), 1.8);
    return 0;
}
