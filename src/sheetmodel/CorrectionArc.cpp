/*
 * Builds the arc-correction list for each unit, decides the caption of the correction label, and
 * decides whether choosing a unit resets the value to "0". The three lists are statics built on
 * the first call and shared afterwards.
 */
#include "CorrectionArc.h"

#include "NombreTexte.h"
#include "sheetmodel/TitreFenetre.h"

namespace {

QStringList entiers(int borne)
{
    QStringList l;
    l.reserve(2 * borne + 1);
    for (int n = -borne; n <= borne; ++n)
        l << QString::number(n);
    return l;
}

QStringList dixiemes(int borne)
{
    QStringList l;
    l.reserve(20 * borne + 1);
    for (int k = -10 * borne; k <= 10 * borne; ++k)
        l << NombreTexte::ecrireUnites(k, 1, u'.');
    return l;
}

} // namespace

namespace CorrectionArc {

const QStringList &liste(int indexUnite)
{
    static const QStringList pourcent = entiers(30);
    static const QStringList volts = dixiemes(40);
    static const QStringList amperes = entiers(100);
    switch (indexUnite) {
    case 0:
        return pourcent;
    case 1:
        return volts;
    default:
        return amperes;
    }
}

std::optional<QString> legende(int indexUnite, Langue langue)
{
    if (indexUnite != 0 && indexUnite != 1)
        return QStringLiteral("Correction.............");
    if (langue == Langue::Fr)
        return QStringLiteral("Correction d'arc......");
    if (langue == Langue::En)
        return QStringLiteral("Arc Lenght correction");
    // In another language the caption for "%" and "V" stays as it is.
    return std::nullopt;
}

bool remettreAZero(Langue langue, const QString &legendeFenetre)
{
    if (!langueConnue(langue))
        return false;
    // Compares the caption with the new-sheet caption of the same language, so a new sheet keeps
    // its correction.
    return legendeFenetre != TitreFenetre::nouvelleFiche(langue);
}

} // namespace CorrectionArc
