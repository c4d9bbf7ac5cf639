#pragma once

#include <QString>

// The bead-size frame Frame4 shows the section, the leg height Z or the throat a of the bead; its
// caption says which, and each double-click moves on to the next.
namespace ModeSection {

inline const QString Section = QStringLiteral("Section");
inline const QString Hauteur = QStringLiteral("Z (Ht)");
inline const QString Gorge = QStringLiteral("a (gorge)");

struct Etat
{
    QString legende;   // caption of Frame4
    QString unite;     // caption of Label34
    QString infoBulle; // tooltip of Frame4
};

// The state after a double-click on the frame with this caption: "Section", "Z (Ht)",
// "a (gorge)", then "Section" again; any other caption goes to "Section".
Etat suivant(const QString &legende);

} // namespace ModeSection
