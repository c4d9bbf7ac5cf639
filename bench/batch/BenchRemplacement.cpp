// Time of a batch replacement over many sheets with photos, next to the time of only copying
// the same files: each sheet is read and its block rewritten in memory, backed up and the backup
// read back, then the new sheet written from the bytes read and read back before it replaces the
// old one, where a copy reads and writes it once.
//   BenchRemplacement [sheets] [rounds]     (1000 sheets, 5 rounds by default)
#include "Alternance.h"
#include "Mesures.h"
#include "PhotoBruitee.h"

#include "batch/RemplacementFichiers.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ImageMembre.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// A photo as the sheet keeps it: the 727 x 545 pixels of its frame, as BMP.
QByteArray photo(int largeur, int hauteur, quint32 graine)
{
    return ImageMembre::versBmp(photoBruitee(largeur, hauteur, graine));
}

QByteArray fiche()
{
    FicheParametres f;
    for (std::size_t i = 0; i < f.combo.size(); ++i)
        f.combo[i] = QStringLiteral("En-tête %1").arg(i);
    for (std::size_t i = 0; i < f.comboMAG.size(); ++i)
        f.comboMAG[i] = QStringLiteral("Valeur %1").arg(i);
    f.optionPhase[2] = f.optionSens[1] = f.optSR[1] = true;
    f.verificateur = QStringLiteral("LEROY");
    f.approbateur = QStringLiteral("BERNARD");
    f.cordonConforme = true;
    f.couleur = QStringLiteral("vert");
    return *ConteneurFiche::assembler({{MembreFiche::Donnees, BlocDonnees::ecrire(f)},
                                       {MembreFiche::image(0), photo(727, 545, 1)},
                                       {MembreFiche::image(1), photo(727, 545, 2)},
                                       {MembreFiche::image(2), photo(300, 190, 3)}});
}

// What a user typically replaces in a run: the gas, the wire speed with the voltage, the names.
ChoixRemplacement choix(int tour)
{
    ChoixRemplacement c;
    c.cocheComboMAG[8] = c.cocheComboMAG[23] = c.cocheComboMAG[27] = true;
    c.comboMAG[ChampMAG::Gaz] = QStringLiteral("M21 82% Argon 18% CO2");
    c.comboMAG[ChampMAG::VitesseFil] = QStringLiteral("%1.0").arg(8 + tour % 2);
    c.comboMAG[ChampMAG::Tension] = QStringLiteral("24.5");
    c.cocheNom = {true, true};
    c.verificateur = QStringLiteral("DUPONT");
    c.approbateur = QStringLiteral("MARTIN");
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nombre = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int tours = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir racine;
    const QDir fiches(racine.filePath(QStringLiteral("fiches")));
    QDir copies(racine.filePath(QStringLiteral("copies")));
    QDir().mkpath(fiches.path());

    const QByteArray octets = fiche();
    QStringList chemins;
    for (int i = 0; i < nombre; ++i) {
        const QString p = fiches.filePath(QStringLiteral("Trevolux_%1.trvx").arg(i));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
            qFatal("cannot write %s", qPrintable(p));
        chemins.append(p);
    }
    std::printf("%d sheets of %.2f MB (two photos and a logo), %d rounds\n", nombre, double(octets.size()) / 1e6,
                tours);

    std::vector<double> copie;
    std::vector<double> remplacement;
    for (int tour = 0; tour < tours; ++tour) {
        copies.removeRecursively();
        QDir().mkpath(copies.path());
        QElapsedTimer chrono;
        chrono.start();
        for (const QString &p : chemins) {
            if (!QFile::copy(p, copies.filePath(QFileInfo(p).fileName())))
                qFatal("copy failed");
        }
        copie.push_back(millisecondes(chrono));

        chrono.start();
        const QList<IssueFichier> issues = RemplacerFichiers(chemins, choix(tour));
        remplacement.push_back(millisecondes(chrono));
        for (const IssueFichier &i : issues) {
            if (i.etat != IssueFichier::Etat::Remplace)
                qFatal("%s", qPrintable(i.erreur.message(Langue::En)));
        }
        std::printf("round %d: copy %9.1f ms   replacement %9.1f ms\n", tour + 1, copie.back(), remplacement.back());
    }
    const double c = mediane(copie);
    const double r = mediane(remplacement);
    std::printf("median: copy %.2f ms a sheet, replacement %.2f ms a sheet\n", c / nombre, r / nombre);
    imprimerComparaison("replacement, against copying the sheets", {r, c}, 3);
    return 0;
}
