/*
 * Draws the lower part of the page: the torch band with its direction, slope, angles and
 * wire-impact offsets, the joint type and orientation, and the validation block of names, dates
 * and signatures. jointEtValidation() writes the labels and values of each block in turn. It
 * places each angle picture right after that angle's value, so the picture is drawn over it. The
 * helpers here (sens, impacts and the writer's name and date in validation) print nothing for a
 * sheet that numerotee() rejects. The verifier and approver names are printed in every case.
 */
#include "BlocsPage.h"

#include "DessinPage.h"
#include "EntreePage.h"

#include "pdf/Plumet.h"
#include "sheetmodel/NomsChamps.h"

// The torch band (torch, direction, slope, angles, wire impact), the joint block and the
// validation block at the foot of the page.

namespace {

using namespace DessinPage;

// The second number of a Police is its style, the one used for the validation headings here.
constexpr Police Normal8{8}, Normal10{10}, Italique12{12, 1};

constexpr Texte kLibellesTorche[] = {
    {u"Torche", 15, 288, Normal10},
    {u"Position de soudage", 202, 288, Normal10},
    {u"Sens de Soudage", 105, 288, Normal10},
};
// The torch and slope values stand on baseline 314, under their labels at 288.
constexpr Valeur kTorche[] = {
    {champMAG(ChampMAG::Torche), 15, 314, 100},
    {champMAG(ChampMAG::Pente), 202, 314, 297.5},
};
// The welding direction in words; nothing when no direction is set.
constexpr QPointF PlaceSens{105, 314};
// The texts are indexed by position in f.optionSens, so that array must hold at most three
// entries, in this order.
constexpr QStringView kSens[] = {u"Tiré", u"Poussé", u"Neutre"};

constexpr Texte kLibellesAngles[] = {
    {u"Angle d'Avance", 307.5, 270.5, Normal10},
    {u"Angle de Soudage", 398, 270.5, Normal10},
    {u"Impact du Fil", 500.5, 270.5, Normal10},
};
constexpr Valeur kTypeJoint[] = {{champMAG(ChampMAG::TypeJoint), 302.5, 358, 584}};
constexpr Texte kLibelleOrientation{u"Orientation du Joint", 302.5, 375.5, Normal10};
constexpr Valeur kOrientation[] = {{champMAG(ChampMAG::OrientationJoint), 400.5, 375.5, 584}};
// For both angles, the fifth member, left empty in the other Valeur lists, holds a degree sign.
constexpr Valeur kAngleAvance[] = {{champMAG(ChampMAG::AngleAvance), 370, 307, 393, u"°"}};
constexpr Valeur kAngleSoudage[] = {{champMAG(ChampMAG::AngleSoudage), 464, 307, 488.5, u"°"}};
// The wire-impact offsets, each named only beside its value.
constexpr Valeur kImpacts[] = {
    {champMAG(ChampMAG::ImpactFil1), 559.5, 288, 584},
    {champMAG(ChampMAG::ImpactFil2), 559.5, 305.5, 584},
};
// Kept parallel to kImpacts: entry i names value i.
constexpr Texte kNomsImpacts[] = {{u"I1 =", 540, 288, Normal10}, {u"I2 =", 540, 305.5, Normal10}};

constexpr Texte kValidation[] = {
    {u"Rédacteur", 73, 778.5, Italique12},
    {u"Vérificateur", 265, 778.5, Italique12},
    {u"Approbateur", 453, 778.5, Italique12},
};
// A name: where it starts and the rule on its right.
struct PlaceNom
{
    // The left edge of the name, and the right limit that ecrireDans keeps it within.
    double x;
    double droite;
};
// All three names share this baseline, under the italic headings at 778.5.
constexpr double YNoms = 795;
constexpr PlaceNom PlaceRedacteur{15, 201.3};
constexpr PlaceNom PlaceVerificateur{205, 392.6};
constexpr PlaceNom PlaceApprobateur{398, 584};
// clang-format off
constexpr Texte kDatesEtSignatures[] = {
    {u"Date :", 15, 809.5, Normal8},        {u"Date :", 205, 809.5, Normal8},
    {u"Date :", 398, 809.5, Normal8},       {u"Signature :", 93, 809.5, Normal8},
    {u"Signature :", 284.3, 809.5, Normal8}, {u"Signature :", 475.6, 809.5, Normal8},
};
// clang-format on
constexpr QPointF PlaceDate{25, 827.5};

// When several directions are set, the last one set wins, because each match overwrites texte.
void sens(Plumet &p, const FicheParametres &f)
{
    if (!numerotee(f))
        return;
    QString texte;
    for (std::size_t i = 0; i < f.optionSens.size(); ++i) {
        if (f.optionSens[i])
            texte = kSens[i].toString();
    }
    if (!texte.isEmpty())
        ecrire(p, texte, PlaceSens.x(), PlaceSens.y(), Normal10);
}

// The values themselves are written by jointEtValidation. This helper adds the "I1 =" or "I2 ="
// prefix only for an offset that holds text, so an empty offset leaves no bare label.
void impacts(Plumet &p, const FicheParametres &f)
{
    if (!numerotee(f))
        return;
    for (std::size_t i = 0; i < std::size(kImpacts); ++i) {
        if (!texteChamp(f, kImpacts[i].champ).isEmpty())
            ecrire(p, {&kNomsImpacts[i], 1});
    }
}

// An empty name draws nothing, so an absent verifier or approver leaves the rule blank.
void ecrireNom(Plumet &p, const QString &nom, PlaceNom place)
{
    if (!nom.isEmpty())
        ecrireDans(p, nom, place.x, YNoms, place.droite, Normal10);
}

// The writer column names whoever last modified the sheet, or its author; the date of printing
// stands under it whenever the sheet has an author.
void validation(Plumet &p, const EntreePage &e)
{
    const FicheParametres &f = e.fiche;
    ecrire(p, kValidation);
    const QString &modificateur = f.combo[ChampEntete::Modificateur];
    const QString &auteur = f.combo[ChampEntete::Auteur];
    // A modifier made only of blanks counts as none, so the author is shown instead. Both come
    // from the heading's fields.
    if (numerotee(f))
        ecrireNom(p, modificateur.trimmed().isEmpty() ? auteur : modificateur, PlaceRedacteur);
    // These two are optional and are printed whether or not the sheet is numbered; an unset one
    // becomes an empty string and draws nothing.
    ecrireNom(p, f.verificateur.value_or(QString()), PlaceVerificateur);
    ecrireNom(p, f.approbateur.value_or(QString()), PlaceApprobateur);
    ecrire(p, kDatesEtSignatures);
    // The date printed is e.date, the page's date, formatted with a two-digit day and month and a
    // four-digit year. It appears only when the author holds more than blanks.
    if (numerotee(f) && !auteur.trimmed().isEmpty())
        ecrire(p, e.date.toString(QStringLiteral("dd/MM/yyyy")), PlaceDate.x(), PlaceDate.y(), Normal10);
}

} // namespace

// The order matters: each picture goes after its own value, and the names come last.
void BlocsPage::jointEtValidation(Plumet &p, const EntreePage &entree, const JpegsPage &jpegs)
{
    const FicheParametres &f = entree.fiche;
    ecrire(p, kLibellesTorche);
    ecrire(p, f, kTorche);
    sens(p, f);
    ecrire(p, kLibellesAngles);
    ecrire(p, f, kTypeJoint);
    ecrire(p, {&kLibelleOrientation, 1});
    ecrire(p, f, kOrientation);
    ecrire(p, f, kAngleAvance);
    placerImage(p, jpegs, ImagePage::Avance, entree);
    ecrire(p, f, kAngleSoudage);
    placerImage(p, jpegs, ImagePage::Joint, entree);
    ecrire(p, f, kImpacts);
    placerImage(p, jpegs, ImagePage::Impact, entree);
    impacts(p, f);
    validation(p, entree);
}
