#include "BlocsPage.h"

#include "DessinPage.h"
#include "EntreePage.h"
#include "TableParametresPage.h"

#include "pdf/Plumet.h"
#include "sheetmodel/NomsChamps.h"

// The ruled skeleton of the page below the heading and the left half of the parameter table.
// Later elements cover earlier ones where they overlap.

namespace {

using namespace DessinPage;
using T = Trait;

constexpr Police Normal10{10}, Normal12{12}, Italique12{12, 1};
constexpr Plume Fine{Couleur::Noir, 0.5};
constexpr Plume Epaisse{Couleur::Noir, 2};

// clang-format off
constexpr Trait kReglesBlocs[] = {
    // general information
    {T::V, 100, 152.5, 105}, {T::V, 457.5, 205, 52.5}, {T::V, 535, 205, 52.5}, {T::V, 297.5, 152.5, 87.5},
    {T::V, 387.5, 152.5, 87.5},
    // torch
    {T::V, 100, 275, 52.5}, {T::V, 198.5, 275, 52.5}, {T::V, 297.5, 275, 52.5}, {T::V, 393, 275, 52.5},
    {T::V, 488.5, 275, 52.5},
    // parts and joint
    {T::V, 70, 345, 35}, {T::V, 108, 345, 35}, {T::V, 160, 345, 35}, {T::V, 297.5, 345, 35}, {T::V, 396.5, 362.5, 17.5},
    // parameter table
    {T::V, 40, 502.5, 262.5}, {T::V, 227.5, 502.5, 262.5}, {T::V, 327.5, 502.5, 262.5}, {T::V, 515, 502.5, 262.5},
};
// clang-format on

// The title bands in the sheet colour, then the grey band behind the bead designation.
constexpr Rectangle kBandesTitres[] = {
    {11, 135, 573, 17.5}, {11, 257.5, 573, 17.5}, {11, 327.5, 573, 17.5},
    {11, 380, 573, 17.5}, {11, 502.5, 573, 17.5}, {11, 765, 573, 17.5},
};
constexpr Rectangle kBandeDesignation{100.5, 240, 356, 17.5};

// clang-format off
constexpr Trait kCadreEpais[] = {
    {T::V, 11, 135, 630},  {T::H, 10, 135, 575},   {T::V, 584, 135, 630},   {T::H, 10, 257.5, 575},
    {T::H, 10, 327.5, 575}, {T::H, 10, 380, 575},  {T::H, 10, 502.5, 575},  {T::V, 297.5, 327.5, 52.5},
    {T::V, 297.5, 380, 122.5}, {T::V, 297.5, 502.5, 262.5}, {T::H, 10, 765, 575}, {T::H, 10, 835, 575},
    {T::V, 11, 765, 70},   {T::V, 584, 765, 70},
};
// clang-format on

// The thin grid: the rows of the blocks, then the columns of the validation block.
// clang-format off
constexpr Trait kGrille[] = {
    {T::H, 10, 152.5, 574}, {T::H, 10, 170, 574}, {T::H, 10, 187.5, 574}, {T::H, 10, 205, 574}, {T::H, 10, 222.5, 574},
    {T::H, 10, 240, 525},
    {T::H, 10, 257.5, 574}, {T::H, 10, 275, 574},
    {T::H, 10, 292.5, 287.5},
    {T::H, 10, 345, 574}, {T::H, 10, 362.5, 574}, {T::H, 10, 397.5, 574},
    {T::H, 10, 520, 574}, {T::H, 10, 537.5, 574}, {T::H, 10, 555, 574}, {T::H, 10, 572.5, 574}, {T::H, 10, 590, 574},
    {T::H, 10, 607.5, 574}, {T::H, 10, 625, 574}, {T::H, 10, 642.5, 574}, {T::H, 10, 660, 574}, {T::H, 10, 677.5, 574},
    {T::H, 10, 695, 574}, {T::H, 10, 712.5, 574}, {T::H, 10, 730, 574}, {T::H, 10, 747.5, 574}, {T::H, 10, 765, 574},
    {T::H, 10, 782.5, 574}, {T::H, 10, 800, 574},
    {T::V, 201.3, 765, 70}, {T::V, 392.6, 765, 70},
    {T::V, 90, 800, 35}, {T::V, 281.3, 800, 35}, {T::V, 472.6, 800, 35},
};
// clang-format on

constexpr Texte kTitres[] = {
    {u"Informations générales", 15, 148, Italique12},
    {u"Configuration torche", 15, 270.5, Italique12},
    {u"Configuration pièces", 15, 340.5, Italique12},
    {u"Type de joint", 302.5, 340.5, Italique12},
    {u"Photo assemblage", 15, 393, Italique12},
    {u"Photo coupe macro", 302.5, 393, Italique12},
    // One text: its "Valeur" heads the left value column.
    {u"Paramètres générateur et robot                  Valeur", 15, 515.5, Italique12},
    {u"Valeur", 530, 515.5, Italique12},
};

// Rows 1 to 14 of the table: label, the generator brand's abbreviation, value and unit. The field
// of each row is the registry's.
struct LignePage
{
    QStringView libelle;
    QStringView unite;   // after the value
    int champUnite = -1; // a unit field, after one blank; -1: none
};

constexpr LignePage kLignesGauche[] = {
    {u"Vitesse du fil", u" m/min"},
    {u"Intensité (Relevée)", u" A"},
    {u"Correction d'arc", u" ", ChampMAG::UniteCorrectionArc},
    {u"Tension (Relevée)", u" V"},
    {u"Vitesse de la Torche", u" ", ChampMAG::UniteVitesseSoudage},
    {u"Self", u""},
    {u"Burnback", u" s"},
    {u"Pré-Gaz", u" s"},
    {u"Post-Gaz", u" s"},
    {u"Intensité ARC ON", u" ", ChampMAG::UniteArcOn},
    {u"Temps ARC ON", u" s"},
    {u"Rampe ARC ON", u" s"},
    {u"Intensité ARC OFF", u" ", ChampMAG::UniteArcOff},
    {u"Temps ARC OFF", u" s"},
};
constexpr int LigneCorrectionArc = 3;
// With an arc correction in amperes the label is shorter and carries no abbreviation.
const QString CorrectionEnAmperes = QStringLiteral("A");
const QString LibelleCorrectionEnAmperes = QStringLiteral("Correction");

constexpr double XNumeroUnChiffre = 21;
constexpr double XNumeroDeuxChiffres = 17;
constexpr double XNumeroDroite = 306.5;
constexpr double XLibelle = 45;
constexpr double XValeur = 235;
constexpr double DroiteValeur = 297.5;

void numerosDeLignes(Plumet &p)
{
    for (int n = 1; n <= TablePage::NombreLignes; ++n) {
        const double y = TablePage::yLigne(n);
        ecrire(p, QString::number(n), n < 10 ? XNumeroUnChiffre : XNumeroDeuxChiffres, y, Normal12);
        ecrire(p, QString::number(TablePage::NombreLignes + n), XNumeroDroite, y, Normal12);
    }
}

void lignesGauche(Plumet &p, const FicheParametres &f)
{
    const QString &marque = f.comboMAG[ChampMAG::MarqueGenerateur];
    for (int n = 1; n <= TablePage::NombreLignes; ++n) {
        const LignePage &l = kLignesGauche[n - 1];
        QString libelle = l.libelle.toString() + TablePage::abreviation(marque, n);
        if (n == LigneCorrectionArc && f.comboMAG[ChampMAG::UniteCorrectionArc] == CorrectionEnAmperes)
            libelle = LibelleCorrectionEnAmperes;
        ecrire(p, libelle, XLibelle, TablePage::yLigne(n), Normal10);
    }
    if (!numerotee(f))
        return;
    for (int n = 1; n <= TablePage::NombreLignes; ++n) {
        const LignePage &l = kLignesGauche[n - 1];
        const QString &valeur = f.comboMAG[std::size_t(TablePage::champ(n))];
        if (valeur.isEmpty())
            continue;
        const QString unite = l.champUnite < 0 ? QString() : f.comboMAG[std::size_t(l.champUnite)];
        ecrireDans(p, valeur + l.unite.toString() + unite, XValeur, TablePage::yLigne(n), DroiteValeur, Normal10);
    }
}

} // namespace

void BlocsPage::cadres(Plumet &p, const EntreePage &entree)
{
    tracer(p, Fine, kReglesBlocs);
    // The bands take the sheet's colour; a colour that is none of the six sheet colours gives yellow.
    const long bande = CouleurFiche::valeur(CouleurFiche::mot(entree.couleurTitre));
    remplir(p, {bande, 0.5, 1}, kBandesTitres);
    remplir(p, {Couleur::GrisClair, 0.5, 1}, {&kBandeDesignation, 1});
    tracer(p, Epaisse, kCadreEpais);
    tracer(p, Fine, kGrille);
    ecrire(p, kTitres);
    numerosDeLignes(p);
    lignesGauche(p, entree.fiche);
}
