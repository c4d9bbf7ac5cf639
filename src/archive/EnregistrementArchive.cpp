#include "EnregistrementArchive.h"

#include "platform/Cp1252.h"
#include "sheet/FicheParametres.h"

#include <optional>

namespace {

// Where each field comes from: the ComboMAG field it copies, or one of the fields made here.
enum Source : int { Vitesse = -1, UniteVitesse = -2, Vide = -3, CordonSecurite = -4, Sens = -5 };

constexpr std::array<int, EnregistrementArchive::NombreChamps> kSources = {
    ChampMAG::Gaz, ChampMAG::DebitGaz, ChampMAG::DiametreFil, ChampMAG::Classification,
    ChampMAG::StickOut, ChampMAG::Position, ChampMAG::ModeTransfert, ChampMAG::AngleAvance,
    ChampMAG::AngleSoudage, ChampMAG::Epaisseur1, ChampMAG::Epaisseur2, ChampMAG::Matiere1,
    ChampMAG::VitesseFil, ChampMAG::Intensite, ChampMAG::CorrectionArc, ChampMAG::UniteCorrectionArc,
    ChampMAG::Tension, Vitesse, UniteVitesse, ChampMAG::Self, ChampMAG::Burnback, ChampMAG::PreGaz,
    ChampMAG::PostGaz, ChampMAG::IntensiteArcOn, ChampMAG::UniteArcOn, ChampMAG::TempsArcOn,
    ChampMAG::RampeArcOn, ChampMAG::IntensiteArcOff, ChampMAG::UniteArcOff, ChampMAG::TempsArcOff,
    ChampMAG::RampeArcOff,
    ChampMAG::nomParamSpecif(1), ChampMAG::valeurParamSpecif(1), ChampMAG::nomParamSpecif(2),
    ChampMAG::valeurParamSpecif(2), ChampMAG::nomParamSpecif(3), ChampMAG::valeurParamSpecif(3),
    ChampMAG::nomParamSpecif(4), ChampMAG::valeurParamSpecif(4), ChampMAG::nomParamSpecif(5),
    ChampMAG::valeurParamSpecif(5), ChampMAG::nomParamSpecif(6), ChampMAG::valeurParamSpecif(6),
    ChampMAG::Pente, ChampMAG::Matiere2, ChampMAG::TypeJoint, ChampMAG::ImpactFil1, ChampMAG::ImpactFil2,
    ChampMAG::Norme, ChampMAG::OrientationJoint, Vide, Vide, Vide, Vide, CordonSecurite, Sens};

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
        }
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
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

QString champDepuisFiche(const FicheParametres &fiche, int source)
{
    switch (source) {
    case Vitesse:
        return vitesseArchive(fiche.comboMAG[ChampMAG::VitesseSoudage], fiche.comboMAG[ChampMAG::UniteVitesseSoudage]);
    case UniteVitesse: return QStringLiteral("mm/sec");
    case Vide: return {};
    case CordonSecurite: return optionChoisie(fiche.optSR);
    case Sens: return optionChoisie(fiche.optionSens);
    default: return fiche.comboMAG[std::size_t(source)];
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
    for (std::size_t i = 0; i < kSources.size(); ++i)
        e.m_champs[i] = champArchive(champDepuisFiche(fiche, kSources[i]));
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
