#pragma once

#include <QByteArrayView>

// The words the exports write for the two option fields of a record, in Windows-1252 and in French
// whatever the interface language. A digit the writer never stores gives its own text back, so
// a damaged record never borrows the word of the record before it.
namespace MotsExport {

// The welding direction: "0" Tiré, "1" Poussé, "2" Neutre.
QByteArrayView sens(QByteArrayView chiffre);

// The safety bead in the CSV file: "0" OUI, "1" NON.
QByteArrayView cordonCsv(QByteArrayView chiffre);

// The safety bead in the workbook, read as a number: 0 OUI, any other number NON; a text that is
// no number ("#", an empty field) reads as 0.
QByteArrayView cordonXLS(QByteArrayView texte);

} // namespace MotsExport
