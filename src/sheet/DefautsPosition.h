#pragma once

#include <QList>
#include <QString>

#include <optional>

// What choosing a welding position ComboMAG(15) fills in when its defaults apply, and what
// choosing a joint type ComboMAG(56) fills in for the flat position PA.
namespace DefautsPosition {

// The position key: the first two characters of the position text ("PA" … "PG", "H-", "J-").
QString cle(const QString &textePosition);

enum class Action {
    CheminImage,    // str_CheminImage(4) := the program folder's file `texte`
    AngleAvance,    // ComboMAG(18) text := `texte` ("" empties it)
    AngleSoudage,   // ComboMAG(19) text := `texte`
    IndexPente,     // ComboMAG(54) list index := `valeur` (runs its change rule)
    ViderPente,     // ComboMAG(54) text := ""
    Sens,           // tick Option_Sens(`valeur`) (runs the direction rule, SensSoudage)
    AucunSens,      // untick the three Option_Sens (no rule runs)
    IndexTypeJoint, // ComboMAG(56) list index := `valeur` (runs its change rule)
    AngleDefautPA,  // the PA defaults of the joint type (defautTypeJointPA), then tick Poussé
};

struct Etape
{
    Action action;
    QString texte;
    int valeur = -1;
};

// The defaults of the position key, in the order they are written; empty for any other key.
const QList<Etape> &etapes(const QString &cle);

// The PA defaults of a joint type by its list index: travel angle, work angle, slope list index,
// written in that order. Nothing for no selection (-1) or an index without defaults.
struct DefautPA
{
    QString angleAvance;
    QString angleSoudage;
    int indexPente;
};
std::optional<DefautPA> defautTypeJointPA(int indexTypeJoint);

// The question asked before a position's sketch replaces a photo the user put in the assembly
// box (Yes/No, question icon, No by default); nothing in a language other than "Fr" and "En".
struct Question
{
    QString texte;
    QString titre;
};
std::optional<Question> questionPhoto(const QString &langue);

} // namespace DefautsPosition
