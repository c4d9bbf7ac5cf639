#include "ConversionsArchive.h"

#include <QRegularExpression>

namespace {

struct Mot
{
    int champ;
    QStringView stocke;
    QStringView francais;
    QStringView anglais;
};

// The stored digits of the two option groups and the words they are shown as; the digit is the
// option's index.
// clang-format off
constexpr Mot kMots[] = {
    {ChampArchive::CordonSecurite, u"0", u"OUI", u"YES"},
    {ChampArchive::CordonSecurite, u"1", u"NON", u"NO"},
    {ChampArchive::Sens, u"0", u"Tiré", u"Pull"},
    {ChampArchive::Sens, u"1", u"Poussé", u"Push"},
    {ChampArchive::Sens, u"2", u"Neutre", u"Neutral"},
};
// clang-format on

struct MotPente
{
    QStringView francais;
    QStringView anglais;
};

// In the order the English listing replaces them.
constexpr MotPente kPentes[] = {
    {u"Descendante", u"Descending"},
    {u"Montante", u"Rising"},
    {u"Horizontale", u"Horizontal"},
};

std::optional<int> option(int champ, const QString &mot)
{
    for (const Mot &m : kMots) {
        if (m.champ == champ && (mot == m.francais || mot == m.anglais))
            return m.stocke.toInt();
    }
    return std::nullopt;
}

} // namespace

QString ConversionsArchive::pourAffichage(int champ, QString valeur, Langue langue)
{
    if (champ == ChampArchive::VitesseFil && valeur == TexteArchive::ChampVide)
        return QStringLiteral("0");
    const bool francais = langue == Langue::Fr;
    const bool anglais = langue == Langue::En;
    if (!francais && !anglais)
        return valeur;
    for (const Mot &m : kMots) {
        if (m.champ == champ && valeur == m.stocke)
            return (francais ? m.francais : m.anglais).toString();
    }
    if (anglais && champ == ChampArchive::Pente) {
        for (const MotPente &p : kPentes)
            valeur.replace(p.francais.toString(), p.anglais.toString());
    }
    return valeur;
}

std::optional<int> ConversionsArchive::optionCordon(const QString &mot)
{
    return option(ChampArchive::CordonSecurite, mot);
}

std::optional<int> ConversionsArchive::optionSens(const QString &mot)
{
    return option(ChampArchive::Sens, mot);
}

QString ConversionsArchive::penteFrancaise(QString pente)
{
    for (const MotPente &p : kPentes) {
        const QRegularExpression motEntier(QStringLiteral("\\b%1\\b").arg(p.anglais),
                                           QRegularExpression::UseUnicodePropertiesOption);
        pente.replace(motEntier, p.francais.toString());
    }
    return pente;
}
