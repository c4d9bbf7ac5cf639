#include "ModeSection.h"

namespace ModeSection {

Etat suivant(const QString &legende)
{
    if (legende == Section)
        return {Hauteur, QStringLiteral("mm"), QStringLiteral("Hauteur du cordon (Z)")};
    if (legende == Hauteur)
        return {Gorge, QStringLiteral("mm"), QStringLiteral("Hauteur de la gorge (a)")};
    // "a (gorge)" and any unrecognised caption both return to the section, in mm².
    return {Section, QStringLiteral("mm²"), QStringLiteral("Section du cordon (S)")};
}

} // namespace ModeSection
