#include "VerifMaxiMini.h"

#include "NombreTexte.h"
#include "NumeroParametre.h"
#include "TitreFiche.h"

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
    {23, Tout, {40, 1}},
    {24, Tout, {999, 1}},
    {25, 0, {30, -30}},
    {25, 1, {40, -40}},
    {25, Tout, {100, -100}},
    {27, Tout, {40, 1}},
    {28, 0, {50, 1}},
    {28, 1, {300, 6}},
    {28, 2, {3, 0.06}},
    {31, Tout, {1, -1}},
    {32, Tout, {5, 0}},
    {33, Tout, {5, 0}},
    {34, 0, {300, 1}},
    {34, Tout, {999, 1}},
    {36, Tout, {5, 0}},
    {37, Tout, {5, 0}},
    {38, 0, {300, 1}},
    {38, Tout, {999, 1}},
    {40, Tout, {5, 0}},
    {41, Tout, {5, 0}},
}};

constexpr int NumeroParam = 13;
constexpr int Vitesse = 28;
constexpr int UniteArcOn = 35;
constexpr int UniteArcOff = 39;

qsizetype premierNonBlanc(const QString &t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace())
        ++i;
    return i;
}

qsizetype dernierNonBlanc(const QString &t)
{
    qsizetype i = t.size() - 1;
    while (i >= 0 && t[i].isSpace())
        --i;
    return i;
}

QString messageMaxi(const QString &langue, const QString &texte, const QString &limite)
{
    if (langue == u"Fr")
        return QStringLiteral("La donnée saisie (") + texte + QStringLiteral(") est supérieur au maxi (") + limite + u')';
    if (langue == u"En")
        return QStringLiteral("The data input (") + texte + QStringLiteral(") is greater than the maximum (") + limite + u')';
    return {};
}

QString messageMini(const QString &langue, const QString &texte, const QString &limite)
{
    if (langue == u"Fr")
        return QStringLiteral("La donnée saisie (") + texte + QStringLiteral(") est inférieur au mini (") + limite + u')';
    if (langue == u"En")
        return QStringLiteral("The data input (") + texte + QStringLiteral(") is below the minimum (") + limite + u')';
    return {};
}

// Refuses `champ` when `valeur` is outside `limites`; an unreadable value counts as below the
// minimum, so that nothing the calculations cannot read stays in a measured field.
void testerPlage(VerifMaxiMini::Resultat &r, int champ, const QString &texte,
                 std::optional<double> valeur, const VerifMaxiMini::Limites &limites,
                 const QString &langue)
{
    const QChar sep = NombreTexte::separateurLocal();
    if (valeur && *valeur > limites.maxi) {
        r.champRefuse = champ;
        r.message = messageMaxi(langue, texte, NombreTexte::ecrireCourt(limites.maxi, sep));
    } else if (!valeur || *valeur < limites.mini) {
        r.champRefuse = champ;
        r.message = messageMini(langue, texte, NombreTexte::ecrireCourt(limites.mini, sep));
    }
}

int uniteDe(int index, const VerifMaxiMini::Contexte &c)
{
    switch (index) {
    case 25:
        return c.uniteCorrectionArc;
    case 28:
        return c.uniteVitesse;
    case 34:
        return c.uniteArcOn;
    case 38:
        return c.uniteArcOff;
    default:
        return -1;
    }
}

void numeroParametre(VerifMaxiMini::Resultat &r, const VerifMaxiMini::Contexte &c)
{
    const QString nu = r.texte.trimmed();
    if (nu.size() == 1)
        return;
    // Only one zero goes: 007 gives 07. SKS numbers such as 0-1-2 keep theirs.
    if (!NumeroParametre::marqueSks(c.marqueGenerateur) && nu.startsWith(u'0'))
        r.texte.remove(premierNonBlanc(r.texte), 1);
    r.titre = TitreFiche::titre(c.langue, r.texte);
}

} // namespace

namespace VerifMaxiMini {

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
    if (fin >= 0 && t[fin] == u'.')
        t.remove(fin, 1);
    qsizetype debut = premierNonBlanc(t);
    if (debut < t.size() && (t[debut] == u'.' || t[debut] == u','))
        t.insert(debut, u'0');
    debut = premierNonBlanc(t);
    if (QStringView(t).mid(debut).startsWith(u"-."))
        t.insert(debut + 1, u'0');
    return t;
}

Resultat verifier(int index, const QString &texte, const Contexte &contexte)
{
    Resultat r;
    r.texte = texte;
    if (texte.trimmed().isEmpty())
        return r;
    r.texte = normaliser(texte);

    if (index == NumeroParam) {
        numeroParametre(r, contexte);
    } else if (index == UniteArcOn || index == UniteArcOff) {
        const int courant = index - 1;
        const QString &texteCourant =
            index == UniteArcOn ? contexte.courantArcOn : contexte.courantArcOff;
        const int unite = index == UniteArcOn ? contexte.uniteArcOn : contexte.uniteArcOff;
        if (!texteCourant.trimmed().isEmpty()) {
            testerPlage(r, courant, texteCourant, NombreTexte::lirePoint(texteCourant),
                        *limites(courant, unite), contexte.langue);
        }
    } else if (const auto l = limites(index, uniteDe(index, contexte))) {
        // The travel speed is written with a decimal comma and checked on its whole value.
        const std::optional<double> valeur = index == Vitesse
            ? NombreTexte::lireVirgule(r.texte)
            : std::optional<double>(NombreTexte::lirePoint(r.texte));
        testerPlage(r, index, r.texte, valeur, *l, contexte.langue);
    }
    return r;
}

} // namespace VerifMaxiMini
