#pragma once

#include <QString>
#include <QStringView>

namespace Joint {

// The number a field's text begins with (blanks skipped, an optional sign, digits, "." and
// decimals); 0 when the text does not begin with a number.
double nombreEnTete(QStringView texte);

// The welding direction buttons, by their index.
enum class Sens { Tire = 0, Pousse = 1, Neutre = 2 };

// The direction a travel angle means: push below 90, pull above, neutral at 90.
Sens sensPourAngle(double angle);

// The travel-angle sketch of the sheet window for an angle: 0 ("no angle") for 1 and below and for
// negative angles, otherwise 35 to 145 by 5. Every angle belongs to a band: one that falls between
// two bands of the product's table goes to the nearer one, an exact middle to the upper one.
int numeroImageAvance(double angle);

// The same for the printed sheet, whose bands run from whole degrees ("38" to "42.9" is 40). An
// angle in no band prints the 90° sketch: below 0, above 147.9, or between one band's end and the
// next one's start ("37.95").
int numeroImageAvancePage(double angle);

// The sketch file of a band number, the product's way: "Images\Angle75.jpg".
QString fichierImageAvance(int numero);

} // namespace Joint
