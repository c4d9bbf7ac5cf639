#pragma once

#include "platform/Cp1252.h"

#include <QByteArray>
#include <QStringList>

// Record lines written as the archive writer writes them, from their 56 fields; the fields of a
// sample record to start from.
namespace BaseExport {

inline QByteArray ligne(const QStringList &champs)
{
    return '"' + Cp1252::encode(champs.join(u';')) + "\r\"\r\n";
}

// An archived PA sheet; fields 50 to 53 spare, the safety bead "0" (yes), the direction "2" (neutral).
inline QStringList champs()
{
    // clang-format off
    return {"M21 Ar-18CO2", "15", "1.2", "G3Si1", "15", "PA Position à Plat", "PULSE", "110", "45", "3",
            "4.5", "Acier allié", "8.5", "220", "-1.5", "V", "24.5", "7.5", "mm/sec", "0",
            "0.05", "0.1", "0.5", "80", "%", "0.2", "0.1", "60", "%", "0.3",
            "0.2", "Dynamique", "-2", "#", "#", "#", "#", "#", "#", "#",
            "#", "#", "#", "Horizontale", "S355", "Bout à bout", "0", "1", "ISO 4063", "0°",
            "#", "#", "#", "#", "0", "2"};
    // clang-format on
}

// The sample with some fields changed.
inline QStringList avec(const QList<std::pair<int, QString>> &changes, QStringList c = champs())
{
    for (const auto &[champ, texte] : changes)
        c[champ] = texte;
    return c;
}

} // namespace BaseExport
