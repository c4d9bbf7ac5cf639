#pragma once

#include "ColonnesXLS.h"

#include "archive/TexteArchive.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// What the workbook export reads of a record, in Windows-1252: the cells of its table (the key's
// texts) and the values of its columns.
namespace ValeursXLS {

// A field as a cell of the export table: its text without double quotes; the safety bead as
// "OUI"/"NON" and the direction as its word. tampon holds the text when it had to change.
QByteArrayView cellule(int champ, TexteArchive::Decoupage &champs, QByteArray &tampon);

// The text a column shows (not the heat input): the cell as it stands, with "." written ",", or
// the value and its unit with a blank between them.
QByteArrayView texte(const ColonnesXLS::Colonne &colonne, TexteArchive::Decoupage &champs, QByteArray &tampon);

// The heat input in kJ/cm: current × voltage / travel speed / 100, each read as the number its
// text begins with (0 when none). Nothing for a speed of 0, nor for a quotient too large for a
// number (fields of hundreds of digits, a speed of 1e-310), whose cell stays empty: the workbook
// would hold "INF", which no reader of workbooks takes.
std::optional<double> energie(TexteArchive::Decoupage &champs);

} // namespace ValeursXLS
