#pragma once

#include <QString>

#include <optional>

// What leaving some welding fields tidies, also while a sheet is being filled by code.
namespace SortieChamp {

// Leaving the wire diameter ComboMAG(10): an empty stick-out ComboMAG(12) takes 15 times the
// diameter, unrounded, with the locale's separator (1.2 gives 18, 0.9 gives 13,5). Nothing when
// the stick-out holds any text.
std::optional<QString> stickOut(const QString &texteStickOut, const QString &texteDiametre);

// Leaving the slope ComboMAG(54): the one-letter shortcuts M, H, D (either case) become
// "Montante 5°", "Horizontale", "Descendante 5°"; any other text stays.
QString pente(const QString &texte);

// Leaving a wire-impact offset ComboMAG(57) or (58): 0 gives "0", a value below 1 its shortest
// form ("0.50" gives "0.5"), a larger one loses up to two leading zeros and gets one decimal
// ("05" gives "5.0", "1." gives "1.0"); above 9.9 the offset becomes "0". Empty stays empty.
QString decalageImpact(const QString &texte);

} // namespace SortieChamp
