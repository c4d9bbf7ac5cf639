#pragma once

#include <QString>
#include <QStringList>

// The list of the parameter number ComboMAG(13), which follows the generator brand: SKS
// generators number their parameters group-task-programme, the others 0 to 999.
namespace NumeroParametre {

// The brand text of ComboMAG(2) names an SKS generator (in any letter case).
bool marqueSks(const QString &marqueGenerateur);

// "0-1-2" … "3-31-7" (groups 0 to 3, tasks 1 to 31, programmes 2 to 7, in that nesting: 744
// items) for SKS, "0" to "999" otherwise. Built once and shared; the field keeps this order.
const QStringList &liste(bool sks);

// The tooltip of ComboMAG(13) that goes with the list.
QString infoBulle(bool sks);

} // namespace NumeroParametre
