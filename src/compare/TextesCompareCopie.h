#pragma once

#include "platform/DescriptionDialogues.h"
#include "platform/Erreur.h"
#include "platform/Langue.h"

#include <QString>

// The dialogs, questions and messages of the comparison and the copy, in the interface language:
// English for En, French otherwise, so that no question goes unasked and no failure unsaid.
namespace TextesCompareCopie {

// Both banners say this in both languages.
inline const QString BanniereComparaison = QStringLiteral("COMPARAISON EN COURS...");
inline const QString BanniereCopie = QStringLiteral("COPIE EN COURS...");

// The open dialog of the first (1) or second (2) file to compare, starting in that folder.
DialogueFichier dialogueComparaison(Langue langue, int numero, const QString &dossier);

// The copy's open dialog (the source), its input box (the new number), the message refusing the
// number, and its save dialog (the destination), which proposes "Trevolux_<number>.trvx".
DialogueFichier dialogueSourceCopie(Langue langue, const QString &dossier);
BoiteSaisie saisieNumero(Langue langue);
Message refusNumero(Langue langue);
DialogueFichier dialogueDestinationCopie(Langue langue, const QString &dossier, const QString &numero);

// Whether to open the copy just written; "No" is the default answer.
Message questionOuvrirCopie(Langue langue);

// A failure of either command, naming the file and the reason.
Message echec(Langue langue, const Erreur &erreur);

} // namespace TextesCompareCopie
