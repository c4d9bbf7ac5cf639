#include "BlocsPage.h"

#include "DessinPage.h"
#include "EntreePage.h"
#include "TableParametresPage.h"

#include "pdf/Plumet.h"
#include "sheetmodel/FormatBloc.h"
#include "sheetmodel/ModeSection.h"
#include "sheetmodel/NombreTexte.h"
#include "sheetmodel/NomsChamps.h"

// The right half of the parameter table, rows 15 to 28, on the lines of the left half: the arc-off
// ramp, the values the window derives (with weight and costs when the settings show them), the
// welding circuit and the six specific parameters.

namespace {

using namespace DessinPage;

constexpr Police Normal9{9}, Normal10{10};
constexpr double XLibelle = 334.5;
constexpr double XValeur = 524.5;
constexpr double DroiteLibelle = 515;
constexpr double DroiteValeur = 584;

int rangMAG(int champ)
{
    return TablePage::rang({ChampBloc::Contenu::ComboMAG, champ});
}

const int RangRampeArcOff = rangMAG(ChampMAG::RampeArcOff);
const int RangResistivite = TablePage::rang({ChampBloc::Contenu::Resistivite, 0});
const int RangInductance = TablePage::rang({ChampBloc::Contenu::Inductance, 0});

// The line of the table that row 15 + k stands on.
constexpr double yRang(int rang)
{
    return TablePage::yLigne(rang - TablePage::NombreLignes);
}

QString libelleSection(const QString &legende)
{
    if (legende == ModeSection::Section)
        return QStringLiteral("Section du cordon");
    if (legende == ModeSection::Hauteur)
        return QStringLiteral("Hauteur du cordon (Z)");
    return QStringLiteral("Hauteur de la gorge (a)");
}

// " (Poids 12 g)" after a label, when the settings show the costs on the sheet and the cost window
// has a text for it.
QString suffixeCout(const EntreePage &e, QStringView mot, const QString &cout)
{
    if (!e.afficherCouts || cout.isEmpty())
        return {};
    return QStringLiteral(" (") + mot.toString() + u' ' + cout + u')';
}

void libelles(Plumet &p, const EntreePage &e)
{
    const FicheParametres &f = e.fiche;
    const bool vierge = !numerotee(f);
    const QString rampe = QStringLiteral("Rampe ARC OFF")
        + TablePage::abreviation(f.comboMAG[ChampMAG::MarqueGenerateur], RangRampeArcOff);
    const std::pair<int, QString> fixes[] = {
        {RangRampeArcOff, rampe},
        {16, QStringLiteral("Energie")},
        {17, libelleSection(e.legendeSection) + suffixeCout(e, u"Poids", e.poids)},
        {18, QStringLiteral("Fil consommé") + suffixeCout(e, u"Coût", e.prixFil)},
        {19, QStringLiteral("Gaz consommé") + suffixeCout(e, u"Coût", e.prixGaz)},
        {20, QStringLiteral("Temps d'arc")},
    };
    for (const auto &[rang, libelle] : fixes)
        ecrireDans(p, libelle, XLibelle, yRang(rang), DroiteLibelle, Normal10);
    if (vierge || !f.resistivite.isEmpty())
        ecrire(p, QStringLiteral("Résistivité du circuit de soudage"), XLibelle, yRang(RangResistivite), Normal10);
    if (vierge || !f.inductance.isEmpty())
        ecrire(p, QStringLiteral("Inductance du circuit de soudage"), XLibelle, yRang(RangInductance), Normal10);
    if (vierge)
        return;
    for (int k = 1; k <= ChampMAG::NombreParamSpecif; ++k) {
        const QString &nom = f.comboMAG[std::size_t(ChampMAG::nomParamSpecif(k))];
        if (!nom.isEmpty())
            ecrireDans(p, nom, XLibelle, yRang(rangMAG(ChampMAG::valeurParamSpecif(k))), DroiteLibelle, Normal10);
    }
}

QString avec(const QString &valeur, QStringView unite)
{
    return valeur.isEmpty() ? QString() : valeur + unite.toString();
}

// " litre" below 2, " litres" from 2; a text that is no number leaves the value out.
QString texteGaz(const QString &gaz)
{
    const std::optional<double> litres = NombreTexte::lireVirgule(gaz);
    if (gaz.isEmpty() || !litres)
        return {};
    return gaz + (*litres < 2 ? QStringLiteral(" litre") : QStringLiteral(" litres"));
}

void ecrireValeur(Plumet &p, int rang, const QString &texte, Police police = Normal10)
{
    if (!texte.isEmpty())
        ecrireDans(p, texte, XValeur, yRang(rang), DroiteValeur, police);
}

void valeurs(Plumet &p, const EntreePage &e)
{
    const FicheParametres &f = e.fiche;
    if (!numerotee(f))
        return;
    ecrireValeur(p, RangRampeArcOff, avec(f.comboMAG[ChampMAG::RampeArcOff], u" s"));
    // A heat input of six characters (10 to below 100 kJ/cm) is set a size smaller.
    ecrireValeur(p, 16, avec(e.energie, u" kJ/cm"), e.energie.size() == 6 ? Normal9 : Normal10);
    ecrireValeur(p, 17, avec(e.section, e.legendeSection == ModeSection::Section ? u" mm²" : u" mm"));
    ecrireValeur(p, 18, avec(e.filConsomme, u" mm"));
    ecrireValeur(p, 19, texteGaz(e.gazConsomme));
    ecrireValeur(p, 20, avec(e.tpsArc, u" s"));
    ecrireValeur(p, RangResistivite, avec(f.resistivite, u" mO"));
    ecrireValeur(p, RangInductance, avec(f.inductance, u" mH"));
    for (int k = 1; k <= ChampMAG::NombreParamSpecif; ++k) {
        const int champ = ChampMAG::valeurParamSpecif(k);
        ecrireValeur(p, rangMAG(champ), f.comboMAG[std::size_t(champ)]);
    }
}

} // namespace

void BlocsPage::calculs(Plumet &p, const EntreePage &entree)
{
    libelles(p, entree);
    valeurs(p, entree);
}
