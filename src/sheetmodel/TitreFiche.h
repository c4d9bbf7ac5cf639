#pragma once

#include "platform/Langue.h"

#include <QString>

#include <optional>

// The sheet's title Lbl_TypeFiche: a base text of the interface language followed by the
// parameter number ComboMAG(13).
namespace TitreFiche {

inline const QString BaseFr = QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG ");
inline const QString BaseEn = QStringLiteral("SHEET PARAMETERS WELD MIG/MAG ");

// The number as the title writes it: unchanged, or for a group-task-programme number of the
// SKS generators (it holds a "-") "G", the group, "-T", the task, "-P", the programme
// ("1-12-5" gives "G1-T12-P5", "1-2-5" gives "G1-T2-P5").
QString numero(const QString &numeroParametre);

// The whole title; nothing for a language other than Fr and En, where the title stays.
std::optional<QString> titre(Langue langue, const QString &numeroParametre);

} // namespace TitreFiche
