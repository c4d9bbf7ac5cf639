// Opening forty different sheets in turn through the main window, as Open does it: each is another
// sheet than the one shown, so the recent files and the remembered folders change at every
// opening. Against the floor of reading each file and writing its working files, unflushed (see
// PlancherFichier.h), then against that floor with the least that no opening of another sheet can
// skip: each field's text laid out in its box, and the settings file replaced (unflushed). Where
// the second floor is already above the goal times the first, no window could meet the goal.
//   build-rel/bench/sheetfile/BenchOuvertureFiches [-platform offscreen]

#include "Alternance.h"
#include "FenetreBanc.h"
#include "PlancherFichier.h"
#include "SondeForm1.h"
#include "widgets/BoiteCombo.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

#include <cstdio>
#include <vector>

namespace {

// The window's field boxes, in the order they are filled.
QList<QLineEdit *> boitesChamps(const SondeForm1 &s)
{
    QList<QLineEdit *> boites;
    for (BoiteCombo *b : s.Combo)
        boites.append(b->lineEdit());
    for (BoiteCombo *b : s.ComboMAG)
        boites.append(b->lineEdit());
    return boites << s.TB_Resistivite << s.TB_Inductance;
}

QStringList textes(const QList<QLineEdit *> &boites)
{
    QStringList t;
    for (const QLineEdit *b : boites)
        t.append(b->text());
    return t;
}

// The settings file's bytes written beside it and renamed over it, without a sync.
void remplacerSansSync(const QString &chemin, const QByteArray &octets)
{
    const QString nouveau = chemin + QStringLiteral(".nouveau");
    QFile f(nouveau);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        qFatal("cannot write %s", qPrintable(nouveau));
    f.close();
    if (std::rename(QFile::encodeName(nouveau).constData(), QFile::encodeName(chemin).constData()) != 0)
        qFatal("cannot replace %s", qPrintable(chemin));
}

} // namespace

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
    const QList<QLineEdit *> boites = boitesChamps(s);
    std::vector<QStringList> textesFiches;
    for (int i = 0; i < Fiches; ++i) {
        const QString numero = QString::number(1000 + i);
        chemins.append(banc.chemin(QStringLiteral("Trevolux_%1.trvx").arg(numero)));
        s.ComboMAG[ChampMAG::NumeroParam]->setTexte(numero);
        s.str_CheminTravail[SlotTravail::FicheEnCours] = chemins.last();
        if (f.Save() != IssueSauvegarde::Enregistree)
            qFatal("the save failed");
        planchers.emplace_back(chemins.last(), banc.dossierTemp());
        textesFiches.push_back(textes(boites));
    }
    const QString reglages = banc.chemin(QStringLiteral("reglages.ini"));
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
    const auto plancherEtIncompressible = [&] {
        QFile lu(reglages);
        const QByteArray octetsReglages = lu.open(QIODevice::ReadOnly) ? lu.readAll() : QByteArray();
        for (std::size_t i = 0; i < planchers.size(); ++i) {
            planchers[i]();
            for (qsizetype c = 0; c < boites.size(); ++c) {
                const QSignalBlocker muet(boites[c]);
                boites[c]->setText(textesFiches[i][c]);
            }
            remplacerSansSync(reglages, octetsReglages);
        }
    };
    std::printf("%d different sheets with two 727 x 545 photos and a logo, %.1f MB each, opened in turn through the "
                "window, medians of %d turns each\n",
                Fiches, double(QFileInfo(chemins.first()).size()) / 1e6, Tours);
    imprimerComparaison("open 40 different sheets", alterner(Tours, ouvrir, plancher), 1.8);
    imprimerComparaison("open 40 different sheets, against the floor, the fields' texts and the settings",
                        alterner(Tours, ouvrir, plancherEtIncompressible), 0);
    return 0;
}
