/*
 * Turns what the user types into the replacement window's welding fields, and what each field
 * holds on leaving it, into the values the batch keeps. touche refuses a few separator cases that
 * depend on the field and its unit's text, then hands every other key to VerifCaractere::filtrer.
 * sortie dispatches on the field index to a rule that reads the number, writes it back short,
 * empties it when outside its unit's bounds and completes the decimals. The value rules take the
 * unit field's text as a parameter, and champUnite says which field that is. The tables are
 * static, so no call changes another's result.
 */
#include "ReglesRemplacement.h"

#include "sheetmodel/CorrectionArc.h"
#include "sheetmodel/NombreTexte.h"
#include "sheetmodel/NomsChamps.h"

#include <array>
#include <optional>

namespace {

namespace M = ChampMAG;

constexpr char16_t Point = u'.';
constexpr char16_t Virgule = u',';

// Key filtering takes both the point and the comma as a decimal separator, whichever the field
// finally writes.
bool separateur(char16_t c)
{
    return c == Point || c == Virgule;
}

struct Bornes
{
    double mini;
    double maxi;
};

// Empties the text when its value lies outside the bounds (which are in range).
void borner(QString &texte, double valeur, Bornes b)
{
    // Both bounds are inclusive: with {1, 40}, 40 is kept and 0.5 empties the text.
    if (valeur < b.mini || valeur > b.maxi)
        texte.clear();
}

// The text of the number it reads the program's way ("," or "."), in its shortest form; the
// text itself when it is no number.
QString formeCourte(const QString &texte, QChar separateur)
{
    const std::optional<double> v = NombreTexte::lireVirgule(texte);
    return v ? NombreTexte::ecrireCourt(*v, separateur) : texte;
}

// Completes the decimals after `sep`: `sansSep` when there is none, one "0" when a single
// decimal stands after it.
void completer(QString &texte, QChar sep, const QString &sansSep, bool deuxDecimales)
{
    // An emptied value gets no decimals added.
    if (texte.isEmpty())
        return;
    const qsizetype p = texte.indexOf(sep);
    if (p < 0)
        texte += sansSep;
    else if (deuxDecimales && texte.size() - p - 1 == 1)
        texte += u'0';
}

// Wire speed and voltage: one decimal, 1 to 40.
QString regleUnADecimale(QString t)
{
    // "12" and "12." both become "12.0" before the bounds are checked.
    if (!t.isEmpty() && !t.contains(Point))
        t += QStringLiteral(".0");
    if (!t.isEmpty() && t.endsWith(Point))
        t += u'0';
    borner(t, NombreTexte::lirePoint(t), {1, 40});
    return t;
}

QString regleCorrectionArc(QString t, const QString &unite)
{
    // Only volts get ".0": percent values stay whole. A unit that is neither "%" nor "V" leaves
    // the text unbounded.
    if (!t.isEmpty() && unite == u"V" && !t.contains(Point))
        t += QStringLiteral(".0");
    if (unite == u"%")
        borner(t, NombreTexte::lirePoint(t), {-30, 30});
    else if (unite == u"V")
        borner(t, NombreTexte::lirePoint(t), {-40, 40});
    return t;
}

QString regleUnite(int index, const QString &t)
{
    static const QStringList arc{QStringLiteral("%"), QStringLiteral("V")};
    static const QStringList vitesse{QStringLiteral("mm/s"), QStringLiteral("cm/min"), QStringLiteral("m/min")};
    static const QStringList courant{QStringLiteral("A"), QStringLiteral("%")};
    // Every index other than the two unit fields named gets the current list, which serves both
    // arc-on and arc-off units. The match is exact and case-sensitive, so "a" is emptied.
    const QStringList &mots = index == M::UniteCorrectionArc ? arc
        : index == M::UniteVitesseSoudage                    ? vitesse
                                                             : courant;
    return mots.contains(t) ? t : QString();
}

// The travel speed in its unit, written with a decimal comma; a text that is no number is out of
// every range.
QString regleVitesse(QString t, const QString &unite)
{
    struct Regle
    {
        const char16_t *unite;
        Bornes bornes;
        const char16_t *sansVirgule;
        bool deuxDecimales;
    };
    // Trace for m/min: "1.5" is read, rewritten as "1,5", lies within 0.06 to 3, and gets one "0"
    // to become "1,50". In cm/min, "12" stays "12".
    static constexpr std::array<Regle, 3> kRegles = {{
        {u"mm/s", {1, 50}, u",0", false},
        {u"cm/min", {6, 300}, u"", false},
        {u"m/min", {0.06, 3}, u",00", true},
    }};
    for (const Regle &r : kRegles) {
        // A unit none of the three leaves the text untouched.
        if (unite != QStringView(r.unite))
            continue;
        if (!t.isEmpty())
            t = formeCourte(t, Virgule);
        const std::optional<double> v = NombreTexte::lireVirgule(t);
        // A text that reads as no number is emptied here, since it fits no range.
        if (!v)
            t.clear();
        else
            borner(t, *v, r.bornes);
        completer(t, Virgule, QString::fromUtf16(r.sansVirgule), r.deuxDecimales);
        return t;
    }
    return t;
}

// The inductance setting and the burnback: a point-decimal number within ±limite.
QString regleSigne(QString t, double limite, const QString &sansPoint, bool deuxDecimales)
{
    // Self with "2" ends as "2.0" within ±5; burnback with "0.5" ends as "0.50" within ±1.
    if (!t.isEmpty())
        t = NombreTexte::ecrireCourt(NombreTexte::lirePoint(t), Point);
    borner(t, NombreTexte::lirePoint(t), {-limite, limite});
    completer(t, Point, sansPoint, deuxDecimales);
    return t;
}

// The six gas and arc times: 0 to 5 s, a point for decimals, ".0" on a whole non-zero value.
QString regleTemps(QString t)
{
    if (t.isEmpty())
        return t;
    t = formeCourte(t, Point);
    borner(t, NombreTexte::lirePoint(t), {0, 5});
    // formeCourte returns a text that is no number unchanged, so it may still hold a comma.
    t.replace(Virgule, Point);
    // Zero stays "0"; only a positive whole value such as "2" becomes "2.0".
    if (NombreTexte::lirePoint(t) > 0 && !t.contains(Point))
        t += QStringLiteral(".0");
    return t;
}

} // namespace

namespace ReglesRemplacement {

int champUnite(int index)
{
    switch (index) {
    // clang-format off
    case M::CorrectionArc: return M::UniteCorrectionArc;
    case M::VitesseSoudage: return M::UniteVitesseSoudage;
    case M::IntensiteArcOn: return M::UniteArcOn;
    case M::IntensiteArcOff: return M::UniteArcOff;
    default: return -1;
        // clang-format on
    }
}

char16_t touche(int index, QStringView tag, QStringView texte, QStringView texteUnite, char16_t c)
{
    using VerifCaractere::Refus;
    if (separateur(c)) {
        // A separator is never the first character, since no digit stands before it.
        if (texte.isEmpty())
            return Refus;
        // Percent corrections are whole numbers, and a volt value needs a digit after its minus
        // sign.
        if (index == M::CorrectionArc && (texteUnite == u"%" || (texteUnite == u"V" && texte == u"-")))
            return Refus;
        // cm/min values are whole, matching the empty decimal completion regleVitesse gives that
        // unit.
        if (index == M::VitesseSoudage && texteUnite == u"cm/min")
            return Refus;
    }
    if ((index == M::Self || index == M::Burnback) && c == Point && texte == u"-")
        return Refus;
    return VerifCaractere::filtrer(tag, texte, c, index);
}

QString sortie(int index, const QString &texte, const QString &texteUnite)
{
    switch (index) {
    case M::VitesseFil:
    case M::Tension:
        return regleUnADecimale(texte);
    case M::CorrectionArc:
        return regleCorrectionArc(texte, texteUnite);
    case M::UniteCorrectionArc:
    case M::UniteVitesseSoudage:
    case M::UniteArcOn:
    case M::UniteArcOff:
        return regleUnite(index, texte);
    case M::VitesseSoudage:
        return regleVitesse(texte, texteUnite);
    case M::Self:
        return regleSigne(texte, 5, QStringLiteral(".0"), false);
    case M::Burnback:
        return regleSigne(texte, 1, QStringLiteral(".00"), true);
    case M::PreGaz:
    case M::PostGaz:
    case M::TempsArcOn:
    case M::RampeArcOn:
    case M::TempsArcOff:
    case M::RampeArcOff:
        return regleTemps(texte);
    default:
        return texte;
    }
}

Changement changement(int index)
{
    switch (index) {
    case M::MarqueRobot:
    case M::MarqueGenerateur:
    case M::MarqueDevidoir:
        return Changement::Marque;
    case M::UniteCorrectionArc:
        return Changement::ListeCorrection;
    case M::UniteVitesseSoudage:
        return Changement::UniteVitesse;
    case M::Gaz:
    case M::Classification:
    case M::StickOut:
    case M::ModeTransfert:
    case M::Epaisseur1:
    case M::Epaisseur2:
    case M::Matiere1:
    case M::Matiere2:
    case M::CorrectionArc:
        return Changement::Rien;
    // Any index not listed, out-of-range ones included, takes its entry's text.
    default:
        return Changement::TexteEntree;
    }
}

const QStringList &listeCorrectionArc(int positionUnite)
{
    // Every position but 0, -1 for no selection included, gives the volts list.
    return ::CorrectionArc::liste(positionUnite == 0 ? 0 : 1);
}

std::span<const UniteDefaut> unitesDefaut()
{
    // Static storage keeps the returned span valid for the whole run.
    static constexpr std::array<UniteDefaut, 4> kDefauts = {{
        {M::UniteCorrectionArc, M::CorrectionArc, u"%", 0},
        {M::UniteVitesseSoudage, M::VitesseSoudage, u"mm/s", 0},
        {M::UniteArcOn, M::IntensiteArcOn, u"A", 1},
        {M::UniteArcOff, M::IntensiteArcOff, u"A", 1},
    }};
    return kDefauts;
}

} // namespace ReglesRemplacement
