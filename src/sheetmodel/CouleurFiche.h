#pragma once

#include <QColor>
#include <QString>

#include <array>

// The sheet's colour: a French word in files, settings and the archive, a colour value
// (&H00BBGGRR, red in the low byte) on the window and the PDF page.
namespace CouleurFiche {

inline constexpr long Jaune = 65535;

// The value of a word; any other word, the empty one included, gives yellow.
long valeur(const QString &mot);

// The word of a value; any other value gives "jaune".
QString mot(long valeur);

// The screen colour of a value.
QColor couleur(long valeur);

// The six words in the order of the settings window's options.
const std::array<QString, 6> &mots();

} // namespace CouleurFiche
