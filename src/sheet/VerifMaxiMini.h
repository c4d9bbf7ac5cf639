#pragma once

#include "platform/Langue.h"

#include <QString>

#include <optional>

// What leaving a welding field does to its text before the list writer keeps it: the number is
// tidied (12. gives 12, .5 gives 0.5, -.5 gives -0.5), a parameter number loses a leading zero
// and retitles the sheet, and a measured value is checked against the range of its unit.
namespace VerifMaxiMini {

struct Limites
{
    double maxi;
    double mini;
};

// The range of ComboMAG(index) for the list index of the unit chosen beside it (ComboMAG(26)
// for 25, 29 for 28, 35 for 34, 39 for 38; -1 for none). Nothing for a field without a range
// and for the travel speed without a unit.
std::optional<Limites> limites(int index, int indexUnite);

// The three tidying steps, applied to any field's text.
QString normaliser(const QString &texte);

// What the rule reads besides the field itself.
struct Contexte
{
    Langue langue = Langue::Autre; // str_Language: the messages and title exist in Fr and En
    QString marqueGenerateur;      // ComboMAG(2)
    int uniteCorrectionArc = -1;   // list index of ComboMAG(26)
    int uniteVitesse = -1;         // list index of ComboMAG(29)
    int uniteArcOn = -1;           // list index of ComboMAG(35)
    int uniteArcOff = -1;          // list index of ComboMAG(39)
    QString courantArcOn;          // text of ComboMAG(34), checked when its unit 35 is left
    QString courantArcOff;         // text of ComboMAG(38), checked when its unit 39 is left
};

struct Resultat
{
    QString texte;                // the left field's text once tidied
    std::optional<QString> titre; // the new caption of Lbl_TypeFiche
    // The field refused, to be emptied and given the focus after the message: the left field,
    // or the current 34 or 38 when its unit 35 or 39 was left. -1: nothing refused.
    int champRefuse = -1;
    QString message; // shown with the critical icon and OK before emptying; empty: none
};

// ComboMAG(index) is left holding `texte`.
Resultat verifier(int index, const QString &texte, const Contexte &contexte);

} // namespace VerifMaxiMini
