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

// The French words are plain ASCII, so the stored bytes are looked at as they are.
struct MotPente
{
    QLatin1StringView francais;
    QLatin1StringView anglais;
};

// In the order the English listing replaces them.
constexpr MotPente kPentes[] = {
    {QLatin1StringView("Descendante"), QLatin1StringView("Descending")},
    {QLatin1StringView("Montante"), QLatin1StringView("Rising")},
    {QLatin1StringView("Horizontale"), QLatin1StringView("Horizontal")},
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
            valeur.replace(p.francais, p.anglais);
    }
    return valeur;
}

qsizetype ConversionsArchive::longueurAffichee(int champ, QByteArrayView stocke, Langue langue)
{
    if (!convertit(champ))
        return stocke.size();
    if (champ == ChampArchive::VitesseFil && stocke == "#")
        return 1;
    const bool francais = langue == Langue::Fr;
    const bool anglais = langue == Langue::En;
    if (!francais && !anglais)
        return stocke.size();
    for (const Mot &m : kMots) {
        if (m.champ == champ && stocke.size() == 1 && char16_t(stocke.front()) == m.stocke.front())
            return (francais ? m.francais : m.anglais).size();
    }
    qsizetype longueur = stocke.size();
    if (anglais && champ == ChampArchive::Pente) {
        // No replacement makes or breaks another's word, so each word counts as it stands.
        for (const MotPente &p : kPentes)
            longueur -= stocke.count(QByteArrayView(p.francais.data(), p.francais.size()))
                * (p.francais.size() - p.anglais.size());
    }
    return longueur;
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
        pente.replace(motEntier, QString(p.francais));
    }
    return pente;
}
