// Searching databases of growing size, next to the time of only reading and inflating the same
// file with the fastest inflater of the machine (PlancherBase) and looking once at every byte of
// its text, as the C library's memchr looks for a byte the text never holds: the search finds every
// line and cuts its record into fields, lists the matches, and should cost at most 1.3 times the
// inflation and the one pass over the text it cannot avoid, the first search of the process as
// the ones repeated with other criteria.
#include "Alternance.h"
#include "FicheArchivee.h"
#include "Mesures.h"
#include "PlancherBase.h"
#include "archive/BaseArchive.h"
#include "archive/EnregistrementArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/RechercheArchive.h"
#include "sheetmodel/NomsChamps.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr double Objectif = 1.3;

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

struct Cas
{
    const char *titre;
    CriteresRecherche criteres;
};

// Runs alternate so that both see the same state of the caches and the machine. The first run of
// the largest database is shown apart: it is the first search of the process, against the first
// floor.
void mesurer(const QString &chemin, int records, const Cas &c, int essais, bool premiere)
{
    // As the browser keeps it between searches; the floor keeps its own the same way.
    QByteArray memoire;
    QByteArray memoirePlancher;
    std::vector<double> plancher;
    std::vector<double> recherche;
    qsizetype trouves = 0;
    const auto parcourir = [&] {
        QElapsedTimer chrono;
        chrono.start();
        memoirePlancher = PlancherBase::lire(chemin, std::move(memoirePlancher));
        // A database text holds no NUL byte: the pass goes to its end.
        if (std::memchr(memoirePlancher.constData(), '\0', std::size_t(memoirePlancher.size())))
            std::abort();
        plancher.push_back(millisecondes(chrono));
    };
    const auto chercher = [&] {
        QElapsedTimer chrono;
        chrono.start();
        auto r = RechercheArchive::rechercherBase(chemin, c.criteres, std::move(memoire));
        recherche.push_back(millisecondes(chrono));
        if (!r.ok())
            std::abort();
        trouves = r.valeur->trouves.size();
        memoire = std::move(r.valeur->texte);
    };
    // The order alternates, the search first: whichever runs first in the process pays the first
    // touch of the text's memory, and the first search is the product's to pay.
    for (int essai = 0; essai < essais; ++essai) {
        if (essai % 2 == 0) {
            chercher();
            parcourir();
        } else {
            parcourir();
            chercher();
        }
    }
    const QByteArray titre =
        QByteArray::number(records) + " records, " + c.titre + ", " + QByteArray::number(trouves) + " found";
    if (premiere) {
        imprimerComparaison((titre + ", first search").constData(), {recherche.front(), plancher.front()}, Objectif);
        plancher.erase(plancher.begin());
        recherche.erase(recherche.begin());
    }
    const QByteArray tours = " (median of " + QByteArray::number(qsizetype(recherche.size())) + ")";
    imprimerComparaison((titre + (premiere ? ", repeated" : "") + tours).constData(),
                        {mediane(recherche), mediane(plancher)}, Objectif);
}

} // namespace

int main()
{
    QTemporaryDir dossier;
    const QString chemin = cheminBaseArchive(dossier.path(), QStringLiteral("PA")).replace(u'\\', u'/');
    const Cas cas[] = {
        {"diameter 1.2 (compared as numbers)", {QStringLiteral("1.2"), {}, {}, {}}},
        {"diameter 1.2, thickness 3.0, PULSE",
         {QStringLiteral("1.2"), QStringLiteral("3.0"), QStringLiteral("PULSE"), {}}},
    };
    std::printf("Searching databases against only reading and inflating them, medians of alternating runs\n");
    for (const int records : {1000, 10000, 100000, 1000000}) {
        const QByteArray texte = texteBase(records, fiche);
        if (!FichierCompresse::ecrire(chemin, texte))
            std::abort();
        std::printf("%d records, %.1f MB of text\n", records, double(texte.size()) / 1e6);
        // A search of 1,000 records takes a fifth of a millisecond, where a moment of another
        // process weighs: more turns give its median the steadiness nine give the larger ones.
        const int essais = records <= 1000 ? 51 : 9;
        for (const Cas &c : cas)
            mesurer(chemin, records, c, essais, records >= 1000000 && &c == cas);
    }
    return 0;
}
