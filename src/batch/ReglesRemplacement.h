#pragma once

#include "sheetmodel/VerifCaractere.h"

#include <QString>
#include <QStringList>

#include <span>

// The rules of the replacement window's welding fields ComboMAG(index), without the window.
// They differ from the sheet window's: a value out of range is emptied without a message, the
// arc-correction list of any unit but "%" is the volts list, and a pick recalculates nothing.
namespace ReglesRemplacement {

// The unit field beside a value field (26 for 25, 29 for 28, 35 for 34, 39 for 38); -1 for none.
int champUnite(int index);

// A key typed into ComboMAG(index), with its Tag, holding `texte` (the whole text counts,
// selected or not); `texteUnite` is the text of the field's unit field. The character to insert
// (the travel speed writes "." as ","), or VerifCaractere::Refus. Enter is not handled here.
char16_t touche(int index, QStringView tag, QStringView texte, QStringView texteUnite, char16_t caractere);

// The text ComboMAG(index) keeps when the user leaves it: numbers tidied, a value outside the
// range of its unit emptied, a unit that is none of its field's words emptied. Numbers are read
// the program's way (NombreTexte), never by the system locale.
QString sortie(int index, const QString &texte, const QString &texteUnite);

// What selecting an entry of ComboMAG(index) does.
enum class Changement {
    Marque,          // 0, 2, 4: the brand's type lists
    ListeCorrection, // 26: the arc-correction list for the unit
    UniteVitesse,    // 29: the travel speed converted into the unit
    Rien,
    TexteEntree, // the field's text becomes the text of its entry
};
Changement changement(int index);

// The arc-correction list for the position of the unit chosen in ComboMAG(26): "-30" to "30" for
// "%" (position 0), the volts list "-40.0" to "40.0" for any other.
const QStringList &listeCorrectionArc(int positionUnite);

// The units an opening of the window puts back where their fields were emptied, in the order it
// does so, with the value field each rebuilds and the entry of the default.
struct UniteDefaut
{
    int unite;
    int valeur;
    const char16_t *texte;
    int position;
};
std::span<const UniteDefaut> unitesDefaut();

} // namespace ReglesRemplacement
