#pragma once

#include "platform/DescriptionDialogues.h"
#include "platform/Langue.h"
#include "sheetmodel/IssueSauvegarde.h"

#include <QString>

#include <optional>

// The question put before a command replaces a changed sheet or ends the program, and what the
// command does with the answer.

// The sheet the question names: its file as stored, or "Nouvelle Fiche" / "New Sheet" for a sheet
// that has none.
QString nomFicheQuestion(const QString &fichier, Langue langue);

// The question of the command in the language (Fr or En); none for another language, which
// asks nothing.
std::optional<Message> questionSauvegarde(QuestionSauvegarde commande, Langue langue, const QString &nomFiche);

enum class SuiteQuestion {
    Continuer,   // the command goes on without saving
    Enregistrer, // save first; the command goes on only when the sheet was written
    Arreter,     // the command ends and the sheet stays as it is
};

// reponse: 6 Yes, 7 No, 2 Cancel, 0 when no question was shown. An unchanged sheet goes on. A
// changed sheet about which nothing could be asked is saved first, except when the program is
// to end: then nothing happens, since ending would lose it.
SuiteQuestion suiteQuestion(QuestionSauvegarde commande, int reponse, bool ficheChangee);
