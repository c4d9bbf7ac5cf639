/*
 * Lets test rows name a comparison field as a string such as "ComboMAG(29)" and lets the tests
 * print the fields a table marks. champNomme parses such a name into a ChampBloc, and nomChamp
 * writes the same form back, so the two round-trip for the six contents both handle.
 */
#pragma once

#include "sheetmodel/FormatBloc.h"

#include <QRegularExpression>
#include <QString>

// A field of the comparison by a readable name: "Combo(7)", "ComboMAG(29)", "Inductance",
// "Resistivite", "Verificateur", "Approbateur".
inline ChampBloc champNomme(const QString &nom)
{
    using C = ChampBloc::Contenu;
    static const QRegularExpression indexe(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    // Any word before the parentheses other than "Combo" yields ComboMAG: "Combo(7)" gives {Combo,
    // 7}, and "ComboMAG(29)" gives {ComboMAG, 29}.
    if (const auto m = indexe.match(nom); m.hasMatch())
        return {m.captured(1) == QLatin1String("Combo") ? C::Combo : C::ComboMAG, m.captured(2).toInt()};
    const std::pair<const char *, C> autres[] = {{"Inductance", C::Inductance},
                                                 {"Resistivite", C::Resistivite},
                                                 {"Verificateur", C::Verificateur},
                                                 {"Approbateur", C::Approbateur}};
    for (const auto &[n, c] : autres) {
        if (nom == QLatin1String(n))
            return {c, 0};
    }
    // A name of no known form ends the test run, so a misspelt row fails loudly instead of
    // checking the wrong field.
    qFatal("unknown field %s", qPrintable(nom));
}

// The name champNomme reads.
inline QString nomChamp(ChampBloc champ)
{
    using C = ChampBloc::Contenu;
    switch (champ.contenu) {
    case C::Combo:
        return QStringLiteral("Combo(%1)").arg(champ.index);
    case C::ComboMAG:
        return QStringLiteral("ComboMAG(%1)").arg(champ.index);
    case C::Inductance:
        return QStringLiteral("Inductance");
    case C::Resistivite:
        return QStringLiteral("Resistivite");
    case C::Verificateur:
        return QStringLiteral("Verificateur");
    case C::Approbateur:
        return QStringLiteral("Approbateur");
    default:
        return QStringLiteral("?");
    }
}
