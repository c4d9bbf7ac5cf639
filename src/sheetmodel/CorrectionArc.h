#pragma once

#include "platform/Langue.h"

#include <QString>
#include <QStringList>

#include <optional>

// The arc correction ComboMAG(25) in the unit chosen in ComboMAG(26): "%", "V" or "A".
namespace CorrectionArc {

// The list of ComboMAG(25) for the unit's list index: "-30" to "30" for "%" (61 items),
// "-40.0" to "40.0" by 0.1 for "V" (801 items, never "-0.0"), "-100" to "100" for "A" and for no
// unit (201 items). Built once and shared.
const QStringList &liste(int indexUnite);

// The caption of Label32_CorrectionArc once the unit is chosen; nothing when it stays as it is
// (a language other than Fr and En, with "%" or "V").
std::optional<QString> legende(int indexUnite, Langue langue);

// Choosing a unit sets the arc correction to "0", except on a new sheet that was never saved or
// opened (its window caption is the new-sheet caption of the language) and in a language other
// than Fr and En.
bool remettreAZero(Langue langue, const QString &legendeFenetre);

} // namespace CorrectionArc
