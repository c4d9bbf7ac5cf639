/*
 * Builds the archive browser's design table once, from coordinates written in pixels. The helper
 * functions make each ControleConception in twips and with its style. A Table collects the
 * controls in the order they are added. The section functions (criteria, gas and wire, yellow
 * frame, right block, parameters, bottom) each append their own controls, and construire calls
 * them from top to bottom. controles keeps the result in a function-local static and hands out a
 * span over it. Each frame is appended before the controls that name it as their conteneur.
 */
#include "ConceptionFrmBase.h"

#include "BoitesRecherche.h"

#include "widgets/Twips.h"

#include <vector>

namespace {

using S = SorteControle;

// The table is written in pixels, as laid out on screen; the design keeps twips.
constexpr int T = Twips::ParPixel;

// Defaults give a transparent background and centred text; callers override only what differs,
// such as a result list's light colour and left alignment.
StyleControle style(Police police, double points, long fond = StyleControle::Transparent,
                    Alignement alignement = Alignement::Centre)
{
    StyleControle s;
    s.police = police;
    s.points = points;
    s.couleurFond = fond;
    s.alignement = alignement;
    return s;
}

// Colours as &H00BBGGRR: each area's boxes on the area's own colour.
constexpr long Blanc = 0xFFFFFF;
constexpr long Rose = 0xFF80FF, RoseClair = 0xFFC0FF;
constexpr long Jaune = 0x80FFFF, JauneClair = 0xC0FFFF;
constexpr long Gris = 0x808080, GrisClair = 0xC0C0C0;
constexpr long Saumon = 0x8080FF, SaumonClair = 0xC0C0FF;
constexpr long VertClair = 0xC0FFC0, Vert = 0x80FF80;
constexpr long Bleu = 0xFF8080;

// Labels use the round font on a transparent background, centred. Criteria boxes use the
// sans-serif font on white, left aligned.
const StyleControle kEtiquette = style(Police::Ronde, 9.75);
const StyleControle kCritere = style(Police::SansSerif, 9.75, Blanc, Alignement::Gauche);

// Result lists share one smaller font and differ only by the light colour of the area they sit in.
StyleControle resultat(long fond)
{
    return style(Police::SansSerif, 8.25, fond, Alignement::Gauche);
}

// Takes g, h, l and H in pixels and stores each multiplied by T: a left of 110 pixels is kept as
// 110 × Twips::ParPixel twips. conteneur names the frame the control sits in; controls placed
// directly in the window pass the empty string.
ControleConception controle(S sorte, const QString &nom, const char *conteneur, int g, int h, int l, int H,
                            const StyleControle &st, const QString &legende = {})
{
    ControleConception c;
    c.sorte = sorte;
    c.nom = nom;
    c.conteneur = QString::fromUtf8(conteneur);
    c.gauche = g * T;
    c.haut = h * T;
    c.largeur = l * T;
    c.hauteur = H * T;
    c.style = st;
    c.legende = legende;
    return c;
}

// Gives the indexed name of the shared label array: label1(5) is "Label1(5)". The index follows no
// on-screen order: Label1(8) is the last of the nine parameter columns.
QString label1(int i)
{
    return QStringLiteral("Label1(%1)").arg(i);
}

// Collects controls in insertion order; the vector is returned as it stands, so this order is the
// order of the design.
class Table
{
public:
    void ajouter(const ControleConception &c) { m_controles.push_back(c); }

    // Labels are 18 pixels high unless a caller asks otherwise; the banner text and the count's
    // caption ask for 20.
    void etiquette(const QString &nom, const char *conteneur, int g, int h, int l, const QString &legende, int H = 18)
    {
        ajouter(controle(S::Etiquette, nom, conteneur, g, h, l, H, kEtiquette, legende));
    }

    // A result list under its label.
    void resultat(int boite, const char *conteneur, int g, int h, int l, long fond)
    {
        // Each list is 24 pixels high and named by BoitesRecherche::nom from its box number. The
        // call is written ::resultat so that it reaches the free style function rather than this
        // member.
        ajouter(controle(S::Combo, BoitesRecherche::nom(boite), conteneur, g, h, l, 24, ::resultat(fond)));
    }

    // The list is placed 20 pixels below its label: a label at h = 100, 18 high, ends at 118, and
    // its list starts at 120.
    void libelleEtResultat(const QString &label, const QString &legende, int boite, const char *conteneur, int g, int h,
                           int l, long fond)
    {
        etiquette(label, conteneur, g, h, l, legende);
        resultat(boite, conteneur, g, h + 20, l, fond);
    }

    std::vector<ControleConception> m_controles;
};

// The diameter box and the Valider button stand alone. The epaisseur, transfert and gaz boxes sit
// inside Frame1, whose caption is "Optionnel", so their coordinates count from that frame.
void criteres(Table &t)
{
    // clang-format off
    t.etiquette(QStringLiteral("Label2"), "", 10, 6, 984,
                QStringLiteral("Indiquez le diamètre du fil pour chercher dans la base de données les paramètres associés."),
                20);
    // clang-format on
    t.etiquette(QStringLiteral("Label20"), "", 8, 44, 100, QStringLiteral("Diamètre Fil"));
    // The diameter box is 26 pixels high, taller than the 24 of the result lists, and carries a
    // tooltip giving its range.
    ControleConception diametre =
        controle(S::Combo, BoitesRecherche::nom(BoitesRecherche::Diametre), "", 110, 40, 78, 26, kCritere);
    diametre.infobulle = QStringLiteral("Diamètre du fil de soudure (de 0.6 à 4.0)");
    t.ajouter(diametre);
    t.ajouter(controle(S::Bouton, QStringLiteral("Cmd_Valider"), "", 200, 36, 110, 34,
                       style(Police::SansSerif, 9.75, StyleControle::Transparent), QStringLiteral("Valider")));

    t.ajouter(
        controle(S::Cadre, QStringLiteral("Frame1"), "", 324, 28, 672, 58, kEtiquette, QStringLiteral("Optionnel")));
    t.etiquette(QStringLiteral("Label5"), "Frame1", 8, 26, 170, QStringLiteral("Epaisseur d'assemblage"));
    t.ajouter(
        controle(S::Combo, BoitesRecherche::nom(BoitesRecherche::Epaisseur), "Frame1", 180, 22, 66, 26, kCritere));
    t.etiquette(QStringLiteral("Label3"), "Frame1", 256, 26, 74, QStringLiteral("Transfert"));
    ControleConception transfert =
        controle(S::Combo, BoitesRecherche::nom(BoitesRecherche::Transfert), "Frame1", 332, 22, 120, 26, kCritere);
    transfert.infobulle = QStringLiteral("maxi 8 caractères");
    t.ajouter(transfert);
    t.etiquette(QStringLiteral("Label4"), "Frame1", 460, 26, 40, QStringLiteral("Gaz"));
    ControleConception gaz =
        controle(S::Combo, BoitesRecherche::nom(BoitesRecherche::Gaz), "Frame1", 502, 22, 162, 26, kCritere);
    gaz.infobulle = QStringLiteral("Composition du gaz protecteur");
    t.ajouter(gaz);
}

// Shape1 spans the four pairs for boxes 2 to 5. Each pair starts 6 pixels after the previous one
// ends: 12 + 204 + 6 = 222.
void gazEtFil(Table &t)
{
    t.ajouter(controle(S::Forme, QStringLiteral("Shape1"), "", 6, 94, 558, 62, style(Police::SansSerif, 8.25, Rose)));
    t.libelleEtResultat(label1(1), QStringLiteral("Gaz"), 2, "", 12, 100, 204, RoseClair);
    t.libelleEtResultat(label1(2), QStringLiteral("Débit"), 3, "", 222, 100, 66, RoseClair);
    t.libelleEtResultat(label1(3), QStringLiteral("Classification Fil"), 4, "", 294, 100, 172, RoseClair);
    t.libelleEtResultat(label1(4), QStringLiteral("Stick-Out"), 5, "", 472, 100, 86, RoseClair);
}

// The three rows of Frame6 start at 8, 62 and 116 inside the frame, 54 pixels apart. Each row's
// pairs keep a 6-pixel gap.
void cadreJaune(Table &t)
{
    t.ajouter(controle(S::Cadre, QStringLiteral("Frame6"), "", 6, 162, 558, 172, style(Police::Ronde, 9.75, Jaune)));
    // First row: mode, angles, wire impacts, direction.
    t.libelleEtResultat(label1(5), QStringLiteral("Mode"), 6, "Frame6", 8, 8, 108, JauneClair);
    t.libelleEtResultat(label1(6), QStringLiteral("Angle d'avance"), 7, "Frame6", 122, 8, 104, JauneClair);
    t.libelleEtResultat(label1(7), QStringLiteral("Angle soudage"), 8, "Frame6", 232, 8, 104, JauneClair);
    t.etiquette(label1(17), "Frame6", 342, 8, 112, QStringLiteral("Impacts Fil"));
    // "Impacts Fil" is one 112-pixel label over two 54-pixel lists, boxes 45 and 46, with 4 pixels
    // between them: 342 + 54 + 4 = 400.
    t.resultat(45, "Frame6", 342, 28, 54, JauneClair);
    t.resultat(46, "Frame6", 400, 28, 54, JauneClair);
    t.libelleEtResultat(label1(39), QStringLiteral("Sens"), 9, "Frame6", 460, 8, 90, JauneClair);
    // Second row: slope, orientation, standard.
    t.libelleEtResultat(label1(40), QStringLiteral("Position du joint"), 37, "Frame6", 8, 62, 214, JauneClair);
    t.libelleEtResultat(label1(45), QStringLiteral("Orientation Joint"), 49, "Frame6", 228, 62, 122, JauneClair);
    t.libelleEtResultat(label1(24), QStringLiteral("Norme utilisée"), 47, "Frame6", 356, 62, 194, JauneClair);
    // Third row: joint type, safety bead.
    t.libelleEtResultat(QStringLiteral("Label7"), QStringLiteral("Type de Joint"), 44, "Frame6", 8, 116, 342,
                        JauneClair);
    t.libelleEtResultat(label1(43), QStringLiteral("Cordon de sécurité"), 48, "Frame6", 356, 116, 194, JauneClair);
}

// Right of the yellow frame sit the green row-number block, two images, and the grey Shape2 block
// holding the two thicknesses and materials.
void droite(Table &t)
{
    t.ajouter(
        controle(S::Forme, QStringLiteral("Shape4"), "", 572, 94, 132, 118, style(Police::SansSerif, 8.25, VertClair)));
    t.etiquette(label1(42), "", 576, 100, 124, QStringLiteral("Paramètre numéro"));
    // The row number is a large 26.25-point label, 82 pixels high, filling the rest of Shape4
    // below its caption.
    t.ajouter(
        controle(S::Etiquette, QStringLiteral("Lbl_NumLigne"), "", 576, 124, 124, 82, style(Police::Ronde, 26.25)));
    t.ajouter(controle(S::Image, QStringLiteral("ImageRedim1"), "", 710, 94, 150, 118, kEtiquette));
    t.ajouter(controle(S::Image, QStringLiteral("Image1"), "", 866, 94, 132, 118, kEtiquette));

    t.ajouter(
        controle(S::Forme, QStringLiteral("Shape2"), "", 572, 218, 426, 116, style(Police::SansSerif, 8.25, Gris)));
    t.libelleEtResultat(label1(0), QStringLiteral("Epaisseur 1"), 41, "", 580, 224, 96, GrisClair);
    t.libelleEtResultat(label1(38), QStringLiteral("Matière 1"), 38, "", 684, 224, 306, GrisClair);
    t.libelleEtResultat(label1(44), QStringLiteral("Epaisseur 2"), 42, "", 580, 278, 96, GrisClair);
    t.libelleEtResultat(label1(37), QStringLiteral("Matière 2"), 43, "", 684, 278, 306, GrisClair);
}

// The salmon Shape3 holds the nine standard columns, the ARC ON and ARC OFF frames on the left,
// and Frame5 on the right.
void parametres(Table &t)
{
    t.ajouter(
        controle(S::Forme, QStringLiteral("Shape3"), "", 6, 340, 992, 226, style(Police::SansSerif, 8.25, Saumon)));
    // Wire speed to post-gas, boxes 10 to 18 from left to right.
    struct Colonne
    {
        int label;
        const char *legende;
    };
    const Colonne colonnes[] = {{9, "Vitesse Fil"},   {10, "Intensité (A)"},        {11, "Correction d'arc"},
                                {12, "Tension (V)"},  {13, "Vitesse de la torche"}, {14, "Self"},
                                {15, "Burnback (s)"}, {16, "Pré-Gaz (s)"},          {8, "Post-Gaz (s)"}};
    // Column k starts at 12 + 110k and is 104 wide, leaving 6 pixels between columns. Its box is
    // 10 + k, so the last column, k = 8, is box 18 with Label1(8), running from 892 to 996.
    for (int k = 0; k < 9; ++k)
        t.libelleEtResultat(label1(colonnes[k].label), QString::fromUtf8(colonnes[k].legende), 10 + k, "", 12 + 110 * k,
                            346, 104, SaumonClair);

    // Frame captions are left aligned on the salmon colour, unlike the centred labels.
    const StyleControle cadre = style(Police::Ronde, 9.75, Saumon, Alignement::Gauche);
    const struct
    {
        const char *nom;
        const char *legende;
        int haut;
        int premiereBoite;
        int premierLabel;
    } arcs[] = {{"Frame3", "ARC ON", 396, 19, 18}, {"Frame4", "ARC OFF", 480, 22, 21}};
    const char *const titres[] = {"Intensité", "Temps (s)", "Rampe (s)"};
    for (const auto &a : arcs) {
        t.ajouter(
            controle(S::Cadre, QString::fromUtf8(a.nom), "", 12, a.haut, 376, 80, cadre, QString::fromUtf8(a.legende)));
        for (int k = 0; k < 3; ++k)
            t.libelleEtResultat(label1(a.premierLabel + k), QString::fromUtf8(titres[k]), a.premiereBoite + k, a.nom,
                                8 + 122 * k, 22, 114, SaumonClair);
    }

    t.ajouter(controle(S::Cadre, QStringLiteral("Frame5"), "", 396, 396, 596, 164, cadre,
                       QStringLiteral("Paramètres spécifiques")));
    // One pair a row: names 1 to 3 and their values on the left, 4 to 6 on the right.
    const int nomsLabels[] = {25, 26, 27, 36, 35, 31};
    const int valeursLabels[] = {32, 33, 34, 30, 29, 28};
    for (int k = 0; k < 6; ++k) {
        const int gauche = k < 3 ? 8 : 302;
        const int haut = 22 + 46 * (k % 3);
        t.libelleEtResultat(label1(nomsLabels[k]), QStringLiteral("Spécifique %1").arg(k + 1), 25 + 2 * k, "Frame5",
                            gauche, haut, 184, SaumonClair);
        t.libelleEtResultat(label1(valeursLabels[k]), QStringLiteral("Valeur %1").arg(k + 1), 26 + 2 * k, "Frame5",
                            gauche + 190, haut, 94, SaumonClair);
    }
}

// The bottom row holds three images on the left, and the blue Shape5 with the count of matching
// records on the right.
void bas(Table &t)
{
    t.ajouter(controle(S::Image, QStringLiteral("ImageRedim2"), "", 6, 572, 170, 124, kEtiquette));
    t.ajouter(controle(S::Image, QStringLiteral("ImageRedim3"), "", 184, 572, 170, 124, kEtiquette));
    t.ajouter(controle(S::Image, QStringLiteral("Image2"), "", 362, 572, 170, 124, kEtiquette));

    t.ajouter(
        controle(S::Forme, QStringLiteral("Shape5"), "", 640, 584, 358, 104, style(Police::SansSerif, 8.25, Bleu)));
    t.etiquette(label1(41), "", 648, 594, 342, QStringLiteral("Nombre de paramètres correspondant :"), 20);
    ControleConception trouve =
        controle(S::Texte, QStringLiteral("Txt_Trouve"), "", 759, 624, 120, 34, style(Police::Ronde, 9.75, Blanc));
    // Txt_Trouve is locked, so the count is shown but not typed in.
    trouve.verrouille = true;
    t.ajouter(trouve);

    // Frame_XLSEncours and its message are designed hidden, placed over the middle of the window
    // at (252, 300).
    ControleConception attente =
        controle(S::Cadre, QStringLiteral("Frame_XLSEncours"), "", 252, 300, 500, 90, style(Police::Ronde, 9.75, Vert));
    attente.visible = false;
    t.ajouter(attente);
    t.ajouter(controle(S::Etiquette, QStringLiteral("Label6"), "Frame_XLSEncours", 10, 26, 480, 44,
                       style(Police::Ronde, 9.75),
                       QStringLiteral("Veuillez patienter SVP. Création du fichier excel en cours...")));
    // Pic_ArcBouge, a 32-pixel image beside the count, also starts hidden.
    ControleConception arc = controle(S::Image, QStringLiteral("Pic_ArcBouge"), "", 540, 600, 32, 32, kEtiquette);
    arc.visible = false;
    t.ajouter(arc);
}

// The call order fixes the order of the returned controls, from the criteria at the top down to
// the bottom row.
std::vector<ControleConception> construire()
{
    Table t;
    criteres(t);
    gazEtFil(t);
    cadreJaune(t);
    droite(t);
    parametres(t);
    bas(t);
    return t.m_controles;
}

} // namespace

// The static is built on the first call only; C++ guarantees that this initialisation runs once
// even under concurrent calls. The span points into it and stays valid for the rest of the run.
std::span<const ControleConception> ConceptionFrmBase::controles()
{
    static const std::vector<ControleConception> kControles = construire();
    return kControles;
}

// Every control fits inside this size: the widest, Shape3, ends at 6 + 992 = 998, and the bottom
// images end at 572 + 124 = 696.
QSize ConceptionFrmBase::taille()
{
    return {1004, 702};
}
