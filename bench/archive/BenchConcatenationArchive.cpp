// Merging two databases of 100,000 records that share half of them, held in another order, next
// to the least a merge can cost on as many threads (PlancherFusion): both files inflated, their
// lines hashed and matched, the result deflated in two parts side by side and the database replaced
// with it, written whole and synced before it takes the old file's place, as every file the program
// replaces is. The merge (reading, checking every record's position, joining, packing and
// replacing the file) should cost at most 1.3 times that, on the processors of the run and on one:
// each turn of either starts from the memory given back, as a merge among a user's other commands
// meets it. On one processor each pair runs in a process of its own kept there, the processors
// this run may use taken in turn, after one merge and one floor that make what a process makes once
// (the deflaters' states); the pool then has no thread, and both sides run their tasks one after
// the other. `taskset -c 0 BenchConcatenationArchive` keeps both parts on processor 0.
//   build-bench/bench/archive/BenchConcatenationArchive
#include "Alternance.h"
#include "FicheArchivee.h"
#include "Mesures.h"
#include "PlancherFusion.h"
#include "ProcessusBanc.h"
#include "archive/BaseArchive.h"
#include "archive/ConcatenationArchive.h"
#include "archive/FichierCompresse.h"
#include "platform/LectureFichier.h"
#include "sheetmodel/NomsChamps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int Enregistrements = 100000;
constexpr double Objectif = 1.3;
// The pairs of the merge file to file: each side syncs its file once, and a turn of either side
// varies with the disk and with the memory the host gives back (docs/PERFORMANCE.md), so that a
// median of a few pairs moves from run to run.
constexpr int Paires = 31;
// The pairs on one processor, each a process of its own.
constexpr int Essais = 15;

// Record n differs from every other by its first specific value.
FicheParametres fiche(int n)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::nomParamSpecif(1)] = QStringLiteral("Essai");
    f.comboMAG[ChampMAG::valeurParamSpecif(1)] = QString::number(n);
    f.comboMAG[ChampMAG::Intensite] = QString::number(100 + n % 300);
    return f;
}

void verifier(bool ok)
{
    if (!ok)
        std::abort();
}

// The turns over the files of a run, in its folder: the database shown, rewritten before each turn
// from its container as it was, and the file chosen to be merged into it.
class Fusion
{
public:
    explicit Fusion(const QString &dossier)
        : m_base(dossier + QStringLiteral("/ArchivePA.trvd"))
        , m_choisi(dossier + QStringLiteral("/Autre.trvd"))
        , m_remplacement(dossier + QStringLiteral("/Remplacement.trvd"))
        , m_montree(dossier + QStringLiteral("/Montree.trvd"))
    {}

    // Made once, before the turns and their processes.
    void creer() const
    {
        // The chosen file holds the second half of the database and as many new records, last
        // first.
        verifier(FichierCompresse::ecrire(m_montree, texteBase(Enregistrements, fiche)));
        verifier(FichierCompresse::ecrire(
            m_choisi, texteBase(Enregistrements, [](int n) { return fiche(3 * Enregistrements / 2 - 1 - n); })));
    }

    // One turn of each, the database shown as it was: the merge's time and the floor's, in
    // milliseconds. Both files are checked to hold the same text.
    Comparaison tour()
    {
        remettre();
        const double tempsPlancher = plancher();
        const Comparaison c{fusion(), tempsPlancher};
        const std::optional<QByteArray> texte = FichierCompresse::lire(m_base);
        verifier(texte && texte == FichierCompresse::lire(m_remplacement));
        m_taille = texte->size();
        return c;
    }

    qsizetype taille() const { return m_taille; }

private:
    void remettre()
    {
        if (m_conteneur.isEmpty())
            m_conteneur = *lireFichier(m_montree, std::numeric_limits<qint64>::max()).valeur;
        QFile::remove(m_base);
        QFile sortie(m_base);
        verifier(sortie.open(QIODevice::WriteOnly) && sortie.write(m_conteneur) == m_conteneur.size());
    }

    // Each side's turn starts from the memory given back, its own let go when it ends.
    double plancher() const
    {
        rendreMemoireLibre();
        QElapsedTimer chrono;
        chrono.start();
        PlancherFusion::fusionner(m_base, m_choisi, m_remplacement);
        return millisecondes(chrono);
    }

    double fusion() const
    {
        rendreMemoireLibre();
        QElapsedTimer chrono;
        chrono.start();
        verifier(!ConcatenationArchive::concatenerBases(m_base, m_choisi, BaseArchive::Positions[0], [] {}));
        return millisecondes(chrono);
    }

    QString m_base;
    QString m_choisi;
    QString m_remplacement;
    QString m_montree;
    QByteArray m_conteneur;
    qsizetype m_taille = 0;
};

// In a child process kept on one processor: a first turn, untimed, then one timed.
int unProcesseur(const QString &dossier)
{
    Fusion fusion(dossier);
    fusion.tour();
    const Comparaison c = fusion.tour();
    std::printf("%.3f %.3f\n", c.produit, c.plancher);
    return 0;
}

// Each pair on a processor of its own, the processors taken in turn.
Comparaison surUnProcesseur(const QString &dossier)
{
    const std::vector<int> processeurs = processeursPermis();
    std::vector<double> produit;
    std::vector<double> plancher;
    for (int i = 0; i < Essais; ++i) {
        const int processeur = processeurs[std::size_t(i) % processeurs.size()];
        epingler(processeur);
        const std::vector<double> paire = executerEnfant({QStringLiteral("--un-processeur"), dossier});
        std::printf("merge %d, processor %d: product %.2f ms, floor %.2f ms\n", i + 1, processeur, paire.at(0),
                    paire.at(1));
        produit.push_back(paire.at(0));
        plancher.push_back(paire.at(1));
    }
    return {mediane(produit), mediane(plancher)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--un-processeur") == 0)
        return unProcesseur(QString::fromLocal8Bit(argv[2]));

    const QTemporaryDir dossier;
    Fusion fusion(dossier.path());
    fusion.creer();
    std::vector<double> produit;
    std::vector<double> plancher;
    for (int paire = 0; paire < Paires; ++paire) {
        const Comparaison c = fusion.tour();
        produit.push_back(c.produit);
        plancher.push_back(c.plancher);
    }
    std::printf("Merging two databases of %d records (%.1f MB merged) against the least merge on as many "
                "threads: both inflated, their lines hashed and matched, the result deflated in two parts and "
                "written atomically; medians of %d alternating runs:\n",
                Enregistrements, double(fusion.taille()) / 1e6, Paires);
    imprimerComparaison("merge, file to file", {mediane(produit), mediane(plancher)}, Objectif);
    const Comparaison un = surUnProcesseur(dossier.path());
    std::printf("The same, each pair in a process of its own on one processor, medians of %d:\n", Essais);
    imprimerComparaison("merge, file to file, on one processor", un, Objectif);
    return 0;
}
