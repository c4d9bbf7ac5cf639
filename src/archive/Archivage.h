#pragma once

#include "platform/DescriptionDialogues.h"
#include "platform/Erreur.h"
#include "platform/Langue.h"

#include <QString>

#include <optional>

struct FicheParametres;

// The question put before a sheet is appended to its database. The program answers it with its
// window; tests answer it from a script.
struct ReponseArchivage
{
    bool archiver = false;       // "Oui"; "Non" and closing the window are false
    bool nePlusAfficher = false; // the box "Ne plus afficher ce message ..." when the window closed
};

class QuestionArchivage
{
public:
    virtual ~QuestionArchivage() = default;

    // Asks modally. titre is empty when the interface language is neither French nor English: the
    // window then keeps the title it has. nomFichier is already cut to what the window shows.
    // nePlusAfficher is the state the box must show.
    virtual ReponseArchivage poser(const QString &titre, const QString &nomFichier, bool nePlusAfficher) = 0;
};

// What archiving needs besides the sheet: the main window's settings and the caller.
struct ContexteArchivage
{
    QString dossierArchive; // the archive folder, without trailing separator
    QString nomFichier;     // the sheet file's name, without folder
    Langue langue = Langue::Autre;
    bool depuisMenu = false; // the archive command, which always asks; Save asks only until the
                             // box "Ne plus afficher" is ticked
};

enum class ResultatArchivage {
    NonValidee,     // no position, or the sheet is not validated: nothing done, nothing to say
    ChampManquant,  // a required field is empty: nothing done, nothing to say
    BaseOccupee,    // another program holds the database: refused
    BaseIllisible,  // the database cannot be expanded: refused, left as it was
    Doublon,        // the database holds these conditions already
    NonDemande,     // the box is ticked and Save called: nothing asked, nothing appended
    Refusee,        // "Non" or the window closed
    Archivee,       // appended: "Archivage terminé."
    EchecEcriture,  // "Oui", but the database could not be written: database as it was
    MemoireRefusee, // the system refused the memory at some step: database as it was
};

// What archiving did and, when it did not append, why: erreur names the database for a refusal
// (in use, unreadable, duplicate), a write that failed or memory refused.
struct IssueArchivage
{
    ResultatArchivage resultat = ResultatArchivage::NonValidee;
    Erreur erreur;
};

// Appends the validated sheet to the database of its position, after the duplicate test and the
// question. The database is read and, only when a record is appended, replaced whole and
// atomically; it is held against other copies of the program meanwhile, the question included.
// memoAfficheArchivage is the caller's state of the box "Ne plus afficher ce message => pas
// d'archivage dans la base", kept for the rest of the run: read to decide whether Save asks,
// updated from the answer. The window then shows messageArchivage().
IssueArchivage Archive(const FicheParametres &fiche, const ContexteArchivage &contexte, QuestionArchivage &question,
                       bool &memoAfficheArchivage);

// The message that closes archiving, in the interface language where the failure has words of
// both; none for the results that say nothing (not validated, a field missing, not asked, "Non").
std::optional<Message> messageArchivage(const IssueArchivage &issue, Langue langue);

// The question's title naming the database about to grow, "Archivage dans la base ArchivePA.trvd";
// empty for a language other than French and English.
QString titreQuestionArchivage(Langue langue, const QString &code);

// Messages of archiving, in French whatever the interface language.
namespace MessagesArchivage {
inline const QString DejaArchive = QStringLiteral("Paramètres déjà archivés dans la base de données");
inline const QString Termine = QStringLiteral("Archivage terminé.");
} // namespace MessagesArchivage
