#pragma once

#include "sheetmodel/IssueSauvegarde.h"

// What closing the main window does after the question about unsaved changes.
enum class SuiteFermeture {
    Terminer,    // clean the working folder and end the program
    Enregistrer, // save first; end only when the save was written
    Rester,      // the window stays open with its sheet
};

// reponse: the answer to the question (6 Yes, 7 No, 2 Cancel, 0 when none was shown).
// feuilleChangee: the sheet counts as changed; without a question, an unchanged sheet ends the
// program and a changed one stays.
SuiteFermeture suiteFermeture(int reponse, bool feuilleChangee);

// After "Yes": only a written sheet lets the program end; a refused, cancelled or failed save
// keeps the window and the sheet.
bool terminerApres(IssueSauvegarde issue);
