#include "FicheDepuisArchive.h"

#include "BaseArchive.h"
#include "ConversionsArchive.h"

#include "joints/NomsImages.h"
#include "platform/Cp1252.h"
#include "sheetmodel/DateFiche.h"
#include "sheetmodel/FicheParametres.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/RegistreChamps.h"
#include "sheetmodel/TitreFenetre.h"
#include "sheetmodel/TitreFiche.h"

#include <array>

namespace {

namespace M = ChampMAG;
namespace A = ChampArchive;

// How a column's text goes into its field.
enum class Valeur {
    Texte,        // as it stands
    Debut4,       // its first four characters (the travel speed, before its unit is chosen)
    UniteArc,     // chooses the unit: "%" the first entry, "A" the third, anything else "V"
    UniteVitesse, // "mm/sec" the first entry (mm/s), "cm/min" the second, anything else m/min
    UniteCourant, // "%" the first entry, anything else "A"
    Pente,        // the English slope words back to French
};

// A column and its rule; the field registry gives the welding field a column fills.
struct Colonne
{
    int colonne;
    Valeur valeur = Valeur::Texte;
    // A unit's rule may rewrite or convert its value: the value's column is written again into
    // the value's field.
    int colonneValeur = -1;
    bool virgule = false; // that value takes "," for "."
};

constexpr Colonne colonne(int c, Valeur v = Valeur::Texte)
{
    return {c, v};
}

constexpr Colonne unite(int c, Valeur v, int colonneValeur, bool virgule = false)
{
    return {c, v, colonneValeur, virgule};
}

// The ComboMAG field of an archive column.
int champ(int colonne)
{
    const std::optional<ChampBloc> c = RegistreChamps::champ(RegistreChamps::Vue::ColonneArchive, colonne);
    Q_ASSERT(c && c->contenu == ChampBloc::Contenu::ComboMAG);
    return c->index;
}

// Columns 0 to 49 in the order they are written; 50 to 53 are never used, 54 and 55 choose
// options. Columns 0 to 6 come before the position's sketch, 7 right after it.
constexpr std::array<Colonne, 50> kColonnes = {{
    colonne(A::Gaz),
    colonne(1),
    colonne(A::Diametre),
    colonne(3),
    colonne(4),
    colonne(A::Position),
    colonne(A::Transfert),
    colonne(A::AngleAvance),
    colonne(A::AngleSoudage),
    colonne(A::Epaisseur1),
    colonne(A::Epaisseur2),
    colonne(11),
    colonne(A::VitesseFil),
    colonne(13),
    colonne(A::CorrectionArc),
    unite(A::UniteCorrectionArc, Valeur::UniteArc, A::CorrectionArc),
    colonne(16),
    colonne(A::VitesseSoudage, Valeur::Debut4),
    unite(A::UniteVitesseSoudage, Valeur::UniteVitesse, A::VitesseSoudage, true),
    colonne(19),
    colonne(20),
    colonne(21),
    colonne(22),
    colonne(A::IntensiteArcOn),
    unite(A::UniteArcOn, Valeur::UniteCourant, A::IntensiteArcOn),
    colonne(25),
    colonne(26),
    colonne(A::IntensiteArcOff),
    unite(A::UniteArcOff, Valeur::UniteCourant, A::IntensiteArcOff),
    colonne(29),
    colonne(30),
    colonne(31),
    colonne(32),
    colonne(33),
    colonne(34),
    colonne(35),
    colonne(36),
    colonne(37),
    colonne(38),
    colonne(39),
    colonne(40),
    colonne(41),
    colonne(42),
    colonne(A::Pente, Valeur::Pente),
    colonne(44),
    colonne(A::TypeJoint),
    colonne(46),
    colonne(47),
    colonne(48),
    colonne(A::OrientationJoint),
}};

struct MotUnite
{
    Valeur unite;
    QStringView mot;
    int entree;
};
// An empty word stands for any other text.
// clang-format off
constexpr MotUnite kMotsUnites[] = {
    {Valeur::UniteArc, u"%", 0},          {Valeur::UniteArc, u"A", 2},         {Valeur::UniteArc, u"", 1},
    {Valeur::UniteVitesse, u"mm/sec", 0}, {Valeur::UniteVitesse, u"cm/min", 1}, {Valeur::UniteVitesse, u"", 2},
    {Valeur::UniteCourant, u"%", 0},      {Valeur::UniteCourant, u"", 1},
};
// clang-format on

int entreeUnite(Valeur unite, const QString &mot)
{
    for (const MotUnite &m : kMotsUnites) {
        if (m.unite == unite && (mot == m.mot || m.mot.isEmpty()))
            return m.entree;
    }
    Q_UNREACHABLE();
}

bool vide(const QString &texte)
{
    return texte == TexteArchive::ChampVide;
}

class Remplissage
{
public:
    Remplissage(const TexteArchive::Champs &ligne, CibleFicheArchive &cible)
        : m_ligne(ligne)
        , m_cible(cible)
    {}

    // The columns from premiere to derniere, in the order of the table.
    void colonnes(int premiere, int derniere)
    {
        for (const Colonne &c : kColonnes) {
            if (c.colonne >= premiere && c.colonne <= derniere)
                colonne(c);
        }
    }

private:
    // A record may hold a control character (another tool, a hand edit): it becomes a blank, as in
    // a sheet file read.
    QString texte(int colonne) const { return Cp1252::sansControle(m_ligne[std::size_t(colonne)]); }

    void colonne(const Colonne &c)
    {
        const QString t = texte(c.colonne);
        if (vide(t))
            return;
        switch (c.valeur) {
        case Valeur::Texte:
            m_cible.ecrireChamp(champ(c.colonne), t);
            break;
        case Valeur::Debut4:
            m_cible.ecrireChamp(champ(c.colonne), t.left(4));
            break;
        case Valeur::Pente:
            m_cible.ecrireChamp(champ(c.colonne), ConversionsArchive::penteFrancaise(t));
            break;
        case Valeur::UniteArc:
        case Valeur::UniteVitesse:
        case Valeur::UniteCourant:
            m_cible.choisirChamp(champ(c.colonne), entreeUnite(c.valeur, t));
            valeurApresUnite(c);
            break;
        }
    }

    void valeurApresUnite(const Colonne &c)
    {
        QString valeur = texte(c.colonneValeur);
        if (vide(valeur))
            valeur.clear();
        else if (c.virgule)
            valeur.replace(QLatin1Char('.'), QLatin1Char(','));
        m_cible.ecrireChamp(champ(c.colonneValeur), valeur);
    }

    const TexteArchive::Champs &m_ligne;
    CibleFicheArchive &m_cible;
};

void entete(Langue langue, CibleFicheArchive &cible)
{
    for (int c = 0; c < FicheParametres::NombreCombo; ++c)
        cible.ecrireEntete(c, {});
    const std::optional<MarquesDate> marques = marquesDate(langue);
    if (!marques)
        return;
    for (int premier : {ChampEntete::JourCreation, ChampEntete::JourModif}) {
        cible.ecrireEntete(premier, marques->jour);
        cible.ecrireEntete(premier + 1, marques->mois);
        cible.ecrireEntete(premier + 2, marques->annee);
    }
}

} // namespace

void creerFicheDepuisArchive(const TexteArchive::Champs &ligne, Langue langue, const QDate &aujourdhui,
                             CibleFicheArchive &cible)
{
    cible.nouvelleFiche();
    entete(langue, cible);
    for (int c = 0; c < FicheParametres::NombreComboMAG; ++c)
        cible.ecrireChamp(c, {});
    cible.imagesNeuves();

    Remplissage remplissage(ligne, cible);
    remplissage.colonnes(0, A::Transfert);
    cible.imageAssemblage(Joint::fichierImagePositionCode(CodePosition(cible.texteChamp(M::Position))));
    remplissage.colonnes(A::AngleAvance, A::AngleAvance);
    remplissage.colonnes(A::AngleSoudage, A::OrientationJoint);

    if (const auto option = ConversionsArchive::optionCordon(ligne[A::CordonSecurite]))
        cible.choisirCordonSecurite(*option);

    // Rebuilding the joint types for the position empties the field; the record's joint stays.
    const QString typeJoint = cible.texteChamp(M::TypeJoint);
    cible.listeTypesJoint();
    cible.ecrireChamp(M::TypeJoint, typeJoint);

    cible.remplissage(true);
    if (langueConnue(langue)) {
        cible.titreFenetre(TitreFenetre::nouvelleFiche(langue));
        cible.indexTypeJoint();
    }
    cible.orientationJoint();
    cible.remplissage(false);

    // The direction's rule may write its default angle; the record's angle stays.
    const QString angleAvance = cible.texteChamp(M::AngleAvance);
    if (const auto option = ConversionsArchive::optionSens(ligne[A::Sens]))
        cible.choisirSens(*option);
    cible.aucunePhase();
    cible.ecrireChamp(M::AngleAvance, angleAvance);

    cible.choisirEntete(ChampEntete::JourCreation, aujourdhui.day() - 1);
    cible.choisirEntete(ChampEntete::MoisCreation, aujourdhui.month() - 1);
    cible.ecrireEntete(ChampEntete::AnneeCreation,
                       QStringLiteral("%1").arg(aujourdhui.year(), 4, 10, QLatin1Char('0')));

    cible.calculs();
    cible.nonValidee();
    const std::optional<QString> titre = TitreFiche::titre(langue, {});
    cible.titreFiche(titre ? std::optional<QString>(titre->trimmed()) : std::nullopt);
}

std::optional<QString> MessagesFicheArchive::sauvezFiche(Langue langue)
{
    if (langue == Langue::Fr)
        return QStringLiteral("Sauvez la fiche en cours SVP\r\nOù sélectionnez une nouvelle fiche");
    if (langue == Langue::En)
        return QStringLiteral("Save the current sheet please\r\nWhere to choose a new sheet");
    return std::nullopt;
}

std::optional<QString> MessagesFicheArchive::selectionnez(Langue langue)
{
    if (langue == Langue::Fr)
        return QStringLiteral("Sélectionner un paramètre pour créer une fiche");
    if (langue == Langue::En)
        return QStringLiteral("Select a parameter to create a sheet");
    return std::nullopt;
}
