#pragma once

#include <QString>
#include <QStringView>

// The interface language. The setting holds a text, compared exactly, case included: "Fr" selects
// French and "En" English. Any other text (fr, EN, De, an empty text) is Autre, which selects
// neither: the windows then keep the texts they have and most messages are not shown, while the
// texts that must always be said (failures, reports) are said in French.
enum class Langue { Fr, En, Autre };

// The language of a stored text.
Langue langueDepuisTexte(QStringView texte);

// The text the setting stores for Fr and En; empty for Autre, which the program never writes.
QString texteLangue(Langue langue);

// Whether the language selects texts, French or English.
constexpr bool langueConnue(Langue langue)
{
    return langue != Langue::Autre;
}
