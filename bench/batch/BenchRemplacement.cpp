// Time of a batch replacement over many sheets with photos, next to the least the same run can
// cost: for each sheet, the file read, its backup made as a second name of the old file (a link,
// renamed over the former backup), and the new sheet's bytes written atomically and synced in its
// place, as every file the program replaces is. The new bytes are the run's own, taken from the
// product's first sheet of the round, untimed: a data block of a few kilobytes rewritten in memory.
// The product also reads the backup and the new sheet back, and notes its scratch names. The two
// sides work on sheets of their own and take them in turn, a sheet each (RemplacerFichier, what
// the run does for each file), so that the disk's changing load weighs on both alike: a sync's
// time swings with the other writes of the machine. Each sheet and its backup are checked, once,
// against the product's.
//   BenchRemplacement [sheets] [rounds]     (1000 sheets, 5 rounds by default)
#include "Alternance.h"
#include "Mesures.h"
#include "PhotoBruitBleu.h"

#include "batch/RemplacementFichiers.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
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

#include <unistd.h>

namespace {

// A photo as the sheet keeps it: the 727 x 545 pixels of its frame, as BMP.
QByteArray photo(int largeur, int hauteur, quint32 graine)
{
    return ImageMembre::versBmp(photoBruitBleu(largeur, hauteur, graine));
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

// `nombre` copies of the sheet in a folder of their own.
QStringList ecrireFiches(const QString &dossier, const QByteArray &octets, int nombre)
{
    QDir().mkpath(dossier);
    QStringList chemins;
    for (int i = 0; i < nombre; ++i) {
        chemins.append(dossier + QStringLiteral("/Trevolux_%1.trvx").arg(i));
        QFile f(chemins.last());
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
            qFatal("cannot write %s", qPrintable(chemins.last()));
    }
    return chemins;
}

QByteArray lire(const QString &chemin)
{
    Resultat<QByteArray> lu = lireFichier(chemin, ConteneurFiche::TailleMax);
    if (!lu.ok())
        qFatal("cannot read %s", qPrintable(chemin));
    return std::move(*lu.valeur);
}

// The least one sheet's replacement costs: read, backed up as a second name, its new bytes in its
// place.
void remplacerPlancher(const QString &chemin, const QByteArray &nouveau)
{
    const QByteArray ancien = lire(chemin);
    const QByteArray lien = QFile::encodeName(chemin + QStringLiteral(".lien"));
    const QByteArray sauvegarde = QFile::encodeName(cheminSauvegarde(chemin));
    if (ancien.isEmpty() || ::link(QFile::encodeName(chemin).constData(), lien.constData()) != 0
        || std::rename(lien.constData(), sauvegarde.constData()) != 0 || !ecrireFichierAtomique(chemin, nouveau))
        qFatal("the floor could not replace %s", qPrintable(chemin));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nombre = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int tours = argc > 2 ? std::atoi(argv[2]) : 5;
    const QTemporaryDir racine;
    const QByteArray octets = fiche();
    const QStringList chemins = ecrireFiches(racine.filePath(QStringLiteral("fiches")), octets, nombre);
    const QStringList planchers = ecrireFiches(racine.filePath(QStringLiteral("plancher")), octets, nombre);
    // On the disk before the first round: a sync of either side would otherwise wait for the
    // gigabytes just written.
    ::sync();
    std::printf("%d sheets of %.2f MB (two photos and a logo), %d rounds, the two sides in turn a sheet at a time\n",
                nombre, double(octets.size()) / 1e6, tours);

    std::vector<double> remplacement;
    std::vector<double> plancher;
    for (int tour = 0; tour < tours; ++tour) {
        double produit = 0;
        double moindre = 0;
        QByteArray nouveau;
        const ChoixRemplacement c = choix(tour);
        for (qsizetype i = 0; i < chemins.size(); ++i) {
            QElapsedTimer chrono;
            chrono.start();
            const IssueFichier issue = RemplacerFichier(chemins[i], c);
            produit += millisecondes(chrono);
            if (issue.etat != IssueFichier::Etat::Remplace)
                qFatal("%s", qPrintable(issue.erreur.message(Langue::En)));
            if (nouveau.isEmpty())
                nouveau = lire(chemins.first());
            chrono.start();
            remplacerPlancher(planchers[i], nouveau);
            moindre += millisecondes(chrono);
        }
        remplacement.push_back(produit);
        plancher.push_back(moindre);
        std::printf("round %d: replacement %9.1f ms   floor %9.1f ms\n", tour + 1, produit, moindre);
    }
    // After two rounds or more the backups are the rounds' own bytes too.
    for (qsizetype i = 0; i < chemins.size(); ++i) {
        if (lire(cheminSauvegarde(planchers[i])) != lire(cheminSauvegarde(chemins[i]))
            || lire(planchers[i]) != lire(chemins[i]))
            qFatal("the floor's sheet %lld or its backup is not the product's", qlonglong(i));
    }
    const double r = mediane(remplacement);
    const double p = mediane(plancher);
    std::printf("median: replacement %.2f ms a sheet, floor %.2f ms a sheet\n", r / nombre, p / nombre);
    imprimerComparaison("replacement, against its least", {r, p}, 1.5);
    return 0;
}
