// Searching databases of growing size, next to the time of only reading and inflating the same
// file: the search cuts every record into fields and lists the matches, and should cost at most
// half as much again as the inflation it cannot avoid.
#include "FicheArchivee.h"
#include "Mesures.h"
#include "archive/BaseArchive.h"
#include "archive/EnregistrementArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/RechercheArchive.h"
#include "sheet/NomsChamps.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

const QStringList kDiametres = {"0.6", "0.8", "0.9", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.4", "4.0"};
const QStringList kTransferts = {"LISSE", "PULSE", "CMT", "Pulvé Axial ", "Globulaire"};

// Sheets that differ as real ones do: diameter, thicknesses, transfer mode, current, voltage.
FicheParametres fiche(int n)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::DiametreFil] = kDiametres[n % kDiametres.size()];
    f.comboMAG[ChampMAG::Epaisseur1] = QString::number(1 + n % 7) + QStringLiteral(".0");
    f.comboMAG[ChampMAG::Epaisseur2] = QString::number(1 + n % 5) + QStringLiteral(".5");
    f.comboMAG[ChampMAG::ModeTransfert] = kTransferts[n % kTransferts.size()];
    f.comboMAG[ChampMAG::Intensite] = QString::number(100 + n % 300);
    f.comboMAG[ChampMAG::Tension] = QString::number(15 + n % 17) + QStringLiteral(".5");
    return f;
}

// Runs alternate so that both see the same state of the caches and the machine.
void mesurer(const QString &chemin, int records, const CriteresRecherche &criteres, int essais)
{
    const QByteArray texte = texteBase(records, fiche);
    if (!FichierCompresse::ecrire(chemin, texte))
        std::abort();
    std::vector<double> inflation;
    std::vector<double> recherche;
    qsizetype trouves = 0;
    for (int essai = 0; essai < essais; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        if (!FichierCompresse::lire(chemin))
            std::abort();
        inflation.push_back(millisecondes(chrono));

        chrono.start();
        const auto r = RechercheArchive::rechercherBase(chemin, criteres);
        recherche.push_back(millisecondes(chrono));
        if (!r.ok())
            std::abort();
        trouves = r.valeur->size();
    }
    const double i = mediane(inflation);
    const double s = mediane(recherche);
    std::printf("%8d records %7.1f MB %7lld found   inflate %8.2f ms   search %8.2f ms   x%.2f\n", records,
                double(texte.size()) / 1e6, static_cast<long long>(trouves), i, s, s / i);
}

} // namespace

int main()
{
    QTemporaryDir dossier;
    const QString chemin = cheminBaseArchive(dossier.path(), QStringLiteral("PA")).replace(u'\\', u'/');
    struct Cas
    {
        const char *titre;
        CriteresRecherche criteres;
    };
    const Cas cas[] = {
        {"diameter 1.2 (case 1, compared as numbers)", {QStringLiteral("1.2"), {}, {}, {}}},
        {"diameter 1.2, thickness 3.0, PULSE (case 3, texts and numbers)",
         {QStringLiteral("1.2"), QStringLiteral("3.0"), QStringLiteral("PULSE"), {}}},
    };
    for (const Cas &c : cas) {
        std::printf("Search, %s; medians of 9 alternating runs:\n", c.titre);
        for (int records : {1000, 10000, 100000})
            mesurer(chemin, records, c.criteres, 9);
    }
    return 0;
}
