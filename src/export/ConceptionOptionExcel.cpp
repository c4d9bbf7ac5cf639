/*
 * Describes the column switches window as a fixed list of controls: a centred title label, the
 * frames of kCadres, one check box per entry of kCases placed inside its frame, two images and the
 * Valider and Annuler buttons. construire builds that list once, in that order, and controles
 * keeps it for the run. Box positions are derived rather than stored: a box's top is 240 twips
 * plus its row times its frame's pas. The Enter order is the fixed table kEntree, and the Tab
 * order is derived from it by regrouping the specific parameters.
 */
#include "ConceptionOptionExcel.h"

#include "OptionsXLS.h"

#include "widgets/Twips.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace {

namespace I = InterrupteurXLS;

// A frame of boxes: its rows stand `pas` twips apart, the first 240 from its top.
struct Cadre
{
    // The frame's control name, also given as the container of each of its boxes.
    const char *nom;
    const char16_t *legende;
    int gauche, haut, largeur, hauteur;
    int pas;
};
// A frame's rank in this table is what Case::cadre refers to, so reordering it moves boxes into
// other frames.
constexpr Cadre kCadres[] = {
    {"Frame1", u"Données Gaz", 240, 600, 2775, 735, 360},
    {"Frame2", u"Données Fil", 240, 1440, 2775, 1095, 360},
    {"Frame6", u"Données ARCON et ARCOFF", 240, 2640, 2775, 2775, 480},
    {"Frame8", u"Données Normes", 240, 5520, 2775, 735, 480},
    {"Frame9", u"Données Cordon SR", 240, 6360, 2775, 855, 480},
    {"Frame3", u"Données Assemblage", 3240, 600, 2895, 1335, 480},
    {"Frame4", u"Données Position", 3240, 2040, 2895, 1815, 480},
    {"Frame7", u"Données Spécifique", 3240, 3960, 2895, 3255, 480},
    {"Frame5", u"Données Paramètre", 6360, 600, 3015, 3255, 480},
};

// A box: its frame (rank in kCadres), left edge in the frame, row, caption.
struct Case
{
    // The switch number, which also names the box through nomCase and decides its size through
    // tailleCase.
    int interrupteur;
    int cadre;
    // Relative to the frame, not to the window: the frame's own left edge is never added.
    int gauche;
    // The row within the frame: row 2 of Frame6 (pas 480) gives a top of 240 + 2 * 480 = 1200
    // twips inside it.
    int rang;
    const char16_t *legende;
};
// This order is only the creation order of the boxes; Enter and Tab follow kEntree and tabulation
// instead.
constexpr Case kCases[] = {
    {I::TypeGaz, 0, 240, 0, u"Type"},
    {I::DebitGaz, 0, 1560, 0, u"Débit"},
    {I::MatFil, 1, 240, 0, u"Matière"},
    {I::StickOut, 1, 1440, 0, u"Stick-Out"},
    {I::DiaFil, 1, 240, 1, u"Diamètre"},
    {I::Burnback, 2, 240, 0, u"Burnback"},
    {I::PreGaz, 2, 240, 1, u"Pré-gaz"},
    {I::PostGaz, 2, 240, 2, u"Post-gaz"},
    {I::IntARCON, 2, 240, 3, u"Intensité ARC ON"},
    {I::TpsARCON, 2, 240, 4, u"Temps   ARC ON"},
    {I::RamARCON, 2, 1440, 0, u"Rampe    ARC ON"},
    {I::IntARCOF, 2, 1440, 1, u"Intensité ARC OFF"},
    {I::TpsARCOF, 2, 1440, 2, u"Temps   ARC OFF"},
    {I::RamARCOF, 2, 1440, 3, u"Rampe    ARC OFF"},
    {I::Normes, 3, 240, 0, u"Normes"},
    {I::CordonSR, 4, 240, 0, u"Cordon de sécurité"},
    {I::Assemblage, 5, 240, 0, u"Type"},
    {I::MatPieces, 5, 1560, 0, u"Matière"},
    {I::Epaisseur, 5, 240, 1, u"Epaisseur"},
    {I::TypeJoint, 5, 1560, 1, u"Type de  Joint"},
    {I::AngleAvance, 6, 240, 0, u"Angle d'avance"},
    {I::PositionSoudage, 6, 1560, 0, u"Position de soudage"},
    {I::AngleSoudage, 6, 240, 1, u"Angle de soudage"},
    {I::SensSoudage, 6, 1560, 1, u"Sens de soudage"},
    {I::ImpactsFil, 6, 240, 2, u"Impacts Fil"},
    {I::OrientJoint, 6, 1560, 2, u"Orientation du Joint"},
    {I::Spec1, 7, 240, 0, u"Spécifique 1"},
    {I::Spec1 + 1, 7, 1560, 0, u"Data 1"},
    {I::Spec1 + 2, 7, 240, 1, u"Spécifique 2"},
    {I::Spec1 + 3, 7, 1560, 1, u"Data 2"},
    {I::Spec1 + 4, 7, 240, 2, u"Spécifique 3"},
    {I::Spec1 + 5, 7, 1560, 2, u"Data 3"},
    {I::Spec1 + 6, 7, 240, 3, u"Spécifique 4"},
    {I::Spec1 + 7, 7, 1560, 3, u"Data 4"},
    {I::Spec1 + 8, 7, 240, 4, u"Spécifique 5"},
    {I::Spec1 + 9, 7, 1560, 4, u"Data 5"},
    {I::Spec1 + 10, 7, 240, 5, u"Spécifique 6"},
    {I::Spec1 + 11, 7, 1560, 5, u"Data 6"},
    {I::Transfert, 8, 240, 0, u"Transfert"},
    {I::VitesseFil, 8, 240, 1, u"Vitesse de fil"},
    {I::Intensite, 8, 240, 2, u"Intensité"},
    {I::CorrectArc, 8, 240, 3, u"Correction d'arc"},
    {I::Tension, 8, 240, 4, u"Tension"},
    {I::VitCDO, 8, 240, 5, u"Vitesse CDO"},
    {I::Self, 8, 1680, 0, u"Self"},
};

// The box sizes that differ from 1215 by 495 twips.
QSize tailleCase(int interrupteur)
{
    // Every switch numbered at or below StickOut takes the small size, so this test depends on the
    // order of the InterrupteurXLS numbers.
    if (interrupteur <= I::StickOut)
        return {975, 375};
    if (interrupteur == I::Assemblage)
        return {975, 495};
    if (interrupteur == I::Epaisseur || interrupteur == I::MatPieces)
        return {1095, 495};
    if (interrupteur == I::Normes)
        return {1215, 375};
    // Every box not matched above is 1215 by 495 twips.
    return {1215, 495};
}

constexpr int Sp = I::Spec1; // then the specific parameters' names and values in turn

// Frame by frame: Gaz, Fil, ARCON et ARCOFF, Normes, Cordon SR, Assemblage, Position,
// Spécifique row by row, Paramètre.
constexpr std::array<int, I::Nombre> kEntree = {
    I::TypeGaz,     I::DebitGaz,    I::MatFil,      I::DiaFil,       I::StickOut,   I::Burnback,
    I::PreGaz,      I::PostGaz,     I::IntARCON,    I::TpsARCON,     I::RamARCON,   I::IntARCOF,
    I::TpsARCOF,    I::RamARCOF,    I::Normes,      I::CordonSR,     I::Assemblage, I::Epaisseur,
    I::MatPieces,   I::TypeJoint,   I::AngleAvance, I::AngleSoudage, I::ImpactsFil, I::PositionSoudage,
    I::SensSoudage, I::OrientJoint, Sp + 0,         Sp + 1,          Sp + 2,        Sp + 3,
    Sp + 4,         Sp + 5,         Sp + 6,         Sp + 7,          Sp + 8,        Sp + 9,
    Sp + 10,        Sp + 11,        I::Transfert,   I::VitesseFil,   I::Intensite,  I::CorrectArc,
    I::Tension,     I::VitCDO,      I::Self,
};

// As Enter, except that Tab takes the names of the specific parameters before their values.
std::array<int, I::Nombre> tabulation()
{
    // Starts from the Enter order, in which each specific name is directly followed by its value.
    std::array<int, I::Nombre> ordre = kEntree;
    // Finds Sp + 0, the first specific parameter; the twelve specific switches follow it in
    // kEntree.
    const auto debut = std::find(ordre.begin(), ordre.end(), Sp);
    // A stable partition puts even offsets (the names) first and keeps each group's own order:
    // Sp+0, Sp+2 … Sp+10, then Sp+1, Sp+3 … Sp+11.
    std::stable_partition(debut, debut + 12, [](int interrupteur) { return (interrupteur - Sp) % 2 == 0; });
    return ordre;
}

StyleControle style(Police police, double points, bool gras = false)
{
    StyleControle s;
    s.police = police;
    s.points = points;
    s.gras = gras;
    return s;
}

// A control of the design at its place in twips, inside its frame (or the window).
ControleConception controle(SorteControle sorte, const QString &nom, const QString &conteneur, const QRect &place,
                            const StyleControle &style, const QString &legende = {})
{
    ControleConception c;
    // std::tie on both sides copies the five members in one assignment.
    std::tie(c.sorte, c.nom, c.conteneur, c.style, c.legende) = std::tie(sorte, nom, conteneur, style, legende);
    // The rectangle's corner and size, in twips, become the control's four place members.
    std::tie(c.gauche, c.haut, c.largeur, c.hauteur) = std::tuple(place.x(), place.y(), place.width(), place.height());
    return c;
}

std::vector<ControleConception> construire()
{
    using S = SorteControle;
    // The 8.25-point style is shared by the frames, the boxes, the images and Annuler; Valider
    // uses the same size in bold.
    const StyleControle normal = style(Police::SansSerif, 8.25);
    StyleControle titre = style(Police::Ronde, 9.75);
    titre.couleurTexte = 0x800000; // dark blue
    titre.alignement = Alignement::Centre;
    // The title label opens the list; it has no container, so it sits in the window itself.
    std::vector<ControleConception> t = {
        controle(S::Etiquette, QStringLiteral("Label1"), {}, {240, 150, 9150, 375}, titre,
                 QStringLiteral("Sélectionnez les paramètres à ajouter dans les colonnes du fichier excel. "))};
    // Frames are pushed before any box, so each box's container already appears earlier in the
    // list.
    for (const Cadre &c : kCadres)
        t.push_back(controle(S::Cadre, QString::fromLatin1(c.nom), {}, {c.gauche, c.haut, c.largeur, c.hauteur}, normal,
                             QString::fromUtf16(c.legende)));
    for (const Case &k : kCases) {
        const Cadre &c = kCadres[k.cadre];
        // The top is 240 twips plus the row times the frame's pas, and the size comes from the
        // switch, not from the frame.
        t.push_back(controle(S::Case, ConceptionOptionExcel::nomCase(k.interrupteur), QString::fromLatin1(c.nom),
                             {QPoint(k.gauche, 240 + k.rang * c.pas), tailleCase(k.interrupteur)}, normal,
                             QString::fromUtf16(k.legende)));
    }
    // Both images and both buttons sit in the window itself, with no container.
    t.push_back(controle(S::Image, QStringLiteral("Image2"), {}, {6390, 4080, 2940, 2730}, normal));
    t.push_back(controle(S::Image, QStringLiteral("Image1"), {}, {6390, 6000, 1620, 825}, normal));
    t.push_back(controle(S::Bouton, QStringLiteral("Cmd_Valider"), {}, {6360, 6840, 1335, 375},
                         style(Police::SansSerif, 8.25, true), QStringLiteral("Valider")));
    t.push_back(controle(S::Bouton, QStringLiteral("Cmd_Annuler"), {}, {8130, 6840, 1215, 375}, normal,
                         QStringLiteral("Annuler")));
    return t;
}

} // namespace

std::span<const ControleConception> ConceptionOptionExcel::controles()
{
    // Built on the first call and kept for the run; the returned span stays valid because the
    // vector is static.
    static const std::vector<ControleConception> kControles = construire();
    return kControles;
}

QSize ConceptionOptionExcel::taille()
{
    // 9630 by 7335 twips, converted to pixels by Twips::enPixels.
    return {Twips::enPixels(9630), Twips::enPixels(7335)};
}

QString ConceptionOptionExcel::nomCase(int interrupteur)
{
    // Switch 3 gives "Check_Param(3)".
    return QStringLiteral("Check_Param(%1)").arg(interrupteur);
}

int ConceptionOptionExcel::suivantEntree(int interrupteur)
{
    // Looks the switch up in kEntree, the Enter order, not in the creation order of kCases.
    const int *position = std::find(std::begin(kEntree), std::end(kEntree), interrupteur);
    // The next entry when there is one, so TypeGaz gives DebitGaz; the last entry, Self, gives
    // AucuneCase.
    return position + 1 < std::end(kEntree) ? position[1] : AucuneCase;
}

std::span<const int> ConceptionOptionExcel::ordreTabulation()
{
    // Derived once on the first call and kept for the run.
    static const std::array<int, I::Nombre> kTabulation = tabulation();
    return kTabulation;
}
