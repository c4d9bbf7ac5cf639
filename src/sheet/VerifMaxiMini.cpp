/*
 * Checks and tidies the text of a welding field as it is left. verifier first runs normaliser,
 * then branches on the field. The parameter number loses one leading zero and yields a new title.
 * Leaving unit field 35 or 39 re-checks the current beside it under that unit. Any other field
 * found in kLimites is read and tested by testerPlage. A refusal only fills champRefuse and
 * message in the Resultat.
 */
#include "VerifMaxiMini.h"

#include "NumeroParametre.h"
#include "sheetmodel/NombreTexte.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TitreFiche.h"

#include <array>

namespace {

constexpr int Tout = -2; // any unit, none included

struct Ligne
{
    int index;
    int unite;
    VerifMaxiMini::Limites limites;
};

// A field's specific units come before its row for any unit.
constexpr std::array<Ligne, 20> kLimites = {{
    {ChampMAG::VitesseFil, Tout, {40, 1}},
    {ChampMAG::Intensite, Tout, {999, 1}},
    {ChampMAG::CorrectionArc, 0, {30, -30}},
    {ChampMAG::CorrectionArc, 1, {40, -40}},
    {ChampMAG::CorrectionArc, Tout, {100, -100}},
    {ChampMAG::Tension, Tout, {40, 1}},
    {ChampMAG::VitesseSoudage, 0, {50, 1}},
    {ChampMAG::VitesseSoudage, 1, {300, 6}},
    {ChampMAG::VitesseSoudage, 2, {3, 0.06}},
    {ChampMAG::Burnback, Tout, {1, -1}},
    {ChampMAG::PreGaz, Tout, {5, 0}},
    {ChampMAG::PostGaz, Tout, {5, 0}},
    {ChampMAG::IntensiteArcOn, 0, {300, 1}},
    {ChampMAG::IntensiteArcOn, Tout, {999, 1}},
    {ChampMAG::TempsArcOn, Tout, {5, 0}},
    {ChampMAG::RampeArcOn, Tout, {5, 0}},
    {ChampMAG::IntensiteArcOff, 0, {300, 1}},
    {ChampMAG::IntensiteArcOff, Tout, {999, 1}},
    {ChampMAG::TempsArcOff, Tout, {5, 0}},
    {ChampMAG::RampeArcOff, Tout, {5, 0}},
}};

// Returns t.size() for an all-blank or empty text, so callers must compare with the size before
// indexing.
qsizetype premierNonBlanc(const QString &t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace())
        ++i;
    return i;
}

// Returns -1 for an all-blank or empty text.
qsizetype dernierNonBlanc(const QString &t)
{
    qsizetype i = t.size() - 1;
    while (i >= 0 && t[i].isSpace())
        --i;
    return i;
}

// For a language other than Fr and En the message is empty while testerPlage still sets
// champRefuse, so the field is refused with no message to show.
QString messageMaxi(Langue langue, const QString &texte, const QString &limite)
{
    if (langue == Langue::Fr)
        return QStringLiteral("La donnée saisie (") + texte + QStringLiteral(") est supérieur au maxi (") + limite
            + u')';
    if (langue == Langue::En)
        return QStringLiteral("The data input (") + texte + QStringLiteral(") is greater than the maximum (") + limite
            + u')';
    return {};
}

QString messageMini(Langue langue, const QString &texte, const QString &limite)
{
    if (langue == Langue::Fr)
        return QStringLiteral("La donnée saisie (") + texte + QStringLiteral(") est inférieur au mini (") + limite
            + u')';
    if (langue == Langue::En)
        return QStringLiteral("The data input (") + texte + QStringLiteral(") is below the minimum (") + limite + u')';
    return {};
}

// Refuses `champ` when `valeur` is outside `limites`; an unreadable value counts as below the
// minimum, so that nothing the calculations cannot read stays in a measured field.
void testerPlage(VerifMaxiMini::Resultat &r, int champ, const QString &texte, std::optional<double> valeur,
                 const VerifMaxiMini::Limites &limites, Langue langue)
{
    const QChar sep = NombreTexte::separateurLocal();
    // The maximum is tested first, and a missing value skips that test and falls into the minimum
    // branch. Example against {40, 1}: 45 reports the maximum 40, 0 reports the minimum 1, 12
    // passes.
    if (valeur && *valeur > limites.maxi) {
        r.champRefuse = champ;
        r.message = messageMaxi(langue, texte, NombreTexte::ecrireCourt(limites.maxi, sep));
    } else if (!valeur || *valeur < limites.mini) {
        r.champRefuse = champ;
        r.message = messageMini(langue, texte, NombreTexte::ecrireCourt(limites.mini, sep));
    }
}

// Only the four fields whose range depends on a unit return that unit's index. Every other field
// gives -1, which only Tout rows match.
int uniteDe(int index, const VerifMaxiMini::Contexte &c)
{
    switch (index) {
    case ChampMAG::CorrectionArc:
        return c.uniteCorrectionArc;
    case ChampMAG::VitesseSoudage:
        return c.uniteVitesse;
    case ChampMAG::IntensiteArcOn:
        return c.uniteArcOn;
    case ChampMAG::IntensiteArcOff:
        return c.uniteArcOff;
    default:
        return -1;
    }
}

void numeroParametre(VerifMaxiMini::Resultat &r, const VerifMaxiMini::Contexte &c)
{
    // A single character, such as a lone 0, is kept as it is and leaves titre empty, because the
    // return comes before the title is built.
    const QString nu = r.texte.trimmed();
    if (nu.size() == 1)
        return;
    // Only one zero goes: 007 gives 07. SKS numbers such as 0-1-2 keep theirs.
    if (!NumeroParametre::marqueSks(c.marqueGenerateur) && nu.startsWith(u'0'))
        r.texte.remove(premierNonBlanc(r.texte), 1);
    // The zero is removed at the first non-blank position of the untrimmed text, which is exactly
    // where the trimmed text's leading 0 sits.
    r.titre = TitreFiche::titre(c.langue, r.texte);
}

} // namespace

namespace VerifMaxiMini {

// Rows are searched in table order and the first match wins. CorrectionArc with unit 1 stops at
// {40, -40} before its {100, -100} row. VitesseSoudage has no Tout row, so unit -1 gives nothing.
std::optional<Limites> limites(int index, int indexUnite)
{
    for (const Ligne &l : kLimites) {
        if (l.index == index && (l.unite == Tout || l.unite == indexUnite))
            return l.limites;
    }
    return std::nullopt;
}

QString normaliser(const QString &texte)
{
    QString t = texte;
    qsizetype fin = dernierNonBlanc(t);
    // Step 1 drops a point after the last non-blank: '12. ' gives '12 '.
    if (fin >= 0 && t[fin] == u'.')
        t.remove(fin, 1);
    qsizetype debut = premierNonBlanc(t);
    // Step 2 puts a 0 before a leading point or comma, so ' .5' gives ' 0.5'; the size test guards
    // an all-blank text.
    if (debut < t.size() && (t[debut] == u'.' || t[debut] == u','))
        t.insert(debut, u'0');
    debut = premierNonBlanc(t);
    // Step 3 puts a 0 after a leading minus sign: '-.5' gives '-0.5'.
    if (QStringView(t).mid(debut).startsWith(u"-."))
        t.insert(debut + 1, u'0');
    return t;
}

Resultat verifier(int index, const QString &texte, const Contexte &contexte)
{
    Resultat r;
    r.texte = texte;
    // A blank text comes back untouched, untidied and with nothing refused.
    if (texte.trimmed().isEmpty())
        return r;
    r.texte = normaliser(texte);

    if (index == ChampMAG::NumeroParam) {
        numeroParametre(r, contexte);
    } else if (index == ChampMAG::UniteArcOn || index == ChampMAG::UniteArcOff) {
        const bool arcOn = index == ChampMAG::UniteArcOn;
        const int courant = arcOn ? ChampMAG::IntensiteArcOn : ChampMAG::IntensiteArcOff;
        const QString &texteCourant = arcOn ? contexte.courantArcOn : contexte.courantArcOff;
        const int unite = arcOn ? contexte.uniteArcOn : contexte.uniteArcOff;
        // An empty current is not checked. limites() cannot be empty here, because both currents
        // have a Tout row.
        if (!texteCourant.trimmed().isEmpty()) {
            testerPlage(r, courant, texteCourant, NombreTexte::lirePoint(texteCourant), *limites(courant, unite),
                        contexte.langue);
        }
    } else if (const auto l = limites(index, uniteDe(index, contexte))) {
        // The travel speed is written with a decimal comma and checked on its whole value.
        const std::optional<double> valeur = index == ChampMAG::VitesseSoudage
            ? NombreTexte::lireVirgule(r.texte)
            : std::optional<double>(NombreTexte::lirePoint(r.texte));
        // For the travel speed, a text lireVirgule cannot read leaves valeur empty, which
        // testerPlage reports as below the minimum.
        testerPlage(r, index, r.texte, valeur, *l, contexte.langue);
    }
    return r;
}

} // namespace VerifMaxiMini
