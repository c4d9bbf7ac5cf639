#include "FicheDepuisArchive.h"

#include "BaseArchive.h"
#include "ConversionsArchive.h"

#include "joints/NomsImages.h"
#include "sheet/DateFiche.h"
#include "sheet/FicheParametres.h"
#include "sheet/NomsChamps.h"
#include "sheet/TitreFiche.h"
#include "sheetfile/TitreFenetre.h"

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

struct Colonne
{
    int colonne;
    int champ;
    Valeur valeur = Valeur::Texte;
    // A unit's rule may rewrite or convert its value: the value's column is written again into
    // the value's field.
    int colonneValeur = -1;
    int champValeur = -1;
    bool virgule = false; // that value takes "," for "."
};

constexpr Colonne colonne(int c, int champ, Valeur v = Valeur::Texte)
{
    return {c, champ, v};
}

constexpr Colonne unite(int c, int champ, Valeur v, int colonneValeur, int champValeur, bool virgule = false)
{
    return {c, champ, v, colonneValeur, champValeur, virgule};
}

// Columns 0 to 49 in the order they are written; 50 to 53 are never used, 54 and 55 choose
// options. Columns 0 to 6 come before the position's sketch, 7 right after it.
constexpr std::array<Colonne, 50> kColonnes = {{
    colonne(A::Gaz, M::Gaz),
    colonne(1, M::DebitGaz),
    colonne(A::Diametre, M::DiametreFil),
    colonne(3, M::Classification),
    colonne(4, M::StickOut),
    colonne(A::Position, M::Position),
    colonne(A::Transfert, M::ModeTransfert),
    colonne(A::AngleAvance, M::AngleAvance),
    colonne(A::AngleSoudage, M::AngleSoudage),
    colonne(A::Epaisseur1, M::Epaisseur1),
    colonne(A::Epaisseur2, M::Epaisseur2),
    colonne(11, M::Matiere1),
    colonne(A::VitesseFil, M::VitesseFil),
    colonne(13, M::Intensite),
    colonne(A::CorrectionArc, M::CorrectionArc),
    unite(A::UniteCorrectionArc, M::UniteCorrectionArc, Valeur::UniteArc, A::CorrectionArc, M::CorrectionArc),
    colonne(16, M::Tension),
    colonne(A::VitesseSoudage, M::VitesseSoudage, Valeur::Debut4),
    unite(A::UniteVitesseSoudage, M::UniteVitesseSoudage, Valeur::UniteVitesse, A::VitesseSoudage, M::VitesseSoudage,
          true),
    colonne(19, M::Self),
    colonne(20, M::Burnback),
    colonne(21, M::PreGaz),
    colonne(22, M::PostGaz),
    colonne(A::IntensiteArcOn, M::IntensiteArcOn),
    unite(A::UniteArcOn, M::UniteArcOn, Valeur::UniteCourant, A::IntensiteArcOn, M::IntensiteArcOn),
    colonne(25, M::TempsArcOn),
    colonne(26, M::RampeArcOn),
    colonne(A::IntensiteArcOff, M::IntensiteArcOff),
    unite(A::UniteArcOff, M::UniteArcOff, Valeur::UniteCourant, A::IntensiteArcOff, M::IntensiteArcOff),
    colonne(29, M::TempsArcOff),
    colonne(30, M::RampeArcOff),
    colonne(31, M::nomParamSpecif(1)),
    colonne(32, M::valeurParamSpecif(1)),
    colonne(33, M::nomParamSpecif(2)),
    colonne(34, M::valeurParamSpecif(2)),
    colonne(35, M::nomParamSpecif(3)),
    colonne(36, M::valeurParamSpecif(3)),
    colonne(37, M::nomParamSpecif(4)),
    colonne(38, M::valeurParamSpecif(4)),
    colonne(39, M::nomParamSpecif(5)),
    colonne(40, M::valeurParamSpecif(5)),
    colonne(41, M::nomParamSpecif(6)),
    colonne(42, M::valeurParamSpecif(6)),
    colonne(A::Pente, M::Pente, Valeur::Pente),
    colonne(44, M::Matiere2),
    colonne(A::TypeJoint, M::TypeJoint),
    colonne(46, M::ImpactFil1),
    colonne(47, M::ImpactFil2),
    colonne(48, M::Norme),
    colonne(A::OrientationJoint, M::OrientationJoint),
}};

struct MotUnite
{
    Valeur unite;
    QStringView mot;
    int entree;
};
// An empty word stands for any other text.
constexpr MotUnite kMotsUnites[] = {
    {Valeur::UniteArc, u"%", 0},          {Valeur::UniteArc, u"A", 2},         {Valeur::UniteArc, u"", 1},
    {Valeur::UniteVitesse, u"mm/sec", 0}, {Valeur::UniteVitesse, u"cm/min", 1}, {Valeur::UniteVitesse, u"", 2},
    {Valeur::UniteCourant, u"%", 0},      {Valeur::UniteCourant, u"", 1},
};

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

// A sheet holds no control character: its file would be refused as damaged when opened again. A
// record may hold one (another tool, a hand edit); it becomes a blank.
QString sansControle(QString texte)
{
    for (QChar &c : texte) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return texte;
}

class Remplissage
{
public:
    Remplissage(const TexteArchive::Champs &ligne, CibleFicheArchive &cible) : m_ligne(ligne), m_cible(cible) {}

    // The columns from premiere to derniere, in the order of the table.
    void colonnes(int premiere, int derniere)
    {
        for (const Colonne &c : kColonnes) {
            if (c.colonne >= premiere && c.colonne <= derniere)
                colonne(c);
        }
    }

private:
    QString texte(int colonne) const { return sansControle(m_ligne[std::size_t(colonne)]); }

    void colonne(const Colonne &c)
    {
        const QString t = texte(c.colonne);
        if (vide(t))
            return;
        switch (c.valeur) {
        case Valeur::Texte:
            m_cible.ecrireChamp(c.champ, t);
            break;
        case Valeur::Debut4:
            m_cible.ecrireChamp(c.champ, t.left(4));
            break;
        case Valeur::Pente:
            m_cible.ecrireChamp(c.champ, ConversionsArchive::penteFrancaise(t));
            break;
        case Valeur::UniteArc:
        case Valeur::UniteVitesse:
        case Valeur::UniteCourant:
            m_cible.choisirChamp(c.champ, entreeUnite(c.valeur, t));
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
        m_cible.ecrireChamp(c.champValeur, valeur);
    }

    const TexteArchive::Champs &m_ligne;
    CibleFicheArchive &m_cible;
};

void entete(const QString &langue, CibleFicheArchive &cible)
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

void creerFicheDepuisArchive(const TexteArchive::Champs &ligne, const QString &langue, const QDate &aujourdhui,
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
    if (langue == QLatin1String("Fr") || langue == QLatin1String("En")) {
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
    cible.ecrireEntete(ChampEntete::AnneeCreation, QStringLiteral("%1").arg(aujourdhui.year(), 4, 10, QLatin1Char('0')));

    cible.calculs();
    cible.nonValidee();
    const std::optional<QString> titre = TitreFiche::titre(langue, {});
    cible.titreFiche(titre ? std::optional<QString>(titre->trimmed()) : std::nullopt);
}

std::optional<QString> MessagesFicheArchive::sauvezFiche(const QString &langue)
{
    if (langue == QLatin1String("Fr"))
        return QStringLiteral("Sauvez la fiche en cours SVP\r\nOù sélectionnez une nouvelle fiche");
    if (langue == QLatin1String("En"))
        return QStringLiteral("Save the current sheet please\r\nWhere to choose a new sheet");
    return std::nullopt;
}

std::optional<QString> MessagesFicheArchive::selectionnez(const QString &langue)
{
    if (langue == QLatin1String("Fr"))
        return QStringLiteral("Sélectionner un paramètre pour créer une fiche");
    if (langue == QLatin1String("En"))
        return QStringLiteral("Select a parameter to create a sheet");
    return std::nullopt;
}
