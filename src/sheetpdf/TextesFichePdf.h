#pragma once

#include "platform/DescriptionDialogues.h"
#include "platform/Erreur.h"
#include "platform/Langue.h"

#include <QString>

#include <optional>

struct BilanLot;

// The texts, dialogs and messages of the sheet PDF commands. The page, the banner and the joint
// picture's message are French in every interface language; dialogs and the other messages are
// English for En and French otherwise.
namespace TextesFichePdf {

inline const QString BanniereEnCours = QStringLiteral("Création de la fiche *pdf en cours...");
inline const QString BanniereTerminee = QStringLiteral("Création de la fiche *.pdf terminée");

// The save dialog of the PDF command: the PDF files only, starting in the given folder with the
// name proposed; a name chosen without extension gets ".pdf".
DialogueFichier dialogueEnregistrer(Langue langue, const QString &dossier, const QString &nomPropose);
// The open dialog of the open-PDF command.
DialogueFichier dialogueOuvrir(Langue langue, const QString &dossier);

// The sheet asks for a joint picture that the program's picture set lacks.
Message imageJointIntrouvable();

// A PDF that could not be written, naming the file and the reason.
Message echecEcriture(Langue langue, const Erreur &erreur);

// A PDF the system could not show.
Message echecOuverture(Langue langue, const QString &chemin);

// The batch dialog's count: "Nombre de fichiers à convertir : 3"; nothing for another language.
std::optional<QString> nombreFichiers(Langue langue, int nombre);

// The end of a run over many sheets: what was written, what was left out and why.
Message bilan(Langue langue, const BilanLot &bilan);

} // namespace TextesFichePdf
