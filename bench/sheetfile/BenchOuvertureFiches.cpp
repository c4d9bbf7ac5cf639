// Opening forty different sheets in turn through the main window, as Open does it: each is another
// sheet than the one shown, so the recent files and the remembered folders change at every
// opening. Against the floor of reading each file and writing its working files, unflushed (see
// PlancherFichier.h).
//   build-rel/bench/sheetfile/BenchOuvertureFiches [-platform offscreen]

#include "Alternance.h"
#include "FenetreBanc.h"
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
    const ProgrammeBanc banc;
    Form1 f;
    const SondeForm1 s(f);
    remplirFiche(f);
    QStringList chemins;
    std::vector<PlancherOuverture> planchers;
    for (int i = 0; i < Fiches; ++i) {
        const QString numero = QString::number(1000 + i);
        chemins.append(banc.chemin(QStringLiteral("Trevolux_%1.trvx").arg(numero)));
        s.ComboMAG[ChampMAG::NumeroParam]->setTexte(numero);
        s.str_CheminTravail[SlotTravail::FicheEnCours] = chemins.last();
        if (f.Save() != IssueSauvegarde::Enregistree)
            qFatal("the save failed");
        planchers.emplace_back(chemins.last(), banc.dossierTemp());
    }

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
    imprimerComparaison("open 40 different sheets", alterner(Tours, ouvrir, plancher), 1.8);
    return 0;
}
