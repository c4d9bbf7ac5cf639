// Merging two databases of 100,000 records that share half of them, held in another order, next
// to the work no merge can avoid, done with the fastest inflater and deflater of the machine
// (PlancherBase): inflating both files, deflating the result and replacing the database with it,
// written whole and synced before it takes the old file's place, as every file the program
// replaces is. The merge (reading, checking every record's position, joining, packing and
// replacing the file) should cost at most 1.3 times that. Each turn of either starts from the
// memory given back, as a merge among a user's other commands meets it.
#include "Alternance.h"
#include "FicheArchivee.h"
#include "PlancherBase.h"
#include "archive/BaseArchive.h"
#include "archive/ConcatenationArchive.h"
#include "archive/FichierCompresse.h"
#include "sheetmodel/NomsChamps.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Enregistrements = 100000;
constexpr int Essais = 7;

// Record n differs from every other by its first specific value.
FicheParametres fiche(int n)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::nomParamSpecif(1)] = QStringLiteral("Essai");
    f.comboMAG[ChampMAG::valeurParamSpecif(1)] = QString::number(n);
    f.comboMAG[ChampMAG::Intensite] = QString::number(100 + n % 300);
    return f;
}

double medianeMs(std::vector<qint64> nanosecondes)
{
    std::sort(nanosecondes.begin(), nanosecondes.end());
    return double(nanosecondes[nanosecondes.size() / 2]) / 1e6;
}

void verifier(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

int main()
{
    QTemporaryDir dossier;
    const QString base = dossier.filePath(QStringLiteral("ArchivePA.trvd"));
    const QString choisi = dossier.filePath(QStringLiteral("Autre.trvd"));
    const QString remplacement = dossier.filePath(QStringLiteral("Remplacement.trvd"));
    // The chosen file holds the second half of the database and as many new records, last first.
    const QByteArray texteMontre = texteBase(Enregistrements, fiche);
    const QByteArray texteAutre =
        texteBase(Enregistrements, [](int n) { return fiche(3 * Enregistrements / 2 - 1 - n); });
    const QByteArray conteneurBase = *FichierCompresse::compresser(texteMontre);
    verifier(FichierCompresse::ecrire(choisi, texteAutre));
    const BaseArchive::Position &pa = BaseArchive::Positions[0];

    std::vector<qint64> plancher;
    std::vector<qint64> fusion;
    qsizetype taille = 0;
    for (int essai = 0; essai < Essais; ++essai) {
        QFile::remove(base);
        QFile sortie(base);
        verifier(sortie.open(QIODevice::WriteOnly) && sortie.write(conteneurBase) == conteneurBase.size());
        sortie.close();

        rendreMemoireLibre();
        QElapsedTimer chrono;
        chrono.start();
        const QByteArray a = PlancherBase::lire(base);
        const QByteArray b = PlancherBase::lire(choisi);
        const qint64 lecture = chrono.nsecsElapsed();
        const auto resultat = ConcatenationArchive::concatener(a, b, pa, choisi);
        verifier(resultat.ok());
        taille = resultat.valeur->size();
        chrono.start();
        PlancherBase::ecrire(remplacement, *resultat.valeur);
        plancher.push_back(lecture + chrono.nsecsElapsed());

        rendreMemoireLibre();
        chrono.start();
        verifier(!ConcatenationArchive::concatenerBases(base, choisi, pa, [] {}));
        fusion.push_back(chrono.nsecsElapsed());
        verifier(FichierCompresse::lire(base)->size() == taille);
    }
    std::printf("Merging two databases of %d records (%.1f MB and %.1f MB of text, %.1f MB merged) against "
                "inflating both, deflating the result and writing it atomically; medians of %d alternating runs:\n",
                Enregistrements, double(texteMontre.size()) / 1e6, double(texteAutre.size()) / 1e6,
                double(taille) / 1e6, Essais);
    imprimerComparaison("merge, file to file", {medianeMs(fusion), medianeMs(plancher)}, 1.3);
    return 0;
}
