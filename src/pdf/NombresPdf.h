#pragma once

#include <QByteArray>

// Numbers as the PDF writer puts them into the file: always with a point, never with an exponent,
// never in the system's number format.

// The forms below written at `sortie`, which has room for kLongueurNombre characters; they give
// back the end of what they wrote.
constexpr int kLongueurNombre = 340;

// The value with exactly `decimales` decimals (at most 9), halves rounded away from zero. The
// rounding works on the shortest decimal form of the value, so 2.675 gives 2.68 as the user wrote
// it; a value that rounds to zero is written without a minus sign.
char *FormatNumber(char *sortie, double valeur, int decimales);
void FormatNumber(QByteArray &sortie, double valeur, int decimales);
QByteArray FormatNumber(double valeur, int decimales);

// The value with at most 15 significant digits, without trailing zeros or trailing point
// (595.28, 612, 28.3464566929134): media boxes and link rectangles.
char *FormatCourt(char *sortie, double valeur);
void FormatCourt(QByteArray &sortie, double valeur);
QByteArray FormatCourt(double valeur);

// The value rounded to the nearest whole number, halves to the even neighbour, which must fit in
// 16 bits; ErreurPlumet otherwise.
qint16 Entier16(double valeur);

// Whole numbers in decimal.
char *ecrireEntier(char *sortie, qint64 valeur);
void ajouterEntier(QByteArray &sortie, qint64 valeur);
