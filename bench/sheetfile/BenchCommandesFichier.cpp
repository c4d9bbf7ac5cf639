// Saving and reading a sheet with three photos through the main window, as the File menu does
// it: the controls to the file and back, with the events the fields fire. Saving is against the
// sheet file's working files written and its bytes written atomically and flushed
// (PlancherFichier.h). Reading has its goal against the second floor (PlancherFenetre.h: the file
// read, its working files written, its pictures decoded the least way, each field's text laid out;
// the sheet shown read again leaves the settings as they are), which a reading that did its work
// twice would not hold. It is printed against the first floor, without the pictures and the
// fields, without a goal.
//   build-rel/bench/sheetfile/BenchCommandesFichier [-platform offscreen]

#include "Alternance.h"
#include "FenetreBanc.h"
#include "PlancherFenetre.h"
#include "PlancherFichier.h"
#include "SondeForm1.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

constexpr int Tours = 15;

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FenetreBanc fenetre;
    const ProgrammeBanc &banc = fenetre.banc;
    Form1 &f = fenetre.f;
    const SondeForm1 &s = fenetre.s;
    const QString chemin = banc.chemin(QStringLiteral("Trevolux_42.trvx"));
    enregistrerPuisRelire(banc, f, chemin);
    const auto enregistrer = [&f] { enregistrerFiche(f); };
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        qFatal("the sheet could not be read back");
    const QByteArray octets = fichier.readAll();
    const QString copie = banc.chemin(QStringLiteral("Copie.trvx"));
    std::printf("Sheet with two 727 x 545 photos and a logo, %.1f MB, through the window, medians of %d turns each\n",
                double(octets.size()) / 1e6, Tours);
    imprimerComparaison("save through the window",
                        alterner(Tours, enregistrer, PlancherEnregistrement(octets, banc.dossierTemp(), copie)), 1.8);
    const auto lire = [&s, &chemin] {
        if (!s.lisOpen(chemin))
            qFatal("the reading failed");
    };
    PlancherFenetre plancherFenetre(s, {});
    plancherFenetre.ajouter(chemin, banc.dossierTemp());
    imprimerComparaison("read into the window", alterner(Tours, lire, std::cref(plancherFenetre)), 1.5);
    imprimerComparaison("read into the window, against reading and the working files only",
                        alterner(Tours, lire, PlancherOuverture(chemin, banc.dossierTemp())), 0);
    return 0;
}
