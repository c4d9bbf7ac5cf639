/*
 * Builds, once per run, the description of every sheet field. construire() writes the rows through
 * the fluent Champ writer, Combo 0 to 10 first and then ComboMAG 0 to 60 in index order, and
 * table() keeps the result in a function-local static. combo() and comboMAG() index that vector
 * directly, comboMAG adding NombreCombo, so a row put out of order would shift every later field.
 * Numeric pick lists are kept not as texts but as PlageListe ranges of whole numbers in units of
 * 10^-decimales, which PlageListe::elements() writes out and memoizes on the main thread.
 */
#include "TableChampsFiche.h"

#include "platform/TravailFond.h"

#include <map>
#include <tuple>
#include <vector>

namespace {

// Writes one range value. valeur counts units of 10^-decimales, so 123 with one decimal is "12.3"
// and 5 with two is "0.05"; the separator is always '.', whatever the locale.
QString texteNombre(int valeur, const PlageListe &p)
{
    // A zero in a SansDecimales range is plain "0", not "0.0", and skips the width padding; the
    // time ranges list "0", "0.1", … this way.
    if (valeur == 0 && p.zero == PlageListe::Zero::SansDecimales)
        return QStringLiteral("0");
    // unite = 10^decimales, for example 100 for the Burnback range's two decimals.
    int unite = 1;
    for (int d = 0; d < p.decimales; ++d)
        unite *= 10;
    // Splitting the absolute value keeps the sign when the whole part is 0: -5 with one decimal
    // gives "-" + "0" + ".5", where -5 / 10 alone would lose it.
    const int absolu = valeur < 0 ? -valeur : valeur;
    QString texte = valeur < 0 ? QStringLiteral("-") : QString();
    // The whole part is padded with zeros to largeur (0 means no padding), so day 5 in the jours
    // range reads "05"; a longer number is not cut.
    texte += QString::number(absolu / unite).rightJustified(p.largeur, QLatin1Char('0'));
    if (p.decimales == 0)
        return texte;
    // The fraction is padded to the number of decimals, so 105 with two decimals gives fraction
    // "05" and the text "1.05", not "1.5".
    QString fraction = QString::number(absolu % unite).rightJustified(p.decimales, QLatin1Char('0'));
    // The short form drops trailing zeros. 15 gives "1.5"; 10 leaves an empty fraction, and the
    // check below then writes "1" with no point.
    if (p.formeCourte) {
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    }
    if (!fraction.isEmpty())
        texte += QLatin1Char('.') + fraction;
    return texte;
}

// A fluent writer for the rows below, so that each row reads like the field table it copies.
class Champ
{
public:
    // Starts a row with the array, the index, the design label's name and its French and English
    // texts; every other member keeps ChampFiche's defaults until a setter below changes it.
    Champ(TableauChamp tableau, int index, const char *libelle, const QString &fr, const QString &en)
    {
        m_c.tableau = tableau;
        m_c.index = index;
        m_c.libelle = QString::fromUtf8(libelle);
        m_c.libelleFr = fr;
        m_c.libelleEn = en;
    }
    // clang-format off
    Champ &tag(const char *t) { m_c.tag = QString::fromUtf8(t); return *this; }
    Champ &saisie(Saisie s) { m_c.saisie = s; return *this; }
    // Sets the fixed items without changing the list's kind; a later call to fichier() would
    // replace them with its seeds.
    Champ &fixe(const QStringList &elements) { m_c.liste.elements = elements; return *this; }
    // elementsConception() adds the range texts to the fixed items rather than putting them in
    // their place.
    Champ &plage(const PlageListe &p) { m_c.liste.plage = p; return *this; }
    // clang-format on
    Champ &fichier(const char *nom, const QStringList &graines = {})
    {
        // The seeds become the row's items, replacing any set before, and the list is marked
        // sorted, so elementsConception() returns seeds and range texts in text order.
        m_c.liste.sorte = ListeChamp::Sorte::Fichier;
        m_c.liste.fichier = QString::fromUtf8(nom);
        m_c.liste.elements = graines;
        m_c.liste.triee = true;
        return *this;
    }
    Champ &fichierMarque(const char *prefixe, int champMarque)
    {
        // Stores a file-name prefix and the index of the brand field the list goes with: TypeRobot
        // with MarqueRobot (0), Synergie with the generator brand (2).
        m_c.liste.sorte = ListeChamp::Sorte::FichierMarque;
        m_c.liste.fichier = QString::fromUtf8(prefixe);
        m_c.liste.champMarque = champMarque;
        m_c.liste.triee = true;
        return *this;
    }
    // clang-format off
    Champ &regle() { m_c.liste.sorte = ListeChamp::Sorte::Regle; return *this; }
    Champ &triee() { m_c.liste.triee = true; return *this; }
    Champ &parDemarrage() { m_c.liste.parDemarrage = true; return *this; }
    // clang-format on
    Champ &unite(const QString &u, int champUnite = -1)
    {
        // When champUnite is not -1 it names the field that holds the unit, and u is left empty,
        // as for CorrectionArc with its unit box 26.
        m_c.unite = u;
        m_c.champUnite = champUnite;
        return *this;
    }
    // Locked at the end of start-up, and so in the window design too.
    Champ &verrou()
    {
        m_c.verrouille = m_c.verrouilleConception = true;
        return *this;
    }
    // Locked in the window design only: start-up selects an item, which unlocks it.
    // clang-format off
    Champ &verrouConception() { m_c.verrouilleConception = true; return *this; }
    // The text the field shows at the start, such as "jj" for the day boxes or "%" for the
    // arc-correction unit.
    Champ &depart(const QString &texte) { m_c.texteDepart = texte; return *this; }
    // Hands the finished row over as a ChampFiche copy, so the braced list in construire() can be
    // made of Champ expressions.
    operator ChampFiche() const { return m_c; }
    // clang-format on

private:
    ChampFiche m_c;
};

// The index given must equal the row's place in the table, because combo() and comboMAG() look
// rows up by position.
Champ combo(int i, const char *libelle, const QString &fr, const QString &en)
{
    return Champ(TableauChamp::Combo, i, libelle, fr, en);
}

Champ mag(int i, const char *libelle, const QString &fr, const QString &en)
{
    return Champ(TableauChamp::ComboMAG, i, libelle, fr, en);
}

// A range of whole numbers from debut to fin by pas, padded to largeur digits: entiers(35, 145, 5)
// gives "35", "40", … "145".
PlageListe entiers(int debut, int fin, int pas = 1, int largeur = 0)
{
    PlageListe p;
    p.debut = debut;
    p.fin = fin;
    p.pas = pas;
    p.largeur = largeur;
    return p;
}

// The same bounds read in units of 10^-decimales: decimaux(10, 400, 1) gives "1.0" to "40.0" by
// 0.1.
PlageListe decimaux(int debut, int fin, int decimales, PlageListe::Zero zero = PlageListe::Zero::CommeLesAutres)
{
    PlageListe p = entiers(debut, fin);
    p.decimales = decimales;
    p.zero = zero;
    return p;
}

// One decimal in short form: courts(0, 20) gives "0", "0.1", … "0.9", "1", "1.1", … "2".
PlageListe courts(int debut, int fin)
{
    PlageListe p = decimaux(debut, fin, 1);
    p.formeCourte = true;
    return p;
}

// The items run from the steepest rising slope down to horizontal, then falling from 5° to 90°, so
// steep rising comes first, level in the middle and steep falling last.
QStringList pentes()
{
    QStringList l;
    for (int a = 90; a >= 45; a -= 5)
        l << QStringLiteral("Montante %1°").arg(a);
    for (int a = 30; a >= 5; a -= 5)
        l << QStringLiteral("Montante %1°").arg(a);
    l << QStringLiteral("Horizontale");
    for (int a = 5; a <= 90; a += 5)
        l << QStringLiteral("Descendante %1°").arg(a);
    return l;
}

// clang-format off
const QStringList kMarquesGenerateur = {
    QStringLiteral("ABB"), QStringLiteral("CLOOS"), QStringLiteral("COMMERCY"), QStringLiteral("ESAB"),
    QStringLiteral("FRONIUS"), QStringLiteral("LINCOLN"), QStringLiteral("PANASONIC"), QStringLiteral("SAF"),
    QStringLiteral("SELCO"), QStringLiteral("SKS")};
// clang-format on

const QString kDateCreationFr = QStringLiteral("Date de création.. :");
// Label texts shared by several rows (the three date boxes, the two name boxes, the specific
// parameters), each in French and in English.
const QString kDateCreationEn = QStringLiteral("Creation Date...... :");
const QString kDateModifFr = QStringLiteral("Date de modif...... :");
const QString kDateModifEn = QStringLiteral("Modified Date...... :");
const QString kNomFr = QStringLiteral("Nom..................... :");
const QString kNomEn = QStringLiteral("Name................... :");
const QString kSpecifFr = QStringLiteral("Paramètres Spécifiques");
const QString kSpecifEn = QStringLiteral("Specifics Parameters");

// The braced list holds Combo 0 to 10 and ComboMAG 0 to 41; the specific parameters and fields 54
// to 60 are appended after it in index order, so the table stays ordered by index.
std::vector<ChampFiche> construire()
{
    using S = Saisie;
    // Day and month boxes pad to two digits ("01"); years and currents have no padding; the times
    // go from "0" to "5.0" by 0.1.
    const PlageListe jours = entiers(1, 31, 1, 2);
    const PlageListe mois = entiers(1, 12, 1, 2);
    const PlageListe annees = entiers(2008, 2040);
    const PlageListe temps = decimaux(0, 50, 1, PlageListe::Zero::SansDecimales);
    const PlageListe courant = entiers(1, 999);

    // clang-format off
    std::vector<ChampFiche> t = {
        combo(0, "Lbl_DateCréation", kDateCreationFr, kDateCreationEn).saisie(S::Date).plage(jours).depart(QStringLiteral("jj")),
        combo(1, "Lbl_DateCréation", kDateCreationFr, kDateCreationEn).saisie(S::Date).plage(mois).depart(QStringLiteral("mm")),
        combo(2, "Lbl_DateCréation", kDateCreationFr, kDateCreationEn).saisie(S::Date).plage(annees).depart(QStringLiteral("aaaa")),
        combo(3, "Label1_Nom", kNomFr, kNomEn).tag("A15").fichier("Nom"),
        combo(4, "Label2_DateModif", kDateModifFr, kDateModifEn).saisie(S::Date).plage(jours).depart(QStringLiteral("jj")),
        combo(5, "Label2_DateModif", kDateModifFr, kDateModifEn).saisie(S::Date).plage(mois).depart(QStringLiteral("mm")),
        combo(6, "Label2_DateModif", kDateModifFr, kDateModifEn).saisie(S::Date).plage(annees).depart(QStringLiteral("aaaa")),
        combo(7, "Label3_Nom", kNomFr, kNomEn).tag("A15").fichier("Nom"),
        combo(8, "Label4_Usine", QStringLiteral("Usine................... :"), QStringLiteral("Factory................ :")).tag("*15").fichier("Usine"),
        combo(9, "Label7_Machine", QStringLiteral("Machine : "), QStringLiteral("Machine : ")).tag("*10").fichier("Machine"),
        combo(10, "Label8_ProduitFab", QStringLiteral("Produit fabriqué : "), QStringLiteral("Manufact. Product : ")).tag("*25").fichier("Produit"),

        mag(0, "Label9_Robot", QStringLiteral("Robot"), QStringLiteral("Robot........")).tag("*15")
            .fixe({QStringLiteral("ABB"), QStringLiteral("CLOOS"), QStringLiteral("COMAU"), QStringLiteral("FANUC"),
                   QStringLiteral("KUKA"), QStringLiteral("KAWASAKI"), QStringLiteral("MOTOMAN"), QStringLiteral("PANASONIC"),
                   QStringLiteral("SAFMATIC"), QStringLiteral("STAUBLI"), QStringLiteral("YASKAWA"), QStringLiteral("IGM"),
                   QStringLiteral("NACHI")}),
        mag(1, "Label9_Robot", QStringLiteral("Robot"), QStringLiteral("Robot........")).tag("*15").fichierMarque("Robot", 0),
        mag(2, "Label10_Generateur", QStringLiteral("Générateur"), QStringLiteral("Source........")).tag("*15").fixe(kMarquesGenerateur),
        mag(3, "Label10_Generateur", QStringLiteral("Générateur"), QStringLiteral("Source........")).tag("*20").fichierMarque("Generateur", 2),
        mag(4, "Label11_Devidoir", QStringLiteral("Dévidoir"), QStringLiteral("Feeder........")).tag("*15").fixe(kMarquesGenerateur),
        mag(5, "Label11_Devidoir", QStringLiteral("Dévidoir"), QStringLiteral("Feeder........")).tag("*20").fichierMarque("Devidoir", 4),
        mag(6, "Label12_Synergie", QStringLiteral("Synergie"), QStringLiteral("Synergy........")).tag("*20").fichierMarque("Synergie", 2),
        mag(7, "Label13_Torche", QStringLiteral("Torche"), QStringLiteral("Gun.........")).tag("*17")
            .fixe({QStringLiteral("BINZEL"), QStringLiteral("DINSE"), QStringLiteral("ESAB"), QStringLiteral("FRONIUS"),
                   QStringLiteral("SELCO"), QStringLiteral("SAF"), QStringLiteral("SKS"), QStringLiteral("TOKINARC")}),
        mag(8, "Label14_TypeGaz", QStringLiteral("Type de gaz"), QStringLiteral("Gas type.....")).tag("*25")
            .fichier("GAZ", {QStringLiteral("C1 100% CO2"), QStringLiteral("I1 100% Argon"), QStringLiteral("I2 100% He"),
                             QStringLiteral("I3 15% Argon 85% Hélium"), QStringLiteral("I3 25% Argon 75% Hélium"),
                             QStringLiteral("I3 50% Argon 50% Hélium"), QStringLiteral("I3 70% Argon 30% Hélium"),
                             QStringLiteral("M21 82% Argon 18% CO2"), QStringLiteral("M21 92% Argon 8% CO2")}),
        mag(9, "Label15_DebitGaz", QStringLiteral("Débit de gaz"), QStringLiteral("Gas flow.....")).tag("V4").saisie(S::ChoixSeul)
            .plage(entiers(10, 30)).unite(QStringLiteral("l/min")).verrou(),
        mag(10, "Label16_DiamFil", QStringLiteral("Diamètre Fil"), QStringLiteral("Diameter wire")).tag("V4").saisie(S::ChoixSeul)
            .fixe({QStringLiteral("0.6"), QStringLiteral("0.8"), QStringLiteral("0.9"), QStringLiteral("1.0"), QStringLiteral("1.2"),
                   QStringLiteral("1.4"), QStringLiteral("1.6"), QStringLiteral("1.8"), QStringLiteral("2.0"), QStringLiteral("2.4"),
                   QStringLiteral("4.0")})
            .unite(QStringLiteral("mm")).verrou(),
        mag(11, "Label17_Classification", QStringLiteral("Classification"), QStringLiteral("Classification")).tag("*25")
            .fichier("CLASSIFICATION", {QStringLiteral("AlMG 4,5 Mn"), QStringLiteral("AlSi 5"), QStringLiteral("CrNi 19 9"),
                                        QStringLiteral("CuAl 5 Ni 2"), QStringLiteral("CuAl 8"), QStringLiteral("CuSi 3"),
                                        QStringLiteral("G3 Si 1")}),
        mag(12, "Label22_StcikOut", QStringLiteral("Stick-out"), QStringLiteral("Stick-out....")).tag("N2")
            .plage(entiers(10, 99)).unite(QStringLiteral("mm")).verrou(),
        mag(13, "Label23_NumParam", QStringLiteral("N° Param"), QStringLiteral("Param No")).tag("N3").plage(entiers(0, 999)),
        mag(14, "Label24_DesignationCordon", QStringLiteral("Désignation"), QStringLiteral("Designation")).tag("*30").fichier("DESIGNATION"),
        mag(15, "Label25_Assemblage", QStringLiteral("Assemblage"), QStringLiteral("Assembly")).saisie(S::ChoixSeul)
            .fixe({QStringLiteral("PA Position à Plat"), QStringLiteral("PB Position à Plat Angle Interieur "),
                   QStringLiteral("PC Position Corniche "), QStringLiteral("PD Position Plafond Angle Interieur"),
                   QStringLiteral("PE Position Plafond bout à bout"), QStringLiteral("PF Position Montante"),
                   QStringLiteral("PG Position Descendante"), QStringLiteral("H-L045 Position Montante"),
                   QStringLiteral("J-L045 Position Descendante")})
            .verrou(),
        mag(16, "Label26_Mode", QStringLiteral("Mode"), QStringLiteral("Mode")).tag("*8")
            .fixe({QStringLiteral("LISSE"), QStringLiteral("PULSE"), QStringLiteral("CMT"), QStringLiteral("Pulvé Axial "),
                   QStringLiteral("Globulaire"), QStringLiteral("microMIG"), QStringLiteral("KF-Puls"), QStringLiteral("U-Puls"),
                   QStringLiteral("I-Puls")}),
        mag(17, "Label27_LgCordon", QStringLiteral("Lg Cordon"), QStringLiteral("Cord Lgth")).tag("N4")
            .plage(entiers(1, 9999)).parDemarrage().unite(QStringLiteral("mm")),
        mag(18, "Frame8", QStringLiteral("Angle d'avance"), QStringLiteral("Advance  Angle")).tag("N3").saisie(S::ChoixSeul)
            .plage(entiers(35, 145, 5)).unite(QStringLiteral("°")).verrou(),
        mag(19, "Frame8", QStringLiteral("Angle de soudage"), QStringLiteral("Welding  Angle")).tag("N3").saisie(S::ChoixSeul)
            .plage(entiers(20, 155, 5)).unite(QStringLiteral("°")).verrou(),
        mag(20, "Frame5", QStringLiteral("Epaissseur (mm)"), QStringLiteral("Thickness (mm)")).tag("V4")
            .fichier("EPAISSEUR", {QStringLiteral("1.0"), QStringLiteral("1.5"), QStringLiteral("10.0"), QStringLiteral("10.5"),
                                   QStringLiteral("11.0"), QStringLiteral("11.5"), QStringLiteral("2.0"), QStringLiteral("2.5"),
                                   QStringLiteral("3.0"), QStringLiteral("3.5"), QStringLiteral("4.0"), QStringLiteral("4.5"),
                                   QStringLiteral("5.0"), QStringLiteral("5.5"), QStringLiteral("6.0"), QStringLiteral("6.5"),
                                   QStringLiteral("7.0"), QStringLiteral("7.5"), QStringLiteral("8.0"), QStringLiteral("8.5"),
                                   QStringLiteral("9.0"), QStringLiteral("9.5")})
            .unite(QStringLiteral("mm")),
        // Its design items never show: loading the list file clears them first.
        mag(21, "Frame5", QStringLiteral("Epaissseur (mm)"), QStringLiteral("Thickness (mm)")).tag("V4").fichier("EPAISSEUR")
            .plage([] { PlageListe p = decimaux(10, 100, 1); p.pas = 5; return p; }()).unite(QStringLiteral("mm")),
        mag(22, "Frame6", QStringLiteral("Matière"), QStringLiteral("Material")).tag("*20").fichier("MATIERE"),
        mag(23, "Label30_VitesseFil", QStringLiteral("Vitesse de fil (m/min)"), QStringLiteral("Wire speed (m/min)...")).tag("V4")
            .plage(decimaux(10, 400, 1)).unite(QStringLiteral("m/min")),
        mag(24, "Label31_Intensite", QStringLiteral("Intensité (A).........."), QStringLiteral("Intensity (A)..........")).tag("N3")
            .plage(courant).unite(QStringLiteral("A")),
        mag(25, "Label32_CorrectionArc", QStringLiteral("Correction d'arc......"), QStringLiteral("Arc Lenght correction")).tag("R5")
            .regle().unite({}, 26),
        mag(26, "Label32_CorrectionArc", QStringLiteral("Correction d'arc......"), QStringLiteral("Arc Lenght correction"))
            .saisie(S::ChoixSeul).fixe({QStringLiteral("%"), QStringLiteral("V"), QStringLiteral("A")}).parDemarrage()
            .verrouConception().depart(QStringLiteral("%")),
        mag(27, "Label33_Tension", QStringLiteral("Tension (V)............"), QStringLiteral("Voltage (V)............")).tag("V4")
            .plage(decimaux(10, 400, 1)).unite(QStringLiteral("V")),
        mag(28, "Label34_VitesseCDO", QStringLiteral("Vitesse de la torche.."), QStringLiteral("Speed of TCP.........")).tag("V5")
            .regle().unite({}, 29),
        mag(29, "Label34_VitesseCDO", QStringLiteral("Vitesse de la torche.."), QStringLiteral("Speed of TCP........."))
            .saisie(S::ChoixSeul).fixe({QStringLiteral("mm/s"), QStringLiteral("cm/min"), QStringLiteral("m/min")})
            .verrouConception().depart(QStringLiteral("mm/s")),
        mag(30, "Label35_Self", QStringLiteral("Self..................."), QStringLiteral("Self...................")).tag("R4")
            .plage(decimaux(-50, 50, 1, PlageListe::Zero::SansDecimales)),
        mag(31, "Label36_Burnback", QStringLiteral("Burnback (s).........."), QStringLiteral("Burnback (s)..........")).tag("R5")
            .plage(decimaux(-100, 100, 2)).unite(QStringLiteral("s")),
        mag(32, "Label37_PreGaz", QStringLiteral("Pré-Gaz (s)..........."), QStringLiteral("Gas pre-flow (s)......")).tag("V3")
            .plage(temps).unite(QStringLiteral("s")).verrou(),
        mag(33, "Label38_PostGaz", QStringLiteral("Post-Gaz (s)......."), QStringLiteral("Gas post-flow (s)....")).tag("V3")
            .plage(temps).unite(QStringLiteral("s")).verrou(),
        mag(34, "Label39_IntensiteON", QStringLiteral("Intensité ARC ON"), QStringLiteral("Current ARC ON")).tag("N3")
            .plage(courant).unite({}, 35).verrou(),
        mag(35, "Label39_IntensiteON", QStringLiteral("Intensité ARC ON"), QStringLiteral("Current ARC ON")).saisie(S::ChoixSeul)
            .fixe({QStringLiteral("%"), QStringLiteral("A")}).verrouConception().depart(QStringLiteral("A")),
        mag(36, "Label40_TpsArcON", QStringLiteral("Temps ARC ON (s)"), QStringLiteral("Time ARC ON (s)")).tag("V3")
            .plage(temps).unite(QStringLiteral("s")).verrou(),
        mag(37, "Label41_RampeArcON", QStringLiteral("Rampe ARC ON (s)"), QStringLiteral("Slope ARC ON (s)")).tag("V3")
            .plage(temps).unite(QStringLiteral("s")).verrou(),
        mag(38, "Label42_IntensiteOFF", QStringLiteral("Intensité ARC OFF"), QStringLiteral("Current ARC OFF")).tag("N3")
            .plage(courant).unite({}, 39).verrou(),
        mag(39, "Label42_IntensiteOFF", QStringLiteral("Intensité ARC OFF"), QStringLiteral("Current ARC OFF")).saisie(S::ChoixSeul)
            .fixe({QStringLiteral("%"), QStringLiteral("A")}).verrouConception().depart(QStringLiteral("A")),
        mag(40, "Label43_TpsArcOFF", QStringLiteral("Temps ARC OFF (s)"), QStringLiteral("Time ARC OFF (s)")).tag("V3")
            .plage(temps).unite(QStringLiteral("s")).verrou(),
        mag(41, "Label44_RampeArcOFF", QStringLiteral("Rampe ARC OFF (s)"), QStringLiteral("Slope ARC OFF (s)")).tag("V3")
            .plage(temps).unite(QStringLiteral("s")).verrou(),
    };
    // clang-format on

    for (int k = 1; k <= 6; ++k) {
        // The files are AUTRE1 to AUTRE6 for the names and DATA1 to DATA6 for the values;
        // fichier() reads constData() while the arrays are alive and copies the text.
        const QByteArray autre = "AUTRE" + QByteArray::number(k);
        const QByteArray data = "DATA" + QByteArray::number(k);
        // 40 + 2k and 41 + 2k are the indexes nomParamSpecif(k) and valeurParamSpecif(k) give, 42
        // to 53 in turn, so each pair lands right after the one before.
        t.push_back(mag(40 + 2 * k, "Frm_ParamSpecif", kSpecifFr, kSpecifEn)
                        .tag("*20")
                        .fichier(autre.constData())
                        .depart(QStringLiteral("Autre")));
        t.push_back(mag(41 + 2 * k, "Frm_ParamSpecif", kSpecifFr, kSpecifEn).tag("*10").fichier(data.constData()));
    }

    // clang-format off
    t.push_back(mag(54, "Label28_PositJoint", QStringLiteral("Posit. Joint"), QStringLiteral("Posit. Joint")).tag("A1")
                    .saisie(S::LettresDHM).fixe(pentes()).verrou());
    // clang-format on
    t.push_back(mag(55, "Frame6", QStringLiteral("Matière"), QStringLiteral("Material")).tag("*20").fichier("MATIERE"));
    // clang-format off
    t.push_back(mag(56, "Label29_Type", QStringLiteral("Type "), QStringLiteral("Type")).tag("A1").saisie(S::Aucune).regle().verrou());
    t.push_back(mag(57, "Frame8", QStringLiteral("Impact du fil"), QStringLiteral("Impact  Wire")).tag("V3")
                    .plage(courts(0, 20)).triee().unite(QStringLiteral("mm")));
    // Without triee this range stays in numeric order, negatives first: "-2", "-1.9", … "0", …
    // "2". A text sort would put "-0.1" before "-2".
    t.push_back(mag(58, "Frame8", QStringLiteral("Impact du fil"), QStringLiteral("Impact  Wire")).tag("V3")
                    .plage(courts(-20, 20)).unite(QStringLiteral("mm")));
    t.push_back(mag(59, "Frame7", QStringLiteral("Norme utilisée"), QStringLiteral("Standard used")).tag("#30").fichier("NORMES"));
    t.push_back(mag(60, "Label1", QStringLiteral("Orientation Joint"), QStringLiteral("Orientation Joint")).tag("N0")
                    .saisie(S::Aucune).regle().unite(QStringLiteral("°")).verrou());
    // clang-format on
    return t;
}

// Built on the first call. The static is initialised once even if threads race, and the const
// vector never changes afterwards, so the references and spans handed out stay valid for the whole
// run.
const std::vector<ChampFiche> &table()
{
    static const std::vector<ChampFiche> t = construire();
    return t;
}

} // namespace

// Many fields share a range (times, currents, voltages): each range is written once for the run,
// and the boxes share its texts.
QStringList PlageListe::elements() const
{
    // The lists already written are kept without a lock.
    Q_ASSERT(TravailFond::surFilPrincipal());
    // Keyed by every member that changes the texts, so fields with the same range (PreGaz and
    // PostGaz both use temps) get the one cached list.
    static std::map<std::tuple<int, int, int, int, int, Zero, bool>, QStringList> dejaEcrites;
    const auto cle = std::make_tuple(debut, fin, pas, decimales, largeur, zero, formeCourte);
    if (const auto trouvee = dejaEcrites.find(cle); trouvee != dejaEcrites.end())
        return trouvee->second;
    QStringList l;
    // A zero step gives an empty list instead of looping forever. A positive step counts up to fin
    // and a negative one down to it; bounds in the wrong direction give no item.
    if (pas != 0) {
        for (int v = debut; pas > 0 ? v <= fin : v >= fin; v += pas)
            l << texteNombre(v, *this);
    }
    // An empty result is cached too, so each range is written out only once.
    dejaEcrites.emplace(cle, l);
    return l;
}

// The fixed or seed items come first, then the range texts, sorted case-insensitively as text when
// triee is set. For ComboMAG 21 the range therefore reads "1.0", "1.5", "10.0", "2.0", ….
QStringList ListeChamp::elementsConception() const
{
    QStringList l = elements;
    if (plage)
        l += plage->elements();
    if (triee)
        l.sort(Qt::CaseInsensitive);
    return l;
}

QString ChampFiche::nom() const
{
    // ComboMAG 18 is named "ComboMAG(18)".
    return TableChampsFiche::nomElement(
        tableau == TableauChamp::Combo ? QStringLiteral("Combo") : QStringLiteral("ComboMAG"), index);
}

namespace TableChampsFiche {

// The whole table in index order, Combo rows first.
std::span<const ChampFiche> champs()
{
    return table();
}

const ChampFiche &combo(int index)
{
    // The index is checked only in debug builds; out of range in a release build is undefined.
    Q_ASSERT(index >= 0 && index < NombreCombo);
    return table()[std::size_t(index)];
}

const ChampFiche &comboMAG(int index)
{
    Q_ASSERT(index >= 0 && index < NombreComboMAG);
    // comboMAG(0) is the row right after the last Combo row, at position NombreCombo.
    return table()[std::size_t(NombreCombo + index)];
}

QString nomElement(const QString &tableau, int index)
{
    // nomElement("Combo", 3) gives "Combo(3)".
    return tableau + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace TableChampsFiche
