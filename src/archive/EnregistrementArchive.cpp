#include "EnregistrementArchive.h"
#include "TexteArchive.h"

#include "platform/Cp1252.h"
#include "sheetmodel/FicheParametres.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/RegistreChamps.h"

#include <optional>

namespace {

// The digit of the option set in a group; nothing when the sheet has none set (a sheet read from
// a file may have none), which the record then holds as "#".
template <std::size_t N>
QString optionChoisie(const std::array<bool, N> &options)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (options[i])
            return QString::number(i);
    }
    return {};
}

// A speed as a whole number of units of 10^-echelle: blanks around it, digits, at most one
// decimal "," or ".". Nothing for anything else, or for more digits than the exact conversion
// below can carry.
struct Decimal
{
    quint64 mantisse = 0;
    int echelle = 0;
};

std::optional<Decimal> lireDecimal(QStringView texte)
{
    texte = texte.trimmed();
    QString entier;
    QString fraction;
    bool virgule = false;
    for (QChar c : texte) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (virgule)
                return std::nullopt;
            virgule = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (virgule ? fraction : entier).append(c);
        else
            return std::nullopt;
    }
    if (entier.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    while (entier.startsWith(QLatin1Char('0')))
        entier.remove(0, 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const QString chiffres = entier + fraction;
    if (chiffres.size() > 15)
        return std::nullopt;
    return Decimal{chiffres.isEmpty() ? 0 : chiffres.toULongLong(), int(fraction.size())};
}

// speed × facteur / 60, cut after its first decimal; a whole quotient has no decimal part. The
// arithmetic is exact, as the cut needs: 50 cm/min is 8.333... and must give 8.3, never 8.4.
QString convertir(const Decimal &v, quint64 facteur)
{
    quint64 diviseur = 60;
    for (int i = 0; i < v.echelle; ++i)
        diviseur *= 10;
    const quint64 dividende = v.mantisse * facteur;
    const quint64 entier = dividende / diviseur;
    const quint64 reste = dividende % diviseur;
    if (reste == 0)
        return QString::number(entier);
    return QString::number(entier) + QLatin1Char('.') + QString::number(reste * 10 / diviseur);
}

// A column's text: the field the registry puts there, as it stands, but for the travel speed and
// its unit, which records always hold in mm/s, and the option groups, which give their choice.
QString champDepuisFiche(const FicheParametres &fiche, int colonne)
{
    if (colonne == ChampArchive::VitesseSoudage)
        return vitesseArchive(fiche.comboMAG[ChampMAG::VitesseSoudage], fiche.comboMAG[ChampMAG::UniteVitesseSoudage]);
    if (colonne == ChampArchive::UniteVitesseSoudage)
        return QStringLiteral("mm/sec");
    const std::optional<ChampBloc> champ = RegistreChamps::champ(RegistreChamps::Vue::ColonneArchive, colonne);
    if (!champ)
        return {};
    switch (champ->contenu) {
    // clang-format off
    case ChampBloc::Contenu::ComboMAG: return fiche.comboMAG[std::size_t(champ->index)];
    case ChampBloc::Contenu::OptSR: return optionChoisie(fiche.optSR);
    case ChampBloc::Contenu::OptionSens: return optionChoisie(fiche.optionSens);
    default: return {};
        // clang-format on
    }
}

} // namespace

QString champArchive(QString texte)
{
    for (QChar &c : texte) {
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return texte.isEmpty() ? QStringLiteral("#") : texte;
}

QString vitesseArchive(const QString &vitesse, const QString &unite)
{
    if (unite == QLatin1String("mm/s")) {
        QString texte = vitesse;
        return texte.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    quint64 facteur = 0;
    if (unite == QLatin1String("cm/min"))
        facteur = 10;
    else if (unite == QLatin1String("m/min"))
        facteur = 1000;
    else
        return QStringLiteral("#");
    const auto valeur = lireDecimal(vitesse);
    return valeur ? convertir(*valeur, facteur) : QStringLiteral("#");
}

EnregistrementArchive EnregistrementArchive::depuisFiche(const FicheParametres &fiche)
{
    EnregistrementArchive e;
    for (int i = 0; i < NombreChamps; ++i)
        e.m_champs[std::size_t(i)] = champArchive(champDepuisFiche(fiche, i));
    return e;
}

QByteArray EnregistrementArchive::texte() const
{
    QString joint;
    for (const QString &c : m_champs)
        joint += c + QLatin1Char(';');
    joint.back() = QLatin1Char('\r');
    return Cp1252::encode(joint);
}

QByteArray EnregistrementArchive::ligne() const
{
    return '"' + texte() + "\"\r\n";
}
