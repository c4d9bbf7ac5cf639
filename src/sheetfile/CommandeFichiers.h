#pragma once

#include "sheetmodel/IssueSauvegarde.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class FenetreFiche;
class HoteFichiers;
class QAction;

// The commands of the File menu: New, Open, the recent files, Save, Save as and Quit, with the
// question about unsaved changes that those replacing the sheet or ending the program put first.
// They go on only when the sheet is unchanged, the user answers "No", or the save was written.
class CommandeFichiers : public QObject
{
    Q_OBJECT

public:
    // The items of the File menu that list the recent files: the submenu's item and its entries.
    struct MenusRecents
    {
        QAction *recent = nullptr;
        std::array<QAction *, 4> entrees{};
    };

    CommandeFichiers(FenetreFiche &fenetre, HoteFichiers &hote, const MenusRecents &menus, QObject *parent = nullptr);

    // Saves the sheet under its file, asking for one when it has none. Callers that follow the
    // flags of old read b_annule (false only after the refusal for a missing parameter number)
    // and i_Cancel (1 after that refusal, 0 after a written save).
    IssueSauvegarde Save();
    bool b_annule = false;
    int i_Cancel = 0;

    // Whether a command that replaces the sheet, or ends the program, may go on: only an
    // unchanged sheet, the answer "No" or a save that was written lets it.
    bool continuerApresQuestion(QuestionSauvegarde question);

    // Reads a sheet file into the window. The caption names the file while it is read; a file
    // that is refused gives the window back its sheet, file and caption, then says why.
    void lireFiche(const QString &chemin);

    // Opening the File menu lists the recent files, each entry the path it opens; false, with the
    // submenu disabled, when there is none.
    bool listerFichiersRecents();

public slots:
    void mnuNouvelleFiche_Click();
    void mnuOuvrir_Click();
    void mnuEnregistrer_Click();
    void mnuEnregistrerSous_Click();
    void mnuQuitter_Click();
    // The recent file of the entry of that rank (0 to 3), as the menu last listed them.
    void OuvrirFichierRecent(int rang);

private:
    std::optional<QString> demanderFichierEnregistrement();

    FenetreFiche &m_fenetre;
    HoteFichiers &m_hote;
    MenusRecents m_menus;
    std::array<QString, 4> m_fichiersRecents;
    QString m_dossierDialogue; // where the next file dialog opens
};
