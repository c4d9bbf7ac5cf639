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

// The travel-angle sketch of the sheet window for an angle: 0 ("no angle") from 0 to 1, otherwise
// 35 to 140 by 5 in their bands ("1.1" to "37.5" is 35, "37.51" to "42.5" is 40). Every other
// angle shows 145: above 142.5, below 0, and between one band's end and the next one's start
// ("37.505").
int numeroImageAvance(double angle);

// The same for the printed sheet, whose bands run from whole degrees ("38" to "42.9" is 40). An
// angle in no band prints the 90° sketch: below 0, above 147.9, or between one band's end and the
// next one's start ("37.95").
int numeroImageAvancePage(double angle);

// The sketch file of a band number, the product's way: "Images\Angle75.jpg".
QString fichierImageAvance(int numero);

} // namespace Joint
