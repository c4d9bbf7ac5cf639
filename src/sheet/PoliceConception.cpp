/*
 * Builds the font used for design-time sizes. The family list is a fallback chain, and the first
 * installed family is used. The point size becomes a pixel size as at 96 dots per inch, so text
 * keeps the same pixel height whatever the screen's scaling.
 */
#include "PoliceConception.h"

#include <QStringList>

#include <cmath>

QFont policeConception(Police police, double points, bool gras)
{
    static const QStringList sansSerif = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                          QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                          QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    static const QStringList ronde = {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                      QStringLiteral("DejaVu Sans")};
    QFont f(police == Police::Ronde ? ronde : sansSerif);
    // Rounds to the nearest pixel: 8 pt gives 10.67, which becomes 11 px, and 12 pt gives exactly
    // 16 px.
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(gras);
    return f;
}
