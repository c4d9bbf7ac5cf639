#pragma once

#include <QString>

#include <optional>

namespace Joint {

// The travel angle, work angle and slope that a joint type of the flat position PA starts with.
struct DefautsPA
{
    QString angleAvance;  // field 18
    QString angleSoudage; // field 19
    int indexPente;       // list index of field 54 (16 "Horizontale", 18 "Descendante 10°")
};

// Whether the PA defaults apply: only in PA, and only while the travel angle, the work angle and
// the slope are all empty or the user has just agreed to replace the assembly photo when choosing
// the position. That answer is the position rule's own: an answer to any other question never
// lets the defaults overwrite what the user typed.
bool defautsPAApplicables(const QString &cle, const QString &angleAvance, const QString &angleSoudage,
                          const QString &pente, bool photoRemplacee);

// The defaults of a PA joint type; none when no joint type is selected, in which case only the
// push direction is ticked.
std::optional<DefautsPA> defautsPA(int indexType);

} // namespace Joint
