#include "BlocsPage.h"

#include "DessinPage.h"
#include "EntreePage.h"

#include "pdf/Plumet.h"
#include "sheetmodel/DateFiche.h"
#include "sheetmodel/NomsChamps.h"

// The top of the page: the heading from y 10 to 80 and the identification rows from 80 to 134.

namespace {

using namespace DessinPage;
using T = Trait;

constexpr Police Normal7{7}, Normal8{8}, Normal10{10}, Normal12{12}, Gras10{10, 2}, Gras12{12, 2}, Gras15{15, 2},
    Gras16{16, 2}, Gras20{20, 2};

constexpr Plume Epaisse{Couleur::Noir, 2};
constexpr Plume Moyenne{Couleur::Noir, 1};
constexpr Plume Fine{Couleur::Noir, 0.5};

constexpr Trait kCadreEntete[] = {{T::V, 11, 10, 70}, {T::H, 10, 10, 575}, {T::V, 584, 10, 70}, {T::H, 10, 80, 575}};
// The logo stands left of x 120.
constexpr Trait kLignesEntete[] = {
    {T::V, 120, 10, 70}, {T::V, 475, 10, 70}, {T::H, 120, 45, 355}, {T::H, 120, 62.5, 464}, {T::V, 297.5, 45, 35}};

constexpr Texte kLibellesEntete[] = {
    {u"FICHE PARAMETRE SOUDURE MIG/MAG", 147, 32.5, Gras15},
    {u"Date création :", 125, 57.25, Normal10},
    {u"Date modif.   :", 302.5, 57.25, Normal10},
    {u"Nom :", 125, 74.25, Normal10},
    {u"Nom :", 302.5, 74.25, Normal10},
};
constexpr Valeur kUsine[] = {{champCombo(ChampEntete::Usine), 480, 74.25, 584, {}, Normal7}};
constexpr Texte kPhase[] = {
    {u"Phase:", 480, 40, Normal8},
    {u"Prototype", 540, 25, Normal8},
    {u"Démarrage", 540, 40, Normal8},
    {u"Vie Série", 540, 55, Normal8},
};

// A date of the heading, printed when all three parts have been entered.
struct DateEntete
{
    int jour; // the day's field; month and year follow it
    double x;
    double droite;
};
constexpr DateEntete kDateCreation{ChampEntete::JourCreation, 215, 297.5};
constexpr DateEntete kDateModif{ChampEntete::JourModif, 392.5, 475};
constexpr double YDates = 57.25;
constexpr Valeur kAuteur[] = {{champCombo(ChampEntete::Auteur), 153, 74.25, 297.5}};
constexpr Valeur kModificateur[] = {{champCombo(ChampEntete::Modificateur), 330.5, 74.25, 475}};

// The production phase: a box per option with a pointer from the label, a red cross when set.
constexpr Rectangle kCasesPhase[] = {{527, 17, 10, 10}, {527, 32, 10, 10}, {527, 47, 10, 10}};
constexpr double XCroix = 527.5;
constexpr double YCroix[] = {26, 41, 56};
constexpr QPointF OriginePointeurs{509, 37.5};
constexpr QPointF BoutsPointeurs[] = {{525, 22.5}, {525, 37.5}, {525, 52.5}};

constexpr Rectangle kBandeNorme{11, 80, 573, 19};
constexpr Trait kCadreIdentification[] = {
    {T::V, 11, 80, 70}, {T::H, 10, 99, 575}, {T::V, 584, 80, 70}, {T::H, 10, 80, 575}};
constexpr Trait kLignesIdentification[] = {
    {T::V, 297.5, 99, 35}, {T::V, 515, 99, 35}, {T::V, 535, 99, 35}, {T::H, 10, 116.5, 287.5}};

const QString LibelleNorme = QStringLiteral("Norme utilisée : ");
constexpr double YNorme = 96;
constexpr double XNorme = 15;

constexpr Texte kLibellesIdentification[] = {
    {u"Machine :", 15, 111.5, Normal10},
    {u"Produit  :", 15, 128.5, Normal10},
    {u"Position de soudage", 302.5, 111.5, Normal10},
};
constexpr Valeur kIdentification[] = {
    {champCombo(ChampEntete::Machine), 60, 111.5, 297.5},
    {champCombo(ChampEntete::Produit), 60, 128.5, 297.5},
};
// "JOB" written downwards in the narrow column left of the parameter number.
constexpr Texte kJob[] = {{u"J", 522, 111, Normal8}, {u"O", 521, 119, Normal8}, {u"B", 522, 127, Normal8}};
constexpr double XNumero = 541.5;
constexpr double DroiteNumero = 584;
constexpr double YNumero = 124;
constexpr Texte kGroupeTacheProgramme{u"G-T-P", 541.5, 110, Normal12};
constexpr Valeur kPosition[] = {{champMAG(ChampMAG::Position), 302.5, 128.5, 469, {}, Normal10, Couleur::Rouge}};

// Nothing entered when a part still holds its placeholder, in either interface language (a sheet
// written in English keeps "dd", "mm", "yyyy").
bool dateSaisie(const FicheParametres &f, int jour)
{
    for (const Langue langue : {Langue::Fr, Langue::En}) {
        const MarquesDate m = *marquesDate(langue);
        if (f.combo[std::size_t(jour)] == m.jour || f.combo[std::size_t(jour + 1)] == m.mois
            || f.combo[std::size_t(jour + 2)] == m.annee)
            return false;
    }
    return true;
}

void date(Plumet &p, const FicheParametres &f, DateEntete d)
{
    if (!numerotee(f) || !dateSaisie(f, d.jour))
        return;
    const auto partie = [&f, &d](int k) { return f.combo[std::size_t(d.jour + k)]; };
    ecrireDans(p, partie(0) + u'/' + partie(1) + u'/' + partie(2), d.x, YDates, d.droite, Normal10);
}

void phase(Plumet &p, const FicheParametres &f)
{
    p.PDFSetLineColor(double(Couleur::Noir));
    p.PDFSetLineStyle(0);
    p.PDFSetLineWidth(1);
    p.PDFSetDrawMode(0);
    for (const Rectangle &r : kCasesPhase)
        p.PDFDrawRectangle(r.x, r.y, r.largeur, r.hauteur);
    for (const QPointF &bout : BoutsPointeurs)
        p.PDFDrawLine(OriginePointeurs.x(), OriginePointeurs.y(), bout.x(), bout.y());
    if (!numerotee(f))
        return;
    for (std::size_t i = 0; i < f.optionPhase.size(); ++i) {
        if (f.optionPhase[i])
            ecrire(p, QStringLiteral("X"), XCroix, YCroix[i], Gras10, Couleur::Rouge);
    }
}

void norme(Plumet &p, const FicheParametres &f)
{
    remplir(p, {Couleur::GrisClair, 0.5, 1}, {&kBandeNorme, 1});
    tracer(p, Epaisse, kCadreIdentification);
    tracer(p, Fine, kLignesIdentification);
    const QString &norme = f.comboMAG[ChampMAG::Norme];
    if (!numerotee(f) || norme.isEmpty()) {
        ecrire(p, LibelleNorme, XNorme, YNorme, Gras16);
        return;
    }
    // Centred across the band; a line too long for it goes on over the identification row.
    p.PDFSetFont(0, Gras16.taille, Gras16.style);
    p.PDFSetTextColor(double(Couleur::Noir));
    p.PDFSetAlignement(0);
    p.PDFSetBorder(0);
    p.PDFSetFill(false);
    p.PDFCell(LibelleNorme + norme, kBandeNorme.x, kBandeNorme.y + 1, kBandeNorme.largeur, kBandeNorme.hauteur);
}

// The parameter number in the "JOB" box: 0 to 999 on three digits in large type; a
// group-task-programme number smaller, with its "G-T-P" heading.
void numero(Plumet &p, const FicheParametres &f)
{
    if (!numerotee(f))
        return;
    const QString &numero = f.comboMAG[ChampMAG::NumeroParam];
    if (!numero.contains(u'-')) {
        ecrireDans(p, numero.rightJustified(3, u'0'), XNumero, YNumero, DroiteNumero, Gras20, Couleur::Rouge);
        return;
    }
    ecrireDans(p, numero, XNumero, YNumero, DroiteNumero, numero.size() == 6 ? Gras12 : Gras15, Couleur::Rouge);
    ecrire(p, {&kGroupeTacheProgramme, 1});
}

} // namespace

void BlocsPage::entete(Plumet &p, const EntreePage &entree)
{
    const FicheParametres &f = entree.fiche;
    tracer(p, Epaisse, kCadreEntete);
    tracer(p, Moyenne, kLignesEntete);
    ecrire(p, kLibellesEntete);
    ecrire(p, f, kUsine);
    ecrire(p, kPhase);
    date(p, f, kDateCreation);
    ecrire(p, f, kAuteur);
    date(p, f, kDateModif);
    ecrire(p, f, kModificateur);
    phase(p, f);
    norme(p, f);
    ecrire(p, kLibellesIdentification);
    ecrire(p, f, kIdentification);
    ecrire(p, kJob);
    numero(p, f);
    ecrire(p, f, kPosition);
}
