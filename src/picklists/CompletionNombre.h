#pragma once

#include <QString>
#include <QStringView>

// Measured values are written with their decimals, so that "5" and "5.0" are one thickness in the
// lists and on the PDF page. Each kind applies to the text the field holds when it is left.
enum class Completion {
    Aucune,
    PointZeroSiPositif,     // ".0" after a value above 0 without "."
    PointZeroSiNonVide,     // ".0" after a non-empty text without "."
    PointZeroZeroSiNonVide, // ".00" after a non-empty text without "."
    PointZeroSiVolts,       // ".0" after a non-empty text without ".", when the unit reads "V"
    VitesseSelonUnite,      // the travel speed's decimal comma, by its unit
};

// The number at the start of a text, "." its only decimal separator; 0 for an empty or
// non-numeric text. It never depends on the system's locale.
double valeurTexte(QStringView texte);

// The text completed; unite is the text of the unit field beside the value (arc correction,
// travel speed).
QString completer(Completion completion, const QString &texte, const QString &unite);
