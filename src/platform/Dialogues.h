#pragma once

#include <QString>
#include <QStringList>

#include <span>

class Erreur;

// Message boxes, input boxes and file dialogs behind one interface: the windows ask through it, the program
// answers with real dialogs and the tests with a script. Buttons, icons and answers keep the
// numbers the product's messages have always used (6 Yes, 7 No, 2 Cancel).
enum class Boutons { OK = 0, OKAnnuler = 1, AbandonReessayerIgnorer = 2, OuiNonAnnuler = 3, OuiNon = 4, ReessayerAnnuler = 5 };
enum class Icone { Aucune = 0, Critique = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class BoutonDefaut { Premier = 0, Deuxieme = 256, Troisieme = 512 };

namespace Reponse {
enum : int { Aucune = 0, OK = 1, Annuler = 2, Abandon = 3, Reessayer = 4, Ignorer = 5, Oui = 6, Non = 7 };
}

struct Message
{
    QString texte;
    QString titre; // empty: the program's name
    Boutons boutons = Boutons::OK;
    Icone icone = Icone::Aucune;
    BoutonDefaut defaut = BoutonDefaut::Premier;
};

struct DialogueFichier
{
    enum class Sorte { Ouvrir, OuvrirPlusieurs, Enregistrer, Dossier };
    Sorte sorte = Sorte::Ouvrir;
    QString titre;
    QString dossierDepart;
    QString nomPropose;
    QString filtre; // Qt form: "Fiche (*.trvx)", several separated by ";;"
    QString suffixeDefaut = {}; // a save dialog adds it to a name typed without one ("trvx")
    bool dossierExistant = false; // a save dialog refuses a name in a folder that does not exist
};

// An input box: a prompt, an entry line and OK / Cancel.
struct BoiteSaisie
{
    QString invite;
    QString titre; // empty: the program's name
};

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
void signaler(const Erreur &erreur, const QString &langue);

// The caption of the button of an answer, in the interface language (LangueInterface).
QString texteBouton(int reponse);

// The name of the running program without folder and extension: the title of untitled messages.
QString nomProgramme();

// Whether the folder of a path exists: a save dialog that wants an existing folder refuses the
// path otherwise, with the file dialog's own message (Qt's words, in the interface language once
// its translations are loaded).
bool dossierDuCheminExiste(const QString &chemin);
QString messageDossierIntrouvable(const QString &chemin);
