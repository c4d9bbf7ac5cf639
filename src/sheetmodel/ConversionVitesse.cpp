/*
 * Converts the travel-speed text between mm/s, cm/min and m/min, and builds the value list of each
 * unit. facteur finds both units by their place in the fixed unit order and reads the factor
 * table. convertir reads the old comma text, multiplies it, writes it short with a comma, cuts it
 * to the new unit's format with couper, and empties a result that reads as 0. The unit texts and
 * the lists are function statics built on first use.
 */
#include "ConversionVitesse.h"

#include "NombreTexte.h"

#include <array>

namespace {

const std::array<QString, 3> &unites()
{
    static const std::array<QString, 3> u = {QStringLiteral("mm/s"), QStringLiteral("cm/min"), QStringLiteral("m/min")};
    return u;
}

int rang(const QString &unite)
{
    for (int i = 0; i < 3; ++i) {
        if (unites()[std::size_t(i)] == unite)
            return i;
    }
    return -1;
}

// Rows: from mm/s, cm/min, m/min; columns: to the same.
constexpr double kFacteurs[3][3] = {
    {1, 6, 0.06},
    {1.0 / 6, 1, 1.0 / 100},
    {100.0 / 6, 100, 1},
};

QStringList listeDe(int premier, int dernier, int decimales)
{
    QStringList l;
    l.reserve(dernier - premier + 1);
    for (int k = premier; k <= dernier; ++k)
        l << NombreTexte::ecrireUnites(k, decimales, u',');
    return l;
}

// The fraction, as its digits, is more than one half. Only a fraction above one half rounds up:
// 73,5 stays 73 and 7,14 gives 7.
bool plusDeLaMoitie(QStringView chiffres)
{
    if (chiffres.isEmpty() || chiffres.front() < u'5')
        return false;
    if (chiffres.front() > u'5')
        return true;
    for (QChar c : chiffres.mid(1)) {
        if (c != u'0')
            return true;
    }
    return false;
}

QString couper(const QString &texte, const QString &unite)
{
    const qsizetype virgule = texte.indexOf(u',');
    // A whole number stays as it is in cm/min and gets ",0" in the other units.
    if (virgule < 0)
        return unite == u"cm/min" ? texte : texte + QStringLiteral(",0");
    if (unite == u"mm/s")
        return texte.left(virgule + 2);
    if (unite == u"cm/min") {
        const QString entier = texte.left(virgule);
        if (!plusDeLaMoitie(QStringView(texte).mid(virgule + 1)))
            return entier;
        const bool negatif = entier.startsWith(u'-');
        const qlonglong n = entier.toLongLong();
        // A negative value steps away from zero: "-7,6" has the integer part -7 and gives "-8".
        return QString::number(negatif ? n - 1 : n + 1);
    }
    if (unite == u"m/min")
        return texte.size() == 3 ? texte + u'0' : texte.left(virgule + 3);
    return texte;
}

} // namespace

namespace ConversionVitesse {

std::optional<double> facteur(const QString &uniteMemorisee, const QString &nouvelleUnite)
{
    const int de = rang(uniteMemorisee);
    if (de < 0)
        return std::nullopt;
    const int vers = rang(nouvelleUnite);
    // A known remembered unit towards an unknown text leaves the value unchanged.
    return vers < 0 ? 1.0 : kFacteurs[de][vers];
}

const QStringList &liste(int indexUnite)
{
    static const QStringList mmS = listeDe(10, 500, 1);
    static const QStringList cmMin = listeDe(6, 300, 0);
    static const QStringList mMin = listeDe(6, 300, 2);
    static const QStringList aucune;
    switch (indexUnite) {
    case 0:
        return mmS;
    case 1:
        return cmMin;
    case 2:
        return mMin;
    default:
        return aucune;
    }
}

QString convertir(const QString &ancienTexte, const QString &uniteMemorisee, const QString &nouvelleUnite)
{
    const std::optional<double> ancien = NombreTexte::lireVirgule(ancienTexte);
    if (!ancien)
        return {};
    // With no factor the product is 0, so the result reads as 0 and is emptied below.
    const double f = facteur(uniteMemorisee, nouvelleUnite).value_or(0);
    const QString texte = couper(NombreTexte::ecrireCourt(*ancien * f, u','), nouvelleUnite);
    const std::optional<double> nouveau = NombreTexte::lireVirgule(texte);
    return (nouveau && *nouveau != 0) ? texte : QString();
}

} // namespace ConversionVitesse
