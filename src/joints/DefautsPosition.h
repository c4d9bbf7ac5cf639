#pragma once

#include "platform/Langue.h"

#include <QList>
#include <QString>

#include <optional>

class CibleDefauts;

// What choosing a welding position fills in when its defaults apply, and what choosing a joint
// type fills in for the flat position PA: the steps as data, and the one interpreter that writes
// them into a sheet (the main window's, or one in memory).
namespace DefautsPosition {

enum class Action {
    CheminImage,    // the position's sketch := the program folder's file `texte`
    AngleAvance,    // travel angle text := `texte` ("" empties it)
    AngleSoudage,   // work angle text := `texte`
    IndexPente,     // slope list index := `valeur` (runs its change rule)
    ViderPente,     // slope text := ""
    Sens,           // tick Option_Sens(`valeur`) (runs the direction rule, SensSoudage)
    AucunSens,      // untick the three Option_Sens (no rule runs)
    IndexTypeJoint, // joint type list index := `valeur` (runs its change rule)
    AngleDefautPA,  // the PA defaults of the joint type (appliquerPA)
};

struct Etape
{
    Action action;
    QString texte;
    int valeur = -1;
};

// The defaults of a position key (Joint::clePosition: "PA" … "PG", "H-", "J-"), in the order
// they are written; empty for any other key.
const QList<Etape> &etapes(const QString &cle);

// Writes the defaults of the position in the target's position field into the target, in order.
// Returns the joint type a position chose for itself (the 45° positions have one), to be kept
// once the joint-type list is rebuilt. `photoRemplacee`: the user has just agreed to replace the
// assembly photo by the position's sketch, which lets the PA defaults overwrite typed angles.
std::optional<QString> appliquer(CibleDefauts &cible, bool photoRemplacee);

// The PA defaults of the joint type selected (Joint::defautsPA), when they apply
// (Joint::defautsPAApplicables), then the push direction ticked.
void appliquerPA(CibleDefauts &cible, bool photoRemplacee);

// The question asked before a position's sketch replaces a photo the user put in the assembly
// box (Yes/No, question icon, No by default); nothing in a language other than Fr and En.
struct Question
{
    QString texte;
    QString titre;
};
std::optional<Question> questionPhoto(Langue langue);

} // namespace DefautsPosition
