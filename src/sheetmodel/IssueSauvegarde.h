#pragma once

// What became of a save. The commands that save before they go on (closing the window, Quit,
// Open, Open recent, New, Copy) go on only after a completed save; a refusal, a cancelled dialog
// or a failure keeps the sheet where it is.
enum class IssueSauvegarde {
    Enregistree, // written, snapshot retaken
    Refusee,     // no parameter number: Save said so (b_annule False, i_Cancel 1)
    Annulee,     // the user cancelled the save dialog
    Echouee,     // an error stopped it; Save showed the reason
};

// The command that asks whether to save the sheet first; each has its own question.
enum class QuestionSauvegarde { Nouveau, Ouvrir, OuvrirRecent, Quitter, Fermer, Copier };
