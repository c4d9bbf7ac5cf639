#pragma once

#include <QString>

// What a message box, a file dialog or an input box is to show, as plain values. The core builds
// them (its texts, its questions, its refusals) and hands them to the windows, which show them
// through Dialogues. Buttons, icons and answers keep the numbers the product's messages have
// always used (6 Yes, 7 No, 2 Cancel).
enum class Boutons {
    OK = 0,
    OKAnnuler = 1,
    AbandonReessayerIgnorer = 2,
    OuiNonAnnuler = 3,
    OuiNon = 4,
    ReessayerAnnuler = 5
};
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
    QString filtre;               // Qt form: "Fiche (*.trvx)", several separated by ";;"
    QString suffixeDefaut = {};   // a save dialog adds it to a name typed without one ("trvx")
    bool dossierExistant = false; // a save dialog refuses a name in a folder that does not exist
};

// An input box: a prompt, an entry line and OK / Cancel.
struct BoiteSaisie
{
    QString invite;
    QString titre; // empty: the program's name
};
