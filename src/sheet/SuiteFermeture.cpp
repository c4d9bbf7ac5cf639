/*
 * Turns the answer to the close prompt into what the window does next, and says whether a save
 * ends the close. With no answer, the window stays only if the sheet changed.
 */
#include "SuiteFermeture.h"

#include "platform/DescriptionDialogues.h"

SuiteFermeture suiteFermeture(int reponse, bool feuilleChangee)
{
    switch (reponse) {
    case Reponse::Non:
        return SuiteFermeture::Terminer;
    case Reponse::Oui:
        return SuiteFermeture::Enregistrer;
    case Reponse::Aucune:
        return feuilleChangee ? SuiteFermeture::Rester : SuiteFermeture::Terminer;
    // Any answer other than the three listed keeps the window open.
    default:
        return SuiteFermeture::Rester;
    }
}

// Only a completed save ends the close; any other outcome keeps the window.
bool terminerApres(IssueSauvegarde issue)
{
    return issue == IssueSauvegarde::Enregistree;
}
