// Searching databases of growing size, next to the time of only reading and inflating the same
// file with the fastest inflater of the machine (PlancherBase) and looking once at every byte of
// its text, as the C library's memchr looks for a byte the text never holds: the search finds every
// line and cuts its record into fields, lists the matches, and should cost at most 1.3 times the
// inflation and the one pass over the text it cannot avoid, the first search of the process as
// the ones repeated with other criteria. A process has one first search: those of the largest
// database are taken in processes of their own, one pair each.
#include "Alternance.h"
#include "FicheArchivee.h"
#include "Mesures.h"
#include "PlancherBase.h"
#include "ProcessusBanc.h"
#include "archive/BaseArchive.h"
#include "archive/EnregistrementArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/RechercheArchive.h"
#include "sheetmodel/NomsChamps.h"

#include <QCoreApplication>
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

// The first searches of the largest database: a process has one, and one pair is no measure of
// it. Each pair runs in a process of its own, the search first in every other one: whichever
// runs first in a process pays what the process makes once.
constexpr int PremieresRecherches = 15;

struct Cas
{
    const char *titre;
    CriteresRecherche criteres;
};

const Cas kCas[] = {
    {"diameter 1.2 (compared as numbers)", {QStringLiteral("1.2"), {}, {}, {}}},
    {"diameter 1.2, thickness 3.0, PULSE", {QStringLiteral("1.2"), QStringLiteral("3.0"), QStringLiteral("PULSE"), {}}},
};

// A search and its floor, each keeping its memory from turn to turn as the browser keeps the last
// text searched: their times in milliseconds.
class Tours
{
public:
    Tours(const QString &chemin, const Cas &c)
        : m_chemin(chemin)
        , m_cas(c)
    {}

    void parcourir()
    {
        QElapsedTimer chrono;
        chrono.start();
        m_memoirePlancher = PlancherBase::lire(m_chemin, std::move(m_memoirePlancher));
        // A database text holds no NUL byte: the pass goes to its end.
        if (std::memchr(m_memoirePlancher.constData(), '\0', std::size_t(m_memoirePlancher.size())))
            std::abort();
        plancher.push_back(millisecondes(chrono));
    }

    void chercher()
    {
        QElapsedTimer chrono;
        chrono.start();
        auto r = RechercheArchive::rechercherBase(m_chemin, m_cas.criteres, std::move(m_memoire));
        recherche.push_back(millisecondes(chrono));
        if (!r.ok())
            std::abort();
        trouves = r.valeur->trouves.size();
        m_memoire = std::move(r.valeur->texte);
    }

    // The order alternates, the search first.
    void tour(int essai)
    {
        if (essai % 2 == 0) {
            chercher();
            parcourir();
        } else {
            parcourir();
            chercher();
        }
    }

    std::vector<double> plancher;
    std::vector<double> recherche;
    qsizetype trouves = 0;

private:
    QString m_chemin;
    const Cas &m_cas;
    QByteArray m_memoire;
    QByteArray m_memoirePlancher;
};

QByteArray titre(int records, const Cas &c, qsizetype trouves)
{
    return QByteArray::number(records) + " records, " + c.titre + ", " + QByteArray::number(trouves) + " found";
}

// Runs alternate so that both see the same state of the caches and the machine. Where the first
// searches are measured apart, the first turn of this process is one and is left out.
void mesurer(const QString &chemin, int records, const Cas &c, int essais, bool premiere)
{
    Tours tours(chemin, c);
    for (int essai = 0; essai < essais; ++essai)
        tours.tour(essai);
    if (premiere) {
        tours.plancher.erase(tours.plancher.begin());
        tours.recherche.erase(tours.recherche.begin());
    }
    const QByteArray nombre = " (median of " + QByteArray::number(qsizetype(tours.recherche.size())) + ")";
    imprimerComparaison((titre(records, c, tours.trouves) + (premiere ? ", repeated" : "") + nombre).constData(),
                        {mediane(tours.recherche), mediane(tours.plancher)}, Objectif);
}

// In a child process: its first search and its floor's first pass, in the turn's order.
int premiere(const QString &chemin, int essai)
{
    Tours tours(chemin, kCas[0]);
    tours.tour(essai);
    std::printf("%.3f %.3f %lld\n", tours.recherche.front(), tours.plancher.front(),
                static_cast<long long>(tours.trouves));
    return 0;
}

void mesurerPremieres(const QString &chemin, int records)
{
    std::vector<double> recherche;
    std::vector<double> plancher;
    qsizetype trouves = 0;
    for (int essai = 0; essai < PremieresRecherches; ++essai) {
        const std::vector<double> paire =
            executerEnfant({QStringLiteral("--premiere"), chemin, QString::number(essai)});
        recherche.push_back(paire.at(0));
        plancher.push_back(paire.at(1));
        trouves = qsizetype(paire.at(2));
    }
    const QByteArray processus = ", first search (median of " + QByteArray::number(PremieresRecherches) + " processes)";
    imprimerComparaison((titre(records, kCas[0], trouves) + processus).constData(),
                        {mediane(recherche), mediane(plancher)}, Objectif);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--premiere") == 0)
        return premiere(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());

    QTemporaryDir dossier;
    const QString chemin = cheminBaseArchive(dossier.path(), QStringLiteral("PA")).replace(u'\\', u'/');
    std::printf("Searching databases against only reading and inflating them, medians of alternating runs\n");
    for (const int records : {1000, 10000, 100000, 1000000}) {
        const QByteArray texte = texteBase(records, fiche);
        if (!FichierCompresse::ecrire(chemin, texte))
            std::abort();
        std::printf("%d records, %.1f MB of text\n", records, double(texte.size()) / 1e6);
        // A search of 1,000 records takes a fifth of a millisecond, where a moment of another
        // process weighs: more turns give its median the steadiness nine give the larger ones.
        const int essais = records <= 1000 ? 51 : 9;
        const bool premieres = records >= 1000000;
        if (premieres)
            mesurerPremieres(chemin, records);
        for (const Cas &c : kCas)
            mesurer(chemin, records, c, essais, premieres && &c == kCas);
    }
    return 0;
}
