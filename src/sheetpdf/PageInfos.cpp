/*
 * Draws the general-information band, the gas and wire column beside it, the safety-bead answer
 * and emblem, and the thickness and material rows of the parts block. informations() runs the
 * steps in a fixed order: each fixed label set is written, then the values that sit beside it. The
 * values come from the sheet's ComboMAG fields and its option arrays. The helpers in this file
 * (materiel, reponseCordon, epaisseurs) draw nothing on a sheet that numerotee() rejects, while
 * the labels are always drawn.
 */
#include "BlocsPage.h"

#include "DessinPage.h"
#include "EntreePage.h"

#include "pdf/Plumet.h"
#include "sheetmodel/NomsChamps.h"

// The texts of the general-information band, the gas and wire beside them, the safety bead, and
// the thickness and material rows of the parts block.

namespace {

using namespace DessinPage;

constexpr Police Normal10{10}, Gras10{10, 2};

constexpr Texte kLibellesMateriel[] = {
    {u"Robot", 15, 164.5, Normal10},
    {u"Générateur", 15, 182, Normal10},
    {u"Dévidoir", 15, 199.5, Normal10},
    {u"Courbe Synergie", 15, 217, Normal10},
    {u"Mode de soudage", 15, 234.5, Normal10},
    {u"Désignation", 15, 252, Normal10},
    {u"Lg cordon (mm)", 302.5, 234.5, Normal10},
};

// Robot, generator and feeder: the brand, one blank and the type, printed when there is a type.
struct MarqueEtType
{
    // Both are ComboMAG indexes read from f.comboMAG; y is the baseline of the equipment's row.
    int marque;
    int type;
    double y;
};
// The right limit given to ecrireDans, the same column edge as the other left-half values.
constexpr double DroiteMateriel = 297.5;
constexpr MarqueEtType kMateriel[] = {
    {ChampMAG::MarqueRobot, ChampMAG::TypeRobot, 164.5},
    {ChampMAG::MarqueGenerateur, ChampMAG::TypeGenerateur, 182},
    {ChampMAG::MarqueDevidoir, ChampMAG::TypeDevidoir, 199.5},
};
// The values start here, in line with the synergy and transfer-mode values of kCordon.
constexpr double XMateriel = 105;

// The bead designation alone is bold.
constexpr Valeur kCordon[] = {
    {champMAG(ChampMAG::Synergie), 105, 217, 297.5},
    {champMAG(ChampMAG::ModeTransfert), 105, 234.5, 297.5},
    {champMAG(ChampMAG::Designation), 105, 252, 457.5, {}, Gras10},
    {champMAG(ChampMAG::LongueurCordon), 392.5, 234.5, 457.5},
};

// The gas and wire labels share this list with the parts-block labels lower down the page (y 358
// and 375.5), because all of them are written in one call.
constexpr Texte kLibellesGazEtPieces[] = {
    {u"Type de gaz", 302.5, 164.5, Normal10},
    {u"Débit Gaz (l/min)", 302.5, 182, Normal10},
    {u"Classification Fil", 302.5, 199.5, Normal10},
    {u"Diamètre Fil (mm)", 302.5, 217, Normal10},
    {u"Stick-out (mm)", 460, 217, Normal10},
    {u"Cordon S/R", 467.5, 234.5, Normal10, Couleur::Rouge},
    {u"Ep.1 (mm)", 15, 358, Normal10},
    {u"Ep.2 (mm)", 15, 375.5, Normal10},
    {u"Matière 1", 112, 358, Normal10},
    {u"Matière 2", 112, 375.5, Normal10},
};

// clang-format off
constexpr Valeur kGazEtFil[] = {
    {champMAG(ChampMAG::Gaz), 392.5, 164.5, 584},
    {champMAG(ChampMAG::DebitGaz), 392.5, 182, 584},
    {champMAG(ChampMAG::DiametreFil), 392.5, 217, 457.5},
    {champMAG(ChampMAG::Classification), 392.5, 199.5, 584},
    {champMAG(ChampMAG::StickOut), 544, 217, 584},
};
// clang-format on

// "OUI", "NON", or nothing when neither option is set.
constexpr QPointF ReponseCordon{485.5, 252};

// Thicknesses print with a decimal point whatever the sheet holds.
constexpr Valeur kEpaisseurs[] = {
    {champMAG(ChampMAG::Epaisseur1), 75, 358, 108},
    {champMAG(ChampMAG::Epaisseur2), 75, 375.5, 108},
};
// Unlike the thicknesses, the materials are printed as the sheet holds them, through the generic
// ecrire.
constexpr Valeur kMatieres[] = {
    {champMAG(ChampMAG::Matiere1), 165, 358, 297.5},
    {champMAG(ChampMAG::Matiere2), 165, 375.5, 297.5},
};

// Each row prints "brand type" joined by one space: brand "A" with type "B" gives "A B". An empty
// type skips the row even when a brand is set, and an empty brand with type "B" gives " B".
void materiel(Plumet &p, const FicheParametres &f)
{
    if (!numerotee(f))
        return;
    for (const MarqueEtType &m : kMateriel) {
        const QString &type = f.comboMAG[std::size_t(m.type)];
        if (!type.isEmpty())
            ecrireDans(p, f.comboMAG[std::size_t(m.marque)] + u' ' + type, XMateriel, m.y, DroiteMateriel, Normal10);
    }
}

// optSR[0] means yes and optSR[1] means no. When both are set, "NON" is printed, because it is
// assigned last.
void reponseCordon(Plumet &p, const FicheParametres &f)
{
    if (!numerotee(f))
        return;
    QString reponse;
    if (f.optSR[0])
        reponse = QStringLiteral("OUI");
    if (f.optSR[1])
        reponse = QStringLiteral("NON");
    if (!reponse.isEmpty())
        ecrire(p, reponse, ReponseCordon.x(), ReponseCordon.y(), Normal10);
}

void epaisseurs(Plumet &p, const FicheParametres &f)
{
    if (!numerotee(f))
        return;
    // The text is copied before the replacement, since texteChamp gives a const reference. So
    // "2,5" prints as "2.5" and the sheet keeps "2,5". An empty field draws nothing.
    for (const Valeur &v : kEpaisseurs) {
        const QString &texte = texteChamp(f, v.champ);
        if (!texte.isEmpty())
            ecrireDans(p, QString(texte).replace(u',', u'.'), v.x, v.y, v.droite, v.police);
    }
}

} // namespace

// The safety-bead emblem is placed after the gas and bead answers, so it covers them where they
// meet.
void BlocsPage::informations(Plumet &p, const EntreePage &entree, const JpegsPage &jpegs)
{
    const FicheParametres &f = entree.fiche;
    ecrire(p, kLibellesMateriel);
    materiel(p, f);
    ecrire(p, f, kCordon);
    ecrire(p, kLibellesGazEtPieces);
    ecrire(p, f, kGazEtFil);
    reponseCordon(p, f);
    placerImage(p, jpegs, ImagePage::LogoCordon, entree);
    epaisseurs(p, f);
    ecrire(p, f, kMatieres);
}
