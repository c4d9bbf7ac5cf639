#pragma once

#include "platform/Langue.h"
#include "sheetmodel/FicheParametres.h"
#include "sheetmodel/IssueSauvegarde.h"

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// What a command needs of the main window and of the sheet open in it. The main window implements
// it; a command (sheet PDF, comparison and copy, batch replacement, archive browser, file commands,
// pictures) reaches the window through nothing else, and owns its own windows.
class FenetreFiche
{
public:
    virtual ~FenetreFiche() = default;

    // The sheet in the window as values.
    virtual FicheParametres ficheActuelle() const = 0;
    // Puts a sheet into the window as a program fill, as reading a file does.
    virtual void poserFiche(const FicheParametres &fiche) = 0;
    // The file the sheet in the window belongs to; empty for a sheet never saved.
    virtual QString cheminFiche() const = 0;
    // The archive folder as the settings give it, without final separator; empty for none.
    virtual QString adresseArchive() const = 0;

    // The interface language as the settings give it: Fr, En, or Autre for any other setting.
    virtual Langue langue() const = 0;
    // A window a command makes after start-up takes the texts the language switches so far
    // would have given it.
    virtual void traduireNouvelleFenetre(QObject *fenetre) = 0;

    // The banner of long commands, shown over the window with the command's text, and taken away.
    virtual void montrerBanniere(const QString &texte) = 0;
    virtual void cacherBanniere() = 0;
    // The menus named are held (disabled) while a command works, and given back as the window's
    // state allows.
    virtual void retenirMenus(const QStringList &noms, bool retenus) = 0;

    // Whether the sheet has changes that are not saved, and the question before a command that
    // replaces it: 6 Yes, 7 No, 2 Cancel, or 0 when nothing was asked.
    virtual bool ficheModifiee() = 0;
    virtual int DemandeSauvegarde(QuestionSauvegarde question) = 0;
    // Saves the sheet in its file, asking for one when it has none; what became of it was said.
    virtual IssueSauvegarde Save() = 0;
    // The question before a command that replaces the sheet, and the save it asks for: whether
    // the command may go on (an unchanged sheet, "No", or a save that was written).
    virtual bool continuerApresQuestion(QuestionSauvegarde question) = 0;

    // The parent of the command's windows and dialogs.
    virtual QWidget *fenetre() = 0;
};
