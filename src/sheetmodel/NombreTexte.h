#pragma once

#include <QString>

#include <optional>

// The two ways the sheet reads a number from a field's text, and the ways it writes one back.
// Nothing here depends on the system locale for reading; only the shown separator follows it.
namespace NombreTexte {

// The number the text begins with, "." as the only separator; blanks are skipped and reading
// stops at the first character that cannot continue the number, so "1,5" reads 1, "12abc" 12
// and a text that does not begin with a number 0. It never fails.
double lirePoint(QStringView texte);
// The same over 8-bit text (the archive's Windows-1252 fields), without decoding it first.
double lirePoint(QByteArrayView texte);

// The whole text as a decimal number written with "," or "." (the travel speed, prices, and the
// texts the calculations show). Surrounding blanks and a leading sign are allowed; anything else
// that is not one digit run with at most one separator fails.
std::optional<double> lireVirgule(QStringView texte);

// Plain decimal notation with at most 15 significant digits, never an exponent, no trailing
// zeros: 6.8 gives "6,8" with separator ','. A value that is not finite gives "".
QString ecrireCourt(double valeur, QChar separateur);

// Exactly `decimales` decimals, rounded half away from zero on the value's 15-digit decimal
// form (2.675 gives "2,68"), no digit grouping. A value that is not finite gives "".
QString ecrireMotif(double valeur, int decimales, QChar separateur);

// The number unites × 10^-decimales with exactly `decimales` decimals, written from the whole
// number itself, as the lists of values need thousands of them: -5 with 1 decimal gives "-0,5",
// the same text ecrireMotif gives for -0.5.
QString ecrireUnites(int unites, int decimales, QChar separateur);

// The decimal separator of the default locale, which the shown values use.
QChar separateurLocal();

} // namespace NombreTexte
