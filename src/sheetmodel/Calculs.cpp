/*
 * Derives the figures a MAG sheet shows from its combo texts: heat input, section or its leg and
 * throat, wire and gas used, arc time, and wire and gas costs. derivees gathers the inputs through
 * Entrees::depuis, with the speed unit as its index in the unit list, then runs fil, gaz, energie
 * and section. Several steps read a value back from its shown text (relu) before going on, so
 * later figures follow the rounded text, not the exact value.
 */
#include "Calculs.h"

#include "NombreTexte.h"
#include "TableChampsFiche.h"

#include <algorithm>
#include <cmath>

namespace {

using NombreTexte::lirePoint;

constexpr double Pi = 3.14; // the value the sheet has always used

QChar sep()
{
    return NombreTexte::separateurLocal();
}

bool valide(double v)
{
    return std::isfinite(v);
}

// Cuts the value's decimal text to five characters without rounding (9.7105 gives 9.710), but
// never into its whole part.
double coupe(double v)
{
    QString t = NombreTexte::ecrireCourt(v, u'.');
    const qsizetype point = t.indexOf(u'.');
    // Example: 9.7105 is cut to "9.710". For 123456.7 the point sits at position 6, so the cut
    // keeps "123456" and the whole part is never lost.
    t.truncate(std::max<qsizetype>(5, point < 0 ? t.size() : point));
    // An unreadable text gives 0.
    return NombreTexte::lireVirgule(t).value_or(0);
}

// A shown text read back, as the next step of a calculation does.
std::optional<double> relu(const QString &texte)
{
    return NombreTexte::lireVirgule(texte);
}

// The travel speed; nothing when it is unreadable or 0.
std::optional<double> vitesse(const Calculs::Entrees &e)
{
    const std::optional<double> v = NombreTexte::lireVirgule(e.vitesse);
    // A zero speed is refused here, so no division by the speed further down divides by zero.
    if (!v || *v == 0)
        return std::nullopt;
    return v;
}

// Seconds to travel the bead length; nothing without a unit or a usable speed.
std::optional<double> tempsParcours(const Calculs::Entrees &e)
{
    const std::optional<double> v = vitesse(e);
    if (!v)
        return std::nullopt;
    const double l = lirePoint(e.longueur);
    switch (e.uniteVitesse) {
    // Unit index 0 divides length by speed directly, while indices 1 and 2 scale the result by 6
    // and 0.06. Any other index, including -1 for a unit text not in the list, gives nothing.
    case 0:
        return l / *v;
    case 1:
        return l / *v * 6;
    case 2:
        return l / *v * 0.06;
    default:
        return std::nullopt;
    }
}

// The pattern with `decimales` decimals, then the trailing zeros dropped (0,061; 1,2; 2).
QString sansZeros(double v, int decimales)
{
    QString t = NombreTexte::ecrireMotif(v, decimales, sep());
    // Zeros are dropped only when there are decimals, so a whole number such as 20 written with no
    // decimals keeps its zero.
    if (decimales > 0) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(sep()))
            t.chop(1);
    }
    return t;
}

int taillePolice(qsizetype longueur)
{
    // Example: 7 to 10 characters give 12, 6 give 14, and every other length, including an empty
    // text, gives 16.
    if (longueur >= 7 && longueur <= 10)
        return 12;
    if (longueur == 6)
        return 14;
    return 16;
}

} // namespace

namespace Calculs {

Entrees Entrees::depuis(const std::array<QString, FicheParametres::NombreComboMAG> &m, int uniteVitesse)
{
    Entrees e;
    e.debitGaz = m[ChampMAG::DebitGaz];
    e.diametre = m[ChampMAG::DiametreFil];
    e.longueur = m[ChampMAG::LongueurCordon];
    e.vitesseFil = m[ChampMAG::VitesseFil];
    e.courant = m[ChampMAG::Intensite];
    e.tension = m[ChampMAG::Tension];
    e.vitesse = m[ChampMAG::VitesseSoudage];
    e.uniteVitesse = uniteVitesse;
    e.preGaz = m[ChampMAG::PreGaz];
    e.postGaz = m[ChampMAG::PostGaz];
    e.tempsArcOn = m[ChampMAG::TempsArcOn];
    e.rampeArcOff = m[ChampMAG::RampeArcOff];
    return e;
}

Energie energie(const Entrees &e)
{
    if (e.courant.isEmpty() || e.tension.isEmpty() || e.vitesse.isEmpty())
        return {};
    const double iu = lirePoint(e.courant) * lirePoint(e.tension);
    const std::optional<double> v = vitesse(e);
    // valeur stays NaN for an unusable speed or an unknown unit, and valide then turns it into an
    // empty text.
    double valeur = NAN;
    if (v) {
        switch (e.uniteVitesse) {
        case 0:
            // Example: 200 × 25 with speed 50 in unit 0 gives 5000 / 50 / 100 = 1, which coupe
            // leaves as it is before it is written with three decimals.
            valeur = iu / *v / 100;
            break;
        case 1:
            valeur = iu * 60 / *v / 1000;
            break;
        case 2:
            valeur = iu * 60 / *v / 100000;
            break;
        default:
            break;
        }
    }
    const QString texte = valide(valeur) ? NombreTexte::ecrireMotif(coupe(valeur), 3, sep()) : QString();
    return {texte, taillePolice(texte.size())};
}

QString section(const Entrees &e, const QString &legendeCadre)
{
    if (e.diametre.isEmpty() || e.vitesseFil.isEmpty() || e.vitesse.isEmpty())
        return {};
    const std::optional<double> v = vitesse(e);
    if (!v)
        return {};
    const double r = lirePoint(e.diametre) / 2;
    const double rapport = lirePoint(e.vitesseFil) / *v;
    double s = NAN;
    switch (e.uniteVitesse) {
    case 0:
        s = rapport * 1000 / 60 * Pi * r * r;
        break;
    case 1:
        s = rapport * 100 * Pi * r * r;
        break;
    case 2:
        s = rapport * Pi * r * r;
        break;
    default:
        break;
    }
    if (!valide(s))
        return {};
    const QString texteSection = NombreTexte::ecrireMotif(coupe(s), 2, sep());
    // The leg and the throat are those of an isosceles right triangle of the section as shown.
    const double montre = relu(texteSection).value_or(NAN);
    if (legendeCadre == u"Section")
        return texteSection;
    // Example: a section of 8 gives sqrt(16) = 4 for "Z (Ht)", and sqrt(8), written 2.83, for any
    // other caption.
    if (legendeCadre == u"Z (Ht)")
        return NombreTexte::ecrireMotif(std::sqrt(2 * montre), 2, sep());
    return NombreTexte::ecrireMotif(std::sqrt(montre), 2, sep());
}

Fil fil(const Entrees &e, const Prix &prix)
{
    Fil f;
    // A missing input sets the tooltip to Indice and empties weight and price. When only the speed
    // or unit is unusable (the next return), nothing is set at all.
    if (e.longueur.isEmpty() || e.vitesseFil.isEmpty() || e.vitesse.isEmpty()) {
        if (langueConnue(prix.langue))
            f.infoBulleFil = Indice;
        f.poids = QString();
        f.prixFil = QString();
        return f;
    }
    const std::optional<double> t = tempsParcours(e);
    if (!t)
        return f;
    // The wire speed times 1000/60 gives a per-second rate: 6 becomes 100. That rate times the
    // travel seconds is the wire used.
    const double vitesseFilMmS = lirePoint(e.vitesseFil) * 1000 / 60;
    f.filConsomme = NombreTexte::ecrireMotif(*t * vitesseFilMmS, 0, sep());
    f.tpsArc = NombreTexte::ecrireMotif(lirePoint(e.tempsArcOn) + *t + lirePoint(e.rampeArcOff), 2, sep());

    const std::optional<double> longueurMontree = relu(f.filConsomme);
    // The weight comes from the wire length as shown, and the cost from the weight as shown.
    // Without a wire price ratio above 0, neither weight nor cost is set.
    if (prix.rapportPrixFil > 0 && longueurMontree) {
        const QString poids = NombreTexte::ecrireMotif(*longueurMontree * prix.rapportPoidsFil, 0, sep());
        const QString cout = NombreTexte::ecrireMotif(relu(poids).value_or(0) * prix.rapportPrixFil / 1000, 2, sep());
        if (langueConnue(prix.langue)) {
            f.infoBulleFil = QStringLiteral("Coût : ") + cout + u' ' + prix.devise + QStringLiteral(" / Poids : ")
                + poids + QStringLiteral(" g");
            f.infoBulleGaz = Indice;
        }
        f.poids = poids + QStringLiteral(" g");
        f.prixFil = cout + u' ' + prix.devise;
    }
    return f;
}

Gaz gaz(const Entrees &e, const Prix &prix)
{
    Gaz g;
    if (e.debitGaz.isEmpty() || e.preGaz.isEmpty() || e.postGaz.isEmpty() || e.vitesse.isEmpty()
        || e.longueur.isEmpty()) {
        if (langueConnue(prix.langue))
            g.infoBulleGaz = Indice;
        g.prixGaz = QString();
        return g;
    }
    const std::optional<double> t = tempsParcours(e);
    if (!t)
        return g;
    const double debitParSeconde = lirePoint(e.debitGaz) / 60;
    const double arcOn = lirePoint(e.tempsArcOn);
    const double rampeOff = lirePoint(e.rampeArcOff);
    // The gas flows during the pre-gas, the arc start, the travel, the arc end ramp and the
    // post-gas.
    const double litres = debitParSeconde * (lirePoint(e.preGaz) + arcOn + *t + rampeOff + lirePoint(e.postGaz));
    g.gazConsomme = NombreTexte::ecrireMotif(litres, 2, sep());
    g.tpsArc = NombreTexte::ecrireMotif(*t + arcOn + rampeOff, 2, sep());

    const std::optional<double> litresMontres = relu(g.gazConsomme);
    if (prix.rapportGaz > 0 && litresMontres) {
        // The gas cost keeps up to three decimals with trailing zeros dropped, unlike the wire
        // cost, which is fixed at two.
        const QString cout = sansZeros(*litresMontres * prix.rapportGaz, 3);
        if (langueConnue(prix.langue))
            g.infoBulleGaz = QStringLiteral("Coût : ") + cout + u' ' + prix.devise;
        g.prixGaz = cout + u' ' + prix.devise;
    }
    return g;
}

Derivees derivees(const FicheParametres &fiche, const Prix &prix, const QString &legendeCadre)
{
    const QStringList &unites = TableChampsFiche::comboMAG(ChampMAG::UniteVitesseSoudage).liste.elements;
    const Entrees e =
        Entrees::depuis(fiche.comboMAG, int(unites.indexOf(fiche.comboMAG[ChampMAG::UniteVitesseSoudage])));
    const Fil f = fil(e, prix);
    const Gaz g = gaz(e, prix);
    // The arc time comes from gaz when gaz set one, otherwise from fil. Weight and prices that
    // were never set show as empty texts.
    return {energie(e).texte,
            section(e, legendeCadre),
            f.filConsomme,
            g.gazConsomme,
            g.tpsArc.value_or(f.tpsArc),
            f.poids.value_or(QString()),
            f.prixFil.value_or(QString()),
            g.prixGaz.value_or(QString())};
}

} // namespace Calculs
