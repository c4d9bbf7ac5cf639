#pragma once

#include "DescriptionDialogues.h"
#include "Langue.h"

#include <QString>
#include <QStringList>

#include <span>

class Erreur;

// Message boxes, input boxes and file dialogs behind one interface: a service of the windows, which
// show through it what they and the core describe (DescriptionDialogues.h). The program answers
// with real dialogs and the tests with a script. No file of the core includes this header: the
// core reports (Erreur, Resultat, Message values) and its windows show; a test of tests/build
// checks it.
class Dialogues
{
public:
    virtual ~Dialogues() = default;

    // The answer: one of Reponse.
    virtual int message(const Message &message) = 0;

    // The chosen paths; empty when the dialog was cancelled.
    virtual QStringList fichiers(const DialogueFichier &dialogue) = 0;

    // The text typed; empty when the box was cancelled.
    virtual QString saisie(const BoiteSaisie &saisie) = 0;

    int message(const QString &texte, Boutons boutons, Icone icone, const QString &titre = {},
                BoutonDefaut defaut = BoutonDefaut::Premier);
    QString fichier(const DialogueFichier &dialogue);
};

// The dialogs the program uses now. Until one is installed, messages go to the log and every
// dialog and input box answers as if cancelled, so code without windows never blocks on a question.
Dialogues &dialogues();
void installerDialogues(Dialogues *d);

// The answers of a box's buttons, in the order the buttons stand.
std::span<const int> reponsesDes(Boutons boutons);

// The answer a message box gives when its default button is taken.
int reponseParDefaut(Boutons boutons, BoutonDefaut defaut);

// Shows why a command did not do its work, in the interface language: a refusal as information,
// any other failure as a warning.
void signaler(const Erreur &erreur, Langue langue);

// The caption of the button of an answer, in the interface language (LangueInterface).
QString texteBouton(int reponse);

// The name of the running program without folder and extension: the title of untitled messages.
QString nomProgramme();

// Whether the folder of a path exists: a save dialog that wants an existing folder refuses the
// path otherwise, with the file dialog's own message (Qt's words, in the interface language once
// its translations are loaded).
bool dossierDuCheminExiste(const QString &chemin);
QString messageDossierIntrouvable(const QString &chemin);
