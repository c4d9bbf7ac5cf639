// Opening forty different sheets in turn through the main window, as Open does it: each is another
// sheet than the one shown, so the recent files and the remembered folders change at every
// opening. The goal is against the second floor (PlancherFenetre.h): reading each file, writing its
// working files, decoding its pictures the least way, laying out each field's text and replacing
// the settings file, which openings that did their work twice would not hold.
// The first floor, reading and writing the working files only, is printed beside it without
// a goal: it syncs nothing where each opening syncs the settings file, so its ratio follows how
// long the disk takes to sync, which changes with the machine's other writes from run to run.
//   build-rel/bench/sheetfile/BenchOuvertureFiches [-platform offscreen]

#include "Alternance.h"
#include "FenetreBanc.h"
#include "PlancherFenetre.h"
#include "PlancherFichier.h"
#include "SondeForm1.h"
#include "widgets/BoiteCombo.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    constexpr int Fiches = 40;
    constexpr int Tours = 7;
    QApplication application(argc, argv);
    FenetreBanc fenetre;
    const ProgrammeBanc &banc = fenetre.banc;
    Form1 &f = fenetre.f;
    const SondeForm1 &s = fenetre.s;
    QStringList chemins;
    std::vector<PlancherOuverture> planchers;
    PlancherFenetre plancherFenetre(s, banc.chemin(QStringLiteral("reglages.ini")));
    for (int i = 0; i < Fiches; ++i) {
        const QString numero = QString::number(1000 + i);
        chemins.append(banc.chemin(QStringLiteral("Trevolux_%1.trvx").arg(numero)));
        s.ComboMAG[ChampMAG::NumeroParam]->setTexte(numero);
        s.str_CheminTravail[SlotTravail::FicheEnCours] = chemins.last();
        enregistrerFiche(f);
        planchers.emplace_back(chemins.last(), banc.dossierTemp());
        plancherFenetre.ajouter(chemins.last(), banc.dossierTemp());
    }
    // The first opening adds the sheets' values to the pick lists, as users' lists hold theirs.
    if (!s.lisOpen(chemins.first()))
        qFatal("the reading failed");
    banc.laisserReposer();

    const auto ouvrir = [&s, &chemins] {
        for (const QString &chemin : chemins) {
            if (!s.lisOpen(chemin))
                qFatal("the reading failed");
        }
    };
    const auto plancher = [&planchers] {
        for (const PlancherOuverture &p : planchers)
            p();
    };
    std::printf("%d different sheets with two 727 x 545 photos and a logo, %.1f MB each, opened in turn through the "
                "window, medians of %d turns each\n",
                Fiches, double(QFileInfo(chemins.first()).size()) / 1e6, Tours);
    imprimerComparaison("open 40 different sheets", alterner(Tours, ouvrir, std::cref(plancherFenetre)), 1.5);
    imprimerComparaison("open 40 different sheets, against reading and the working files only",
                        alterner(Tours, ouvrir, plancher), 0);
    return 0;
}
