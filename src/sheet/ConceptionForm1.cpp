/*
 * Holds the main window's design as one table of control descriptions: kind, name, place and size
 * in twips, style, frame, block and flags. The style helper and the Ctl builder, with a small
 * function per control kind, make each entry. Six block functions then append the entries in the
 * window's order: header, machine, equipment, bead, photos and parameters. Controls inside a frame
 * name that frame through dans, while those placed straight on the window get their block. The
 * table is built once, on first use, and kept for the run; controles hands out all of it and
 * controle finds one entry by name.
 */
#include "ConceptionForm1.h"

#include <vector>

namespace {

using S = SorteControle;
using B = Bloc;

// Fonts and colours of the design (colours as &H00BBGGRR).
StyleControle style(Police p, double points, long fond = StyleControle::Transparent, Alignement a = Alignement::Gauche,
                    long texte = 0, bool gras = true)
{
    // The defaults give a transparent, left-aligned, bold style with text colour 0. Arguments bind
    // from the left, so a style that changes only the alignment must still pass the background, as
    // kEtiquetteEntete passes Transparent to reach Droite.
    StyleControle s;
    s.police = p;
    s.points = points;
    s.couleurFond = fond;
    s.alignement = a;
    s.couleurTexte = texte;
    s.gras = gras;
    return s;
}

// Each block's fields take a pale background of their own. Read in the &H00BBGGRR order above,
// 0xFFC0C0 has blue at FF and green and red at C0, and 0xC0FFC0 has green at FF and the others at
// C0.
const StyleControle kChampEntete = style(Police::SansSerif, 9.75, 0xFFC0C0);
const StyleControle kChampMachine = style(Police::SansSerif, 8.25, 0xC0FFC0);
const StyleControle kChampMateriel = style(Police::SansSerif, 8.25, 0xFFC0FF);
const StyleControle kChampCordon = style(Police::SansSerif, 8.25, 0xC0FFFF);
const StyleControle kChampParametre = style(Police::SansSerif, 9.75, 0xC0C0FF);
const StyleControle kNomSpecifique = style(Police::SansSerif, 9.75, 0x8080FF);
// The header captions are right-aligned at 12 points, so their dotted text ends against the field
// it names.
const StyleControle kEtiquetteEntete = style(Police::SansSerif, 12, StyleControle::Transparent, Alignement::Droite);
// The design's 300-twip boxes of these labels are shorter than a 12-point line of the installed
// fonts, which would lose the tails of "y", "q" and "p": each box is as tall as a field instead,
// from the same top, so no caption moves.
constexpr int kHautEntete = 360;
// Labels use Police::Ronde at 9.75 points; kEtiquetteCentree differs from kEtiquette only by its
// centred alignment.
const StyleControle kEtiquette = style(Police::Ronde, 9.75);
const StyleControle kEtiquetteCentree = style(Police::Ronde, 9.75, StyleControle::Transparent, Alignement::Centre);
const StyleControle kEtiquettePhoto = style(Police::SansSerif, 9.75, StyleControle::Transparent, Alignement::Centre);
// Result boxes share the parameter fields' background 0xC0C0FF. kResultatGrand is the same style
// at 15.75 points, used for the energy and section figures.
const StyleControle kResultat = style(Police::Ronde, 9.75, 0xC0C0FF, Alignement::Centre);
const StyleControle kResultatGrand = style(Police::Ronde, 15.75, 0xC0C0FF, Alignement::Centre);
// Frame styles take a stronger colour than the fields of the same block, for example 0xFF8080 for
// the phase frame against the header fields' 0xFFC0C0.
const StyleControle kCadrePhase = style(Police::SansSerif, 8.25, 0xFF8080);
const StyleControle kCadreCordon = style(Police::SansSerif, 8.25, 0x80FFFF);
const StyleControle kCadreParametre = style(Police::Ronde, 9.75, 0x8080FF);
const StyleControle kBouton = style(Police::SansSerif, 8.25);
// kAucun is the style image() gives every picture; its values match kBouton, but it is kept under
// its own name.
const StyleControle kAucun = style(Police::SansSerif, 8.25);

// A plain 8.25-point style with only the background set, used for the coloured block shapes,
// Shape4 and the PDF banner.
StyleControle fond(long couleur)
{
    return style(Police::SansSerif, 8.25, couleur);
}

// Takes the style by value, so the named constant passed in stays unchanged. The bead number field
// uses it for red text, 0xFF being red in the &H00BBGGRR order.
StyleControle texteEn(StyleControle s, long couleur)
{
    s.couleurTexte = couleur;
    return s;
}

// Builds one ControleConception. The constructor fills the fields every control has, and each
// setter changes one more and returns *this so calls chain. The conversion operator lets a Ctl
// stand in the brace lists that t.insert takes.
class Ctl
{
public:
    // g, h, l and hauteur are left, top, width and height in twips, as the design gives them.
    Ctl(S sorte, const QString &nom, int g, int h, int l, int hauteur, const StyleControle &st)
    {
        m_c.sorte = sorte;
        m_c.nom = nom;
        m_c.gauche = g;
        m_c.haut = h;
        m_c.largeur = l;
        m_c.hauteur = hauteur;
        m_c.style = st;
    }
    // clang-format off
    Ctl &dans(const char *cadre) { m_c.conteneur = QString::fromUtf8(cadre); return *this; }
    // bloc ties a control to one of the painted blocks; a control inside a frame instead names
    // that frame through dans, by the frame's control name.
    Ctl &bloc(B b) { m_c.bloc = b; return *this; }
    Ctl &legende(const QString &t) { m_c.legende = t; return *this; }
    Ctl &infobulle(const QString &t) { m_c.infobulle = t; return *this; }
    // cache, coche and verrou each move their flag one way only, to hidden, checked or locked;
    // nothing here sets a flag back.
    Ctl &cache() { m_c.visible = false; return *this; }
    Ctl &coche() { m_c.coche = true; return *this; }
    Ctl &verrou() { m_c.verrouille = true; return *this; }
    Ctl &tailleAuto() { m_c.tailleAuto = true; return *this; }
    // gaucheFixe records a second left edge alongside gauche. Only the PDF banner sets one: 4320,
    // against its design left of 4680.
    Ctl &gaucheFixe(int g) { m_c.gaucheFixe = g; return *this; }
    operator ControleConception() const { return m_c; }
    // clang-format on

private:
    ControleConception m_c;
};

QString nom(const char *n)
{
    return QString::fromUtf8(n);
}

// Builds an array element's name: element("ComboMAG", 17) gives "ComboMAG(17)", the form that
// controle and ChaineFocus take.
QString element(const char *tableau, int index)
{
    return nom(tableau) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// forme sets the block at once. Shape4, which sits inside a frame, is built with Ctl directly
// instead.
Ctl forme(const char *n, int g, int h, int l, int H, long couleur, B b)
{
    return Ctl(S::Forme, nom(n), g, h, l, H, fond(couleur)).bloc(b);
}

Ctl etiquette(const char *n, int g, int h, int l, int H, const StyleControle &st, const QString &legende)
{
    return Ctl(S::Etiquette, nom(n), g, h, l, H, st).legende(legende);
}

Ctl cadre(const char *n, int g, int h, int l, int H, const StyleControle &st, const QString &legende)
{
    return Ctl(S::Cadre, nom(n), g, h, l, H, st).legende(legende);
}

// combo and mag differ only in the array they name: Combo holds the header and machine fields, and
// ComboMAG holds the welding fields.
Ctl combo(int i, int g, int h, int l, int H, const StyleControle &st, const QString &infobulle = {})
{
    return Ctl(S::Combo, element("Combo", i), g, h, l, H, st).infobulle(infobulle);
}

Ctl mag(int i, int g, int h, int l, int H, const StyleControle &st, const QString &infobulle = {})
{
    return Ctl(S::Combo, element("ComboMAG", i), g, h, l, H, st).infobulle(infobulle);
}

Ctl image(const QString &n, int g, int h, int l, int H)
{
    return Ctl(S::Image, n, g, h, l, H, kAucun);
}

Ctl texte(const char *n, int g, int h, int l, int H, const StyleControle &st, const QString &infobulle = {})
{
    return Ctl(S::Texte, nom(n), g, h, l, H, st).infobulle(infobulle);
}

// A button has an empty caption and tooltip unless given; the zoom buttons pass neither.
Ctl bouton(const char *n, int g, int h, int l, int H, const QString &legende = {}, const QString &infobulle = {})
{
    return Ctl(S::Bouton, nom(n), g, h, l, H, kBouton).legende(legende).infobulle(infobulle);
}

// The option's array index comes from i, not from its place in the list; Option_Sens is listed as
// 0, 2, 1 from top to bottom.
Ctl option(const char *tableau, int i, int g, int h, int l, int H, const StyleControle &st, const QString &legende)
{
    return Ctl(S::Option, element(tableau, i), g, h, l, H, st).legende(legende);
}

// Header block: every control carries B::Entete except the three Option_Phase buttons, which sit
// in Frame_Phase. Série starts checked.
void entete(std::vector<ControleConception> &t)
{
    // This tooltip serves both date captions.
    const QString dateJour = QStringLiteral("Double clic pour entrer la date du jour");
    const QString nomPoints = QStringLiteral("Nom..................... :");
    // clang-format off
    t.insert(t.end(), {
        forme("Shape1", 120, 720, 5055, 3495, 0xFF8080, B::Entete),
        etiquette("Lbl_TypeFiche", 120, 0, 15015, 615, style(Police::Ronde, 18, StyleControle::Transparent, Alignement::Centre),
                  QStringLiteral("FICHE PARAMETRES")).bloc(B::Entete),
        etiquette("Lbl_Heure", 14160, 240, 975, 255,
                  style(Police::SansSerif, 8.25, StyleControle::Transparent, Alignement::Centre, 0x808080),
                  QStringLiteral("00:00:00")).bloc(B::Entete),
        image(nom("ImageRedim2"), 120, 46, 2535, 615).bloc(B::Entete),
        etiquette("Lbl_DateCréation", 120, 840, 2445, kHautEntete, kEtiquetteEntete, QStringLiteral("Date de création.. :"))
            .infobulle(dateJour).bloc(B::Entete),
        combo(0, 2640, 840, 735, 360, kChampEntete).bloc(B::Entete),
        combo(1, 3360, 840, 735, 360, kChampEntete).bloc(B::Entete),
        combo(2, 4080, 840, 975, 360, kChampEntete).bloc(B::Entete),
        etiquette("Label1_Nom", 120, 1320, 2430, kHautEntete, kEtiquetteEntete, nomPoints).bloc(B::Entete),
        combo(3, 2640, 1320, 2415, 360, kChampEntete).bloc(B::Entete),
        etiquette("Label2_DateModif", 120, 1800, 2415, kHautEntete, kEtiquetteEntete, QStringLiteral("Date de modif...... :"))
            .infobulle(dateJour).bloc(B::Entete),
        combo(4, 2640, 1800, 735, 360, kChampEntete).bloc(B::Entete),
        combo(5, 3360, 1800, 735, 360, kChampEntete).bloc(B::Entete),
        combo(6, 4080, 1800, 975, 360, kChampEntete).bloc(B::Entete),
        etiquette("Label3_Nom", 120, 2280, 2430, kHautEntete, kEtiquetteEntete, nomPoints).bloc(B::Entete),
        combo(7, 2640, 2280, 2415, 360, kChampEntete).bloc(B::Entete),
        etiquette("Label4_Usine", 120, 2760, 2430, kHautEntete, kEtiquetteEntete, QStringLiteral("Usine................... :")).bloc(B::Entete),
        combo(8, 2640, 2760, 2415, 360, kChampEntete, QStringLiteral("Indiquez ici le nom de l'usine (maxi 15 caractères)"))
            .bloc(B::Entete),
        cadre("Frame_Phase", 240, 3240, 4815, 855, kCadrePhase, QStringLiteral("PHASE")).bloc(B::Entete),
        option("Option_Phase", 0, 240, 360, 1215, 375, style(Police::SansSerif, 9.75, StyleControle::Transparent, Alignement::Gauche, 0, false),
               QStringLiteral("Proto")).dans("Frame_Phase"),
        option("Option_Phase", 1, 1680, 360, 1695, 375, style(Police::SansSerif, 9.75, StyleControle::Transparent, Alignement::Gauche, 0, false),
               QStringLiteral("Démarrage")).dans("Frame_Phase"),
        option("Option_Phase", 2, 3600, 360, 1095, 375, style(Police::SansSerif, 9.75, StyleControle::Transparent, Alignement::Gauche, 0, false),
               QStringLiteral("Série")).dans("Frame_Phase").coche(),
    });
    // clang-format on
}

// Machine block: two captions and Combo fields 9 and 10, each given B::Machine one by one.
void machine(std::vector<ControleConception> &t)
{
    // clang-format off
    t.insert(t.end(), {
        forme("Shape3", 5280, 720, 9855, 495, 0x80FF80, B::Machine),
        etiquette("Label7_Machine", 5280, 790, 1350, kHautEntete, kEtiquetteEntete, QStringLiteral("Machine : ")).bloc(B::Machine),
        combo(9, 6600, 790, 2535, 315, kChampMachine, QStringLiteral("Maxi 10 caractères.")).bloc(B::Machine),
        etiquette("Label8_ProduitFab", 9120, 790, 2295, kHautEntete, kEtiquetteEntete, QStringLiteral("Produit fabriqué : ")).bloc(B::Machine),
        combo(10, 11400, 790, 3615, 315, kChampMachine, QStringLiteral("Maxi 25 caractères.")).bloc(B::Machine),
    });
    // clang-format on
}

// Equipment block: captions and ComboMAG fields 0 to 12 in three columns. Instead of tagging each
// entry, the loop after the insert gives B::Materiel to every entry from debut onward, which is
// exactly what this call added.
void materiel(std::vector<ControleConception> &t)
{
    const QString mm = QStringLiteral("mm");
    // The "mm" labels stand where "l/min" does: at the design's 13290 twips the fields beside them
    // ran over the first stroke of their caption, which read "nm".
    const std::size_t debut = t.size();
    // clang-format off
    t.insert(t.end(), {
        forme("Shape6", 5280, 1320, 9855, 1815, 0xFF80FF, B::Materiel),
        etiquette("Label9_Robot", 5400, 1440, 1335, 375, kEtiquette, QStringLiteral("Robot")),
        mag(0, 6600, 1440, 2055, 315, kChampMateriel, QStringLiteral("Marque du robot ? (Maxi 15 caractères)")),
        mag(1, 8640, 1440, 1935, 315, kChampMateriel, QStringLiteral("Type du robot ? (maxi 15 caractères)")),
        etiquette("Label14_TypeGaz", 10560, 1440, 1455, 375, kEtiquette, QStringLiteral("Type de gaz")),
        mag(8, 12000, 1440, 3015, 315, kChampMateriel, QStringLiteral("Composition du gaz protecteur")),
        etiquette("Label10_Generateur", 5400, 1755, 1215, 375, kEtiquette, QStringLiteral("Générateur")),
        mag(2, 6600, 1755, 2055, 315, kChampMateriel, QStringLiteral("Marque du générateur ? (Maxi 15 caractères)")),
        mag(3, 8640, 1755, 1935, 315, kChampMateriel, QStringLiteral("Type du générateur ? (maxi 20 caractères)")),
        etiquette("Label15_DebitGaz", 10560, 1755, 1455, 375, kEtiquette, QStringLiteral("Débit de gaz")),
        mag(9, 12000, 1755, 1335, 315, kChampMateriel,
            QStringLiteral("Débit du gaz sortie de la buse (en L/min mini: 10 , maxi: 30)")),
        etiquette("Label19", 13395, 1755, 615, 375, kEtiquette, QStringLiteral("l/min")),
        etiquette("Label11_Devidoir", 5400, 2070, 1575, 375, kEtiquette, QStringLiteral("Dévidoir")),
        mag(4, 6600, 2070, 2055, 315, kChampMateriel, QStringLiteral("Marque du dévidoir ? (Maxi 15 caractères)")),
        mag(5, 8640, 2070, 1935, 315, kChampMateriel, QStringLiteral("Type du dévidoir ? (maxi 20 caractères)")),
        etiquette("Label16_DiamFil", 10560, 2070, 1455, 375, kEtiquette, QStringLiteral("Diamètre Fil")),
        mag(10, 12000, 2070, 1335, 315, kChampMateriel, QStringLiteral("Diamètre du fil de soudure (de 0.6 à 4.0)")),
        etiquette("Label15", 13395, 2070, 495, 375, kEtiquette, mm),
        etiquette("Label12_Synergie", 5400, 2385, 1335, 375, kEtiquette, QStringLiteral("Synergie")),
        mag(6, 6600, 2385, 3975, 315, kChampMateriel, QStringLiteral("Courbe de synergie utilisée ?")),
        etiquette("Label17_Classification", 10560, 2385, 1455, 375, kEtiquette, QStringLiteral("Classification")),
        mag(11, 12000, 2385, 3015, 315, kChampMateriel, QStringLiteral("Nuance du fil")),
        etiquette("Label13_Torche", 5400, 2700, 1215, 375, kEtiquette, QStringLiteral("Torche")),
        mag(7, 6600, 2700, 3975, 315, kChampMateriel, QStringLiteral("Type de la torche (maxi 17 caractères)")),
        etiquette("Label22_StcikOut", 10680, 2700, 1335, 375, kEtiquette, QStringLiteral("Stick-out")),
        mag(12, 12000, 2700, 1335, 315, kChampMateriel,
            QStringLiteral("Lg fil sortie TC au contact de la pièce à souder (15 fois le diamètre du fil  mini: 10 , maxi: 99)")),
        etiquette("Label29", 13395, 2700, 495, 375, kEtiquette, mm),
    });
    // clang-format on
    for (std::size_t k = debut; k < t.size(); ++k)
        t[k].bloc = B::Materiel;
}

// Bead block, built in two passes. The rectangle, captions, top fields and frames get B::Cordon
// from the debut loop. The frames' contents are inserted after that loop, so they carry only their
// frame.
void cordon(std::vector<ControleConception> &t)
{
    const std::size_t debut = t.size();
    // clang-format off
    t.insert(t.end(), {
        forme("Shape9", 5280, 3240, 9855, 3735, 0x80FFFF, B::Cordon),
        etiquette("Label23_NumParam", 5400, 3360, 1095, 375, kEtiquette, QStringLiteral("N° Param")),
        mag(13, 6600, 3360, 975, 315, texteEn(kChampCordon, 0xFF), QStringLiteral("N° du paramètres de 0 à 999")),
        etiquette("Label24_DesignationCordon", 7680, 3360, 1335, 375, kEtiquette, QStringLiteral("Désignation")),
        mag(14, 8880, 3360, 6120, 315, kChampCordon, QStringLiteral("Désignation du cordon (maxi 30 caractères)")),
        etiquette("Label25_Assemblage", 5400, 3720, 1095, 375, kEtiquette, QStringLiteral("Assemblage")),
        mag(15, 6600, 3720, 4215, 315, kChampCordon),
        etiquette("Label26_Mode", 11040, 3720, 615, 375, kEtiquette, QStringLiteral("Mode")),
        mag(16, 11640, 3720, 1335, 315, kChampCordon, QStringLiteral("maxi 8 caractères")),
        etiquette("Label27_LgCordon", 13080, 3720, 1095, 375, kEtiquette, QStringLiteral("Lg Cordon")),
        mag(17, 14160, 3720, 838, 315, kChampCordon, QStringLiteral("Longueur du cordon en mm (de 1 à 9999)")),
        etiquette("Label28_PositJoint", 5400, 4080, 1335, 375, kEtiquette, QStringLiteral("Posit. Joint"))
            .infobulle(QStringLiteral("Position du joint de soudure")),
        mag(54, 6600, 4080, 2775, 315, kChampCordon, QStringLiteral("Position de soudage")),
        etiquette("Label29_Type", 9446, 4080, 495, 300, kEtiquette, QStringLiteral("Type ")),
        mag(56, 9960, 4080, 5055, 315, kChampCordon, QStringLiteral("Plan de joint")),
        cadre("Frame8", 5400, 4440, 5080, 2475, kCadreCordon,
              QStringLiteral("     Angle d'avance          Angle de soudage              Impact du fil     ")),
        cadre("Frame2", 10560, 4440, 1575, 1275, kCadreCordon, QStringLiteral("Sens de soudage")),
        cadre("Frame7", 12240, 4440, 2775, 669, kCadreCordon, QStringLiteral("Norme utilisée")),
        cadre("Frame1", 12240, 5104, 2775, 615, kCadreCordon, QStringLiteral("Cordon SR")),
        cadre("Frame5", 10560, 5760, 1335, 1140, kCadreCordon, QStringLiteral("Epaissseur (mm)")),
        cadre("Frame6", 12000, 5760, 3015, 1140, kCadreCordon, QStringLiteral("Matière")),
    });
    // clang-format on
    for (std::size_t k = debut; k < t.size(); ++k)
        t[k].bloc = B::Cordon;

    // clang-format off
    const StyleControle option8 = style(Police::SansSerif, 8.25, StyleControle::Transparent, Alignement::Gauche, 0, false);
    // Option_Sens runs 0, 2, 1 from top to bottom (Tiré, Neutre, Poussé), so the array index does
    // not follow screen order. Image4 and Ima_LogoSR start hidden, and Opt_SR starts on Non. In
    // Frame5, field 21 sits above field 20, beside the captions 2 and 1.
    t.insert(t.end(), {
        mag(18, 480, 280, 855, 315, kChampCordon, QStringLiteral("Angle d'avance en degrés (de 35° à 145°)")).dans("Frame8"),
        mag(19, 2110, 280, 825, 315, kChampCordon, QStringLiteral("Angle de soudage en degrés (de 20° à 155°)")).dans("Frame8"),
        mag(57, 3480, 280, 735, 315, kChampCordon, QStringLiteral("I1 Décalage impact du fil en mm")).dans("Frame8"),
        mag(58, 4290, 280, 735, 315, kChampCordon, QStringLiteral("I2 Décalage impact du fil en mm")).dans("Frame8"),
        etiquette("Label1", 360, 2145, 2055, 375, kEtiquette, QStringLiteral("Orientation Joint"))
            .infobulle(QStringLiteral("Orentation du joint de soudure")).dans("Frame8"),
        image(nom("ImageRedim5"), 60, 700, 1695, 1410).dans("Frame8"),
        image(nom("ImageRedim6"), 1800, 720, 1575, 1410).dans("Frame8"),
        image(nom("Image4"), 1860, 840, 1455, 1230).dans("Frame8").cache(),
        image(nom("Image6"), 3360, 840, 1665, 1350).dans("Frame8"),
        mag(60, 2160, 2120, 825, 315, texteEn(kChampCordon, 0xC0), QStringLiteral("Orientation du joint de soudage en degrés."))
            .dans("Frame8"),
        option("Option_Sens", 0, 120, 290, 615, 255, option8, QStringLiteral("Tiré")).dans("Frame2").coche(),
        option("Option_Sens", 2, 120, 600, 855, 255, option8, QStringLiteral("Neutre")).dans("Frame2"),
        option("Option_Sens", 1, 120, 960, 855, 255, option8, QStringLiteral("Poussé")).dans("Frame2"),
        mag(59, 120, 240, 2535, 315, kChampCordon, QStringLiteral("Désignation de la norme utilisée (30 caractères maximum"))
            .dans("Frame7"),
        image(nom("Ima_LogoSR"), 2280, 120, 435, 450).dans("Frame1").cache(),
        option("Opt_SR", 0, 120, 240, 975, 255, texteEn(option8, 0xFF), QStringLiteral("Oui")).dans("Frame1"),
        option("Opt_SR", 1, 1200, 240, 975, 255, option8, QStringLiteral("Non")).dans("Frame1").coche(),
        etiquette("Label31", 120, 240, 135, 255, kEtiquette, QStringLiteral("2")).dans("Frame5"),
        mag(21, 360, 240, 855, 315, kChampCordon).dans("Frame5"),
        etiquette("Label35", 120, 720, 135, 255, kEtiquette, QStringLiteral("1")).dans("Frame5"),
        mag(20, 360, 720, 855, 315, kChampCordon).dans("Frame5"),
        mag(55, 120, 240, 2760, 315, kChampCordon, QStringLiteral("Maxi 20 caractères")).dans("Frame6"),
        mag(22, 120, 720, 2775, 315, kChampCordon, QStringLiteral("Maxi 20 caractères")).dans("Frame6"),
    });
    // clang-format on
}

// Photo block. The rectangle, the two photo captions with their images, the hidden zoom and delete
// buttons, and the hidden PDF banner all get B::Photos from the debut loop. The banner's two
// images and its text, added after the loop, carry only Frm_FichePDFok.
void photos(std::vector<ControleConception> &t)
{
    const std::size_t debut = t.size();
    // clang-format off
    t.insert(t.end(), {
        forme("Shape2", 120, 4320, 5055, 6255, 0xFF8080, B::Photos),
        etiquette("Label5_PhotoAssemblage", 240, 4440, 4815, 2940, kEtiquettePhoto, QStringLiteral("Photo assemblage")),
        image(nom("ImageRedim4"), 840, 4680, 3495, 2655),
        bouton("Cmd_ZoomAssemblage", 240, 6840, 495, 495).cache(),
        bouton("Cmd_SupprimePhotoAssemblage", 4440, 6840, 495, 495, {}, QStringLiteral("Supprimer la photo d'assemblage")).cache(),
        etiquette("Label6_CoupeMacro", 240, 7560, 4815, 2820, kEtiquettePhoto, QStringLiteral("Coupe Macro. / examen visuel")),
        image(nom("ImageRedim1"), 840, 7800, 3495, 2655),
        bouton("Cmd_ZoomMacro", 240, 9960, 495, 495).cache(),
        bouton("Cmd_SupprimePhotoCoupeMacro", 4440, 9960, 495, 495, {}, QStringLiteral("Supprimer la photo de la coupe macro")).cache(),
        // The PDF banner is drawn over the photos and the sheet; its fixed place differs from the design.
        cadre("Frm_FichePDFok", 4680, 6000, 6560, 855, fond(0xFFFFFF), {}).cache().gaucheFixe(4320),
    });
    // clang-format on
    for (std::size_t k = debut; k < t.size(); ++k)
        t[k].bloc = B::Photos;
    // clang-format off
    t.insert(t.end(), {
        image(nom("Image3"), 240, 120, 675, 660).dans("Frm_FichePDFok"),
        image(nom("Image5"), 5640, 120, 675, 660).dans("Frm_FichePDFok"),
        etiquette("Lbl_FichePDF", 1185, 240, 4155, 345, style(Police::Ronde, 12, StyleControle::Transparent, Alignement::Centre, 192), {})
            .dans("Frm_FichePDFok"),
    });
    // clang-format on
}

// Standard parameters, all inside Frm_ParamStand: a table of captions, then a table of fields, in
// two columns. Captions sit at left 120 and 4605, and fields start at 2280 and 6480. Rows step 360
// twips, from top 240 down to 2760.
void parametresStandards(std::vector<ControleConception> &t)
{
    struct Ligne
    {
        const char *etiquette;
        int gauche, haut, largeur, hauteur;
        const char *legende;
        const char *infobulle;
    };
    // A null tooltip becomes an empty QString in the loop below, so that caption gets none.
    const Ligne etiquettes[] = {
        {"Label30_VitesseFil", 120, 240, 2175, 255, "Vitesse de fil (m/min)", "Consigne"},
        {"Label38_PostGaz", 4605, 240, 2175, 375, "Post-Gaz (s).......", nullptr},
        {"Label31_Intensite", 120, 600, 2175, 255, "Intensité (A)..........", "Valeur réelle"},
        {"Label39_IntensiteON", 4605, 600, 2055, 375, "Intensité ARC ON", nullptr},
        {"Label32_CorrectionArc", 120, 960, 2175, 375, "Correction d'arc......", "Consigne"},
        {"Label40_TpsArcON", 4605, 960, 2175, 375, "Temps ARC ON (s)", nullptr},
        {"Label33_Tension", 120, 1320, 2175, 375, "Tension (V)............", "Valeur réelle"},
        {"Label41_RampeArcON", 4605, 1320, 1815, 375, "Rampe ARC ON (s)", nullptr},
        {"Label34_VitesseCDO", 120, 1680, 2175, 375, "Vitesse de la torche..", nullptr},
        {"Label42_IntensiteOFF", 4605, 1680, 2295, 375, "Intensité ARC OFF", nullptr},
        {"Label35_Self", 120, 2040, 2175, 375, "Self...................", nullptr},
        {"Label43_TpsArcOFF", 4605, 2040, 1935, 375, "Temps ARC OFF (s)", nullptr},
        {"Label36_Burnback", 120, 2400, 2175, 375, "Burnback (s)..........", nullptr},
        {"Label44_RampeArcOFF", 4605, 2400, 1935, 375, "Rampe ARC OFF (s)", nullptr},
        {"Label37_PreGaz", 120, 2760, 2175, 375, "Pré-Gaz (s)...........", nullptr},
    };
    for (const Ligne &l : etiquettes) {
        t.push_back(etiquette(l.etiquette, l.gauche, l.haut, l.largeur, l.hauteur, kEtiquette, nom(l.legende))
                        .infobulle(l.infobulle ? nom(l.infobulle) : QString())
                        .dans("Frm_ParamStand"));
    }

    struct Champ
    {
        int index;
        int gauche, haut, largeur;
        const char *infobulle;
    };
    // Some lines split into two boxes. At top 960, field 25 starts at 2280 and field 26 at 3360.
    // At tops 600 and 1680, fields 34 and 35, and 38 and 39, split the right column at 7440.
    const Champ champs[] = {
        {23, 2280, 240, 2280, "Vitesse de fil (de 1 à 40)"},
        {33, 6480, 240, 1560, "Post-Gaz (de 0 à 5 sec)"},
        {24, 2280, 600, 2280, "Intensité (de 1 à 999)"},
        {34, 6480, 600, 960, "Intensité d'allumage de l'arc (de 1 à 999 Ampères ou %) "},
        {35, 7440, 600, 600, nullptr},
        {25, 2280, 960, 1095, "Correction d'arc (de -30 à 30% ou de -40 à 40 Volts)"},
        {26, 3360, 960, 1200, nullptr},
        {36, 6480, 960, 1560, "Temps d'allumage de l'arc (de 0 à 5 sec)"},
        {27, 2280, 1320, 2280, "Tension en Volt (de 1 à 40)"},
        {37, 6480, 1320, 1560, "Temps de la rampe d'allumage de l'arc (de 0 à 5 sec)"},
        {28, 2280, 1680, 1095, "Vitesse de déplacement de la torche en mm/s ou cm/mn ou m/mn"},
        {29, 3360, 1680, 1200, nullptr},
        {38, 6480, 1680, 960, "Intensité d'extinction de l'arc (de 1 à 999 Ampères ou %) "},
        {39, 7440, 1680, 600, nullptr},
        {30, 2280, 2040, 2280, "Self (champs modifiable)"},
        {40, 6480, 2040, 1560, "Temps d'extinction de l'arc (de 0 à 5 sec)"},
        {31, 2280, 2400, 2280, "burnback (de -1 à 1 sec)"},
        {41, 6480, 2400, 1560, "Temps de la rampe d'extinction de l'arc (de 0 à 5 sec)"},
        {32, 2280, 2760, 2280, "Pré-Gaz (de 0 à 5 sec)"},
    };
    // Every parameter field is 360 twips tall and uses kChampParametre, whatever its row.
    for (const Champ &c : champs) {
        // clang-format off
        t.push_back(mag(c.index, c.gauche, c.haut, c.largeur, 360, kChampParametre, c.infobulle ? nom(c.infobulle) : QString())
                        .dans("Frm_ParamStand"));
        // clang-format on
    }

    // clang-format off
    t.insert(t.end(), {
        Ctl(S::Forme, nom("Shape4"), 4600, 2800, 495, 375, fond(255)).dans("Frm_ParamStand"),
        Ctl(S::Case, nom("Check_CordonOK"), 4660, 2800, 2820, 375, style(Police::SansSerif, 9.75, 255))
            .legende(QStringLiteral("Cordon conforme           ")).dans("Frm_ParamStand"),
        bouton("Cmd_ParamStand", 7560, 2930, 495, 255, QStringLiteral("->"),
               QStringLiteral("Cliquez ici pour afficher les Paramètres Spécifiques")).dans("Frm_ParamStand"),
    });
    // clang-format on
}

// Specific parameters, all inside Frm_ParamSpecif: six name and value pairs down the left, then
// five caption and box lines on the right, then the button back.
void parametresSpecifiques(std::vector<ControleConception> &t)
{
    const QString nomSpecifique = QStringLiteral("Paramètre spécifique à renseigner (maxi 20 caractères)");
    const QString valeurSpecifique = QStringLiteral("Maxi 10 caractères");
    for (int k = 0; k < 6; ++k) {
        // Rows step 480 twips: k = 0 gives top 360 and k = 5 gives 2760. Names take the even
        // ComboMAG indexes 42 to 52 and values the odd ones 43 to 53.
        const int haut = 360 + 480 * k;
        t.push_back(mag(42 + 2 * k, 120, haut, 2880, 360, kNomSpecifique, nomSpecifique).dans("Frm_ParamSpecif"));
        t.push_back(mag(43 + 2 * k, 3000, haut, 1800, 360, kChampParametre, valeurSpecifique).dans("Frm_ParamSpecif"));
    }

    struct Ligne
    {
        const char *etiquette;
        int haut, largeur;
        const char *legende;
        const char *boite;
        const char *infobulle;
        bool resultat;
    };
    // resultat marks the boxes that get locked: the wire, gas and arc-time lines, which have no
    // tooltip. Resistivity and inductance are left unlocked.
    const Ligne lignes[] = {
        {"Label45_Resistivite", 360, 1950, "Résistivité (mOhms).", "TB_Resistivite",
         "Résitivité du circuit de soudage en milliohms (Maxi 5 caractères)", false},
        {"Label46_Inductance", 840, 1860, "Inductance (mH)...", "TB_Inductance",
         "Inductance du circuit de soudage en microhenrys (Maxi 5 caractères)", false},
        {"Label47_FilConsomme", 1320, 1875, "Fil consommé (mm).", "TB_FilConsomme", nullptr, true},
        {"Label48_GazConsomme", 1800, 1875, "Gaz consommé (L)..", "TB_GazConsomme", nullptr, true},
        {"Label49_TpsArc", 2280, 1875, "Temps d'arc (s)....", "TB_TpsArc", nullptr, true},
    };
    for (const Ligne &l : lignes) {
        t.push_back(
            etiquette(l.etiquette, 5040, l.haut, l.largeur, 285, kEtiquette, nom(l.legende)).dans("Frm_ParamSpecif"));
        Ctl boite = texte(l.boite, 6960, l.haut, 1095, 345, kResultat, l.infobulle ? nom(l.infobulle) : QString());
        // Both branches give the same local Ctl after setting its frame; the resultat branch also
        // sets verrouille.
        t.push_back(l.resultat ? boite.dans("Frm_ParamSpecif").verrou() : boite.dans("Frm_ParamSpecif"));
    }
    // Placed at 7560 by 2930, like Cmd_ParamStand in its own frame. The two frames share one
    // rectangle, so the two arrows coincide on screen.
    t.push_back(bouton("Cmd_ParamSpecif", 7560, 2930, 495, 255, QStringLiteral("<-"),
                       QStringLiteral("Cliquez ici pour afficher les Paramètres Standards"))
                    .dans("Frm_ParamSpecif"));
}

// Parameter block. Frm_ParamStand and Frm_ParamSpecif share one rectangle, 5400 by 7200 with size
// 8175 by 3255, and the specific one starts hidden. The Energie and Section frames sit to their
// right, and the block's own controls get B::Parametres from the debut loop.
void parametres(std::vector<ControleConception> &t)
{
    const std::size_t debut = t.size();
    // clang-format off
    t.insert(t.end(), {
        forme("Shape10", 5280, 7080, 9855, 3495, 0x8080FF, B::Parametres),
        image(nom("Image2"), 13800, 8640, 525, 480),
        etiquette("Label16", 14520, 8760, 390, 240, style(Police::SansSerif, 8.25, StyleControle::Transparent, Alignement::Gauche, 0x404080),
                  QStringLiteral("Dornel")).tailleAuto(),
        cadre("Frm_ParamStand", 5400, 7200, 8175, 3255, kCadreParametre, QStringLiteral("Paramètres Standards"))
            .infobulle(QStringLiteral("Clic ici pour afficher les Paramètres Spécifiques")),
        cadre("Frm_ParamSpecif", 5400, 7200, 8175, 3255, kCadreParametre, QStringLiteral("Paramètres Spécifiques"))
            .infobulle(QStringLiteral("Clic ici pour afficher les Paramètres Standards")).cache(),
        cadre("Frame3", 13680, 7200, 1335, 1335, kCadreParametre, QStringLiteral("Energie")),
        cadre("Frame4", 13680, 9120, 1335, 1335, kCadreParametre, QStringLiteral("Section")),
    });
    // clang-format on
    for (std::size_t k = debut; k < t.size(); ++k)
        t[k].bloc = B::Parametres;
    // The two frames' contents follow the block, then come the locked energy and section boxes
    // with their unit captions.
    parametresStandards(t);
    parametresSpecifiques(t);
    // clang-format off
    t.insert(t.end(), {
        texte("TB_Energie", 120, 360, 1095, 600, kResultatGrand,
              QStringLiteral("kJ/cm=(U x I) x 60 / Vitesse de soudage (cm/min) / 1000")).dans("Frame3").verrou(),
        etiquette("Label33", 240, 960, 855, 375, kEtiquetteCentree, QStringLiteral("kJ/cm")).dans("Frame3"),
        texte("TB_Section", 120, 360, 1095, 600, kResultatGrand,
              QStringLiteral("Section=(Vitesse Fil (m/min) / Vitesse Soudage (cm/min)) x 100 x Pi x R²")).dans("Frame4").verrou(),
        etiquette("Label34", 240, 960, 855, 375, kEtiquetteCentree, QStringLiteral("mm²")).dans("Frame4"),
    });
    // clang-format on
}

// Each block appends to the same vector, so the order of these calls is the order that controles
// hands out.
std::vector<ControleConception> construire()
{
    std::vector<ControleConception> t;
    entete(t);
    machine(t);
    materiel(t);
    cordon(t);
    photos(t);
    parametres(t);
    return t;
}

// Built on the first call as a function-local static and never rebuilt, so the reference and any
// pointer into the table stay valid for the rest of the run.
const std::vector<ControleConception> &table()
{
    static const std::vector<ControleConception> t = construire();
    return t;
}

} // namespace

namespace ConceptionForm1 {

// A view over the static table, in build order.
std::span<const ControleConception> controles()
{
    return table();
}

// Linear search on the exact name, such as "ComboMAG(17)" or "TB_Resistivite". Gives the first
// match, or null when no control has that name.
const ControleConception *controle(const QString &n)
{
    for (const ControleConception &c : table()) {
        if (c.nom == n)
            return &c;
    }
    return nullptr;
}

} // namespace ConceptionForm1
