#pragma once

#include "sheetmodel/VerifCaractere.h"

#include <QString>

// The key rules of a welding field ComboMAG(index), applied before the keystroke filter.
namespace ToucheComboMAG {

struct Resultat
{
    char16_t caractere = VerifCaractere::Refus; // to insert, or Refus (the caller beeps once)
    bool viderChamp = false;                    // the joint orientation empties itself on any key
};

// A key other than Enter (Enter only moves the focus) typed into ComboMAG(index) with this Tag,
// holding `texte`; `texteUnite` is the text of the arc-correction unit ComboMAG(26), which must
// be chosen before the arc correction takes a key.
Resultat filtrer(int index, QStringView tag, QStringView texte, QStringView texteUnite, char16_t caractere);

// Pasting into ComboMAG(index) under the same rules; the joint orientation refuses the paste
// without emptying itself.
VerifCaractere::Collage coller(int index, QStringView tag, QStringView texte, qsizetype debutSelection,
                               qsizetype longueurSelection, QStringView texteUnite, QStringView colle);

// The fields chosen from their list only: a key other than Up and Down is cancelled when it is
// pressed, and the field is not unlocked by it.
bool choixSeul(int index);

} // namespace ToucheComboMAG
