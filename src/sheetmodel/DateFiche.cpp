/*
 * Gives the date placeholders for Fr and En, and writes a time with unpadded hours and two-digit
 * minutes.
 */
#include "DateFiche.h"

std::optional<MarquesDate> marquesDate(Langue langue)
{
    if (langue == Langue::Fr)
        return MarquesDate{QStringLiteral("jj"), QStringLiteral("mm"), QStringLiteral("aaaa")};
    if (langue == Langue::En)
        return MarquesDate{QStringLiteral("dd"), QStringLiteral("mm"), QStringLiteral("yyyy")};
    return std::nullopt;
}

QString texteHeure(const QTime &heure)
{
    // 9 h 5 gives "9:05", and 14 h 30 gives "14:30".
    return QString::number(heure.hour()) + QLatin1Char(':')
        + QStringLiteral("%1").arg(heure.minute(), 2, 10, QLatin1Char('0'));
}
