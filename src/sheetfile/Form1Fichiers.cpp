#include "sheet/Form1.h"

// The sheet files: the question about unsaved changes, Save, reading a sheet and the clean-up of
// the working folder. Until they are written, no sheet counts as changed and nothing is saved.

int Form1::DemandeSauvegarde(QuestionSauvegarde /*question*/)
{
    i_message = 0;
    return i_message;
}

IssueSauvegarde Form1::Save()
{
    return IssueSauvegarde::Echouee;
}

void Form1::NettoyerDossierTemp()
{
}

void Form1::lisOpen(const QString & /*fichier*/)
{
}
