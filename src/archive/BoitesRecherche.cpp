#include "BoitesRecherche.h"

#include "ConversionsArchive.h"

#include "platform/Cp1252.h"
#include "platform/TravailFond.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TableChampsFiche.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

namespace C = ChampArchive;

// In index order; fields 2 and 5 (the criterion and the database itself) and 50 to 53 have none.
constexpr std::array<BoitesRecherche::Resultat, 46> kResultats = {{
    {2, C::Gaz},
    {3, 1},
    {4, 3},
    {5, 4},
    {6, C::Transfert},
    {7, C::AngleAvance},
    {8, C::AngleSoudage},
    {9, C::Sens},
    {10, C::VitesseFil},
    {11, 13},
    {12, C::CorrectionArc, -1, C::UniteCorrectionArc},
    {13, 16},
    {14, C::VitesseSoudage, 5, C::UniteVitesseSoudage},
    {15, 19},
    {16, 20},
    {17, 21},
    {18, 22},
    {19, C::IntensiteArcOn, -1, C::UniteArcOn},
    {20, 25},
    {21, 26},
    {22, C::IntensiteArcOff, -1, C::UniteArcOff},
    {23, 29},
    {24, 30},
    // The six specific parameters, name then value: field k in box k - 6.
    {25, 31},
    {26, 32},
    {27, 33},
    {28, 34},
    {29, 35},
    {30, 36},
    {31, 37},
    {32, 38},
    {33, 39},
    {34, 40},
    {35, 41},
    {36, 42},
    {37, C::Pente},
    {38, 11},
    {41, C::Epaisseur1},
    {42, C::Epaisseur2},
    {43, 44},
    {44, C::TypeJoint},
    {45, 46},
    {46, 47},
    {47, 48},
    {48, C::CordonSecurite},
    {49, C::OrientationJoint},
}};

// Enter moves to the next box by index, except from these.
struct Saut
{
    int de;
    int vers; // -1: the search button
};
// clang-format off
constexpr Saut kSauts[] = {
    {BoitesRecherche::Epaisseur, 2}, {BoitesRecherche::Diametre, 2}, {8, 45}, {9, 37}, {36, BoitesRecherche::Diametre},
    {37, 49}, {38, 43}, {BoitesRecherche::Gaz, -1}, {42, 38}, {43, 10}, {44, 48}, {46, 9}, {47, 44}, {48, 41}, {49, 47},
};
// clang-format on

QStringList diametres()
{
    return {QStringLiteral("0.6"), QStringLiteral("0.8"), QStringLiteral("0.9"), QStringLiteral("1.0"),
            QStringLiteral("1.2"), QStringLiteral("1.4"), QStringLiteral("1.6"), QStringLiteral("1.8"),
            QStringLiteral("2.0"), QStringLiteral("2.4"), QStringLiteral("4.0")};
}

QStringList epaisseurs()
{
    QStringList l;
    for (int dixiemes = 10; dixiemes <= 100; ++dixiemes)
        l << QStringLiteral("%1.%2").arg(dixiemes / 10).arg(dixiemes % 10);
    return l;
}

} // namespace

bool BoitesRecherche::estCritere(int index)
{
    return index == Epaisseur || index == Diametre || index == Transfert || index == Gaz;
}

std::span<const BoitesRecherche::Resultat> BoitesRecherche::resultats()
{
    return kResultats;
}

QString BoitesRecherche::texte(const Resultat &boite, QByteArrayView element, Langue langue)
{
    TexteArchive::Decoupage decoupage(element);
    const auto champ = [&](int i) {
        return ConversionsArchive::pourAffichage(i, Cp1252::decode(decoupage.champ(i)), langue);
    };
    QString t = champ(boite.champ);
    if (boite.longueur >= 0)
        t.truncate(boite.longueur);
    if (boite.unite >= 0)
        t += QLatin1Char(' ') + champ(boite.unite);
    return t;
}

namespace {

// Every field of every match passes here when the widths are found: the call is made only for the
// few fields a conversion may change.
qsizetype longueurChamp(int champ, TexteArchive::Decoupage &champs, Langue langue)
{
    const QByteArrayView stocke = champs.champ(champ);
    return ConversionsArchive::convertit(champ) ? ConversionsArchive::longueurAffichee(champ, stocke, langue)
                                                : stocke.size();
}

} // namespace

qsizetype BoitesRecherche::longueur(const Resultat &boite, TexteArchive::Decoupage &champs, Langue langue)
{
    qsizetype n = longueurChamp(boite.champ, champs, langue);
    if (boite.longueur >= 0)
        n = std::min<qsizetype>(n, boite.longueur);
    if (boite.unite >= 0)
        n += 1 + longueurChamp(boite.unite, champs, langue);
    return n;
}

namespace {

// The longest item met so far in a list, and its match.
struct PlusLong
{
    qsizetype longueur = -1;
    int ligne = -1;

    void voir(qsizetype n, int r)
    {
        if (n > longueur) {
            longueur = n;
            ligne = r;
        }
    }
};

// A list whose item is one field as stored: its longest item is that field's longest text.
bool simple(const BoitesRecherche::Resultat &b)
{
    return b.longueur < 0 && b.unite < 0 && !ConversionsArchive::convertit(b.champ);
}

} // namespace

namespace {

// The longest items of the lists over the matches from `debut` to `fin`: by field for the lists
// that show one field as stored, list by list for the others.
struct PlusLongsPart
{
    std::array<PlusLong, TexteArchive::NombreChampsLus> parChamp{};
    std::array<PlusLong, kResultats.size()> parListe{};

    void parcourir(std::span<const ResultatArchive> trouves, std::size_t debut, std::size_t fin, Langue langue)
    {
        std::array<int, kResultats.size()> champsSimples{};
        std::array<std::size_t, kResultats.size()> autres{};
        std::size_t nombreSimples = 0;
        std::size_t nombreAutres = 0;
        for (std::size_t b = 0; b < kResultats.size(); ++b) {
            if (simple(kResultats[b]))
                champsSimples[nombreSimples++] = kResultats[b].champ;
            else
                autres[nombreAutres++] = b;
        }
        for (std::size_t r = debut; r < fin; ++r) {
            TexteArchive::Decoupage decoupage(trouves[r].element);
            decoupage.couperTout();
            for (std::size_t k = 0; k < nombreSimples; ++k)
                parChamp[std::size_t(champsSimples[k])].voir(decoupage.champ(champsSimples[k]).size(), int(r));
            for (std::size_t k = 0; k < nombreAutres; ++k)
                parListe[autres[k]].voir(BoitesRecherche::longueur(kResultats[autres[k]], decoupage, langue), int(r));
        }
    }

    // A later part's items, whose matches all come after this part's: only a longer one wins.
    void joindre(const PlusLongsPart &suivante)
    {
        for (std::size_t i = 0; i < parChamp.size(); ++i)
            parChamp[i].voir(suivante.parChamp[i].longueur, suivante.parChamp[i].ligne);
        for (std::size_t i = 0; i < parListe.size(); ++i)
            parListe[i].voir(suivante.parListe[i].longueur, suivante.parListe[i].ligne);
    }
};

// Below this many matches one thread reads them all in less time than a user can feel; above, the
// reading is most of the listing, and eight parts keep the processors of a larger machine busy
// while costing a smaller one nothing: the pool runs them in turn on the threads it has.
constexpr std::size_t MatchesSansPartage = 500000;
constexpr std::size_t Parts = 8;

} // namespace

QList<int> BoitesRecherche::plusLongs(std::span<const ResultatArchive> trouves, Langue langue)
{
    // Every field of every match is looked at, each record cut in one pass: a million matches are
    // a quarter of a gigabyte of records, read in parts beside the calling thread.
    const std::size_t parts = trouves.size() < MatchesSansPartage ? 1 : Parts;
    std::vector<PlusLongsPart> resultats(parts);
    QList<std::function<void()>> taches;
    for (std::size_t p = 0; p < parts; ++p) {
        taches.append([&, p] {
            resultats[p].parcourir(trouves, trouves.size() * p / parts, trouves.size() * (p + 1) / parts, langue);
        });
    }
    TravailFond::ensemble(taches);
    for (std::size_t p = 1; p < parts; ++p)
        resultats[0].joindre(resultats[p]);
    QList<int> lignes;
    lignes.reserve(qsizetype(kResultats.size()));
    for (std::size_t b = 0; b < kResultats.size(); ++b) {
        lignes.append(simple(kResultats[b]) ? resultats[0].parChamp[std::size_t(kResultats[b].champ)].ligne
                                            : resultats[0].parListe[b].ligne);
    }
    return lignes;
}

QString BoitesRecherche::tag(int index)
{
    if (index == Transfert)
        return QStringLiteral("*8");
    if (index == Gaz)
        return QStringLiteral("*25");
    return QStringLiteral("V4");
}

bool BoitesRecherche::verrouilleConception(int index)
{
    return index == Transfert || index == Gaz || !estCritere(index);
}

QStringList BoitesRecherche::listeConception(int index)
{
    switch (index) {
    case Diametre:
        return diametres();
    case Epaisseur:
        return epaisseurs();
    case Transfert:
        return {QStringLiteral("LISSE"), QStringLiteral("PULSE"), QStringLiteral("CMT"), QStringLiteral("Pulvé Axial "),
                QStringLiteral("Globulaire")};
    case Gaz:
        return TableChampsFiche::comboMAG(ChampMAG::Gaz).liste.elements;
    default:
        return {};
    }
}

QString BoitesRecherche::suivantEntree(int index)
{
    const auto saut =
        std::find_if(std::begin(kSauts), std::end(kSauts), [index](const Saut &s) { return s.de == index; });
    const int vers = saut == std::end(kSauts) ? index + 1 : saut->vers;
    return vers < 0 ? QStringLiteral("Cmd_Valider") : nom(vers);
}

QString BoitesRecherche::nom(int index)
{
    return QStringLiteral("ComboBase(%1)").arg(index);
}
