#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The travel speed ComboMAG(28) is written with a decimal comma in the unit chosen in
// ComboMAG(29): "mm/s", "cm/min" or "m/min". When the unit changes the value is converted from
// the unit it was written in (mem_UniteVitesse) and cut to the format of the new unit.
namespace ConversionVitesse {

// The factor from the remembered unit to the new unit text; 1 towards a text that is none of the
// three, nothing from a remembered unit that is none of them (the speed is then emptied).
std::optional<double> facteur(const QString &uniteMemorisee, const QString &nouvelleUnite);

// The list of ComboMAG(28) for the unit's list index: 1,0 to 50,0 mm/s (491 items), 6 to 300
// cm/min (295), 0,06 to 3,00 m/min (295); empty for any other index. Built once and shared.
const QStringList &liste(int indexUnite);

// The text of ComboMAG(28) once its value `ancienTexte`, written in `uniteMemorisee`, is
// converted into `nouvelleUnite`. Empty when the old text is empty or not a number, when there is
// no factor, and when the result reads as 0.
QString convertir(const QString &ancienTexte, const QString &uniteMemorisee, const QString &nouvelleUnite);

} // namespace ConversionVitesse
