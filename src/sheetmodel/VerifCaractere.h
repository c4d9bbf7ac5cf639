#pragma once

#include <QString>

#include <functional>

// The keystroke filter of every editable field. A field's Tag says what may be typed into it:
// a class letter, then the longest text the field takes ("A15", "V4", "N0"). The filter decides
// for one key at a time; a refused key comes back as 0 and the caller beeps.
namespace VerifCaractere {

inline constexpr char16_t Refus = 0;
inline constexpr char16_t RetourArriere = 8;
inline constexpr char16_t Entree = 13;

// The index the settings window passes for its price and weight boxes, which write a decimal
// comma as the travel speed ChampMAG::VitesseSoudage does.
inline constexpr int IndexPrix = 999;

// The longest text a Tag allows: the digits after the class letter, 0 when there are none.
int longueurMaxi(QStringView tag);

// The character to insert for `caractere` typed into a field with this Tag that holds `texte`
// (the whole text counts, selected or not), or Refus.
char16_t filtrer(QStringView tag, QStringView texte, char16_t caractere, int index);

struct Collage
{
    QString texte;      // what goes in place of the selection
    bool refus = false; // a character was refused: the caller beeps once
};

// The filter of one key for a field holding `texte`: the character to insert, or Refus.
using FiltreTouche = std::function<char16_t(QStringView texte, char16_t caractere)>;

// A pasted text goes through `filtre` as if typed character by character into the field with
// its selection removed. Control characters (a copied line break) are dropped without a refusal:
// they are never part of a field's value.
Collage coller(QStringView texte, qsizetype debutSelection, qsizetype longueurSelection, QStringView colle,
               const FiltreTouche &filtre);

// Pasting into a field that only the keystroke filter guards.
Collage filtrerCollage(QStringView tag, QStringView texte, qsizetype debutSelection, qsizetype longueurSelection,
                       QStringView colle, int index);

} // namespace VerifCaractere
