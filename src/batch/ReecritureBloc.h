#pragma once

#include "batch/ChoixRemplacement.h"
#include "platform/Erreur.h"

#include <QByteArray>
#include <QByteArrayView>

// The data block of one sheet (member Donnees.Tmp) with the ticked fields replaced.
//
// Only blocks of the layout FormatV6Long are rewritten: there each of the 92 items stands on a
// line of its own, at the place the layout table gives its field. A ticked field's line takes the
// window's value in the form the save writes it (a quoted text in Windows-1252, #TRUE#/#FALSE# for
// an option, the colour word); every other line stays byte for byte as it was, its line end and
// trailing blanks included, and so does whatever follows line 91. A value that Windows-1252
// cannot hold, or that holds a control character (the sheet would read a blank there), leaves
// its line as it was.
//
// The rules are tables in ReecritureBloc.cpp: which tick writes which fields, the dates that need
// all three texts, the value and unit pairs that need a unit, the header rule (a new creation
// date puts the language's placeholders into the modification date and clears the modifier) and
// the fields whose replacement clears "Cordon conforme" (line 90 becomes 0, even when the new
// value equals the old one).
//
// Refused, the block being left as it was: an older layout (cause Refus, detail its first item)
// and a block whose first 92 lines are not its first 92 items as the readers see them (cause
// FichierEndommage): a line holding a comma or a lone CR, a quote left open into the next line. The
// messages name no file; the caller adds it.
Resultat<QByteArray> ReecrireBloc(QByteArrayView bloc, const ChoixRemplacement &choix);
