#pragma once

#include "BaseArchive.h"
#include "BoitesRecherche.h"
#include "RechercheArchive.h"
#include "platform/Langue.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

class BoiteCombo;
class Etiquette;
class HoteFrmBase;
class ImageRedim;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

// The archive browser: the database of one welding position, searched by wire diameter with an
// optional thickness, transfer mode and gas; every match is one row of the 46 result lists, which
// stand on one row together. It is shown modally over the main window by a position's database
// menu and hidden by its close command or once a sheet has been made from a result; its close box
// ends it, and the next opening makes a new one.
//
// The browser keeps the position code it was opened on; the commands that work on its database
// take that code, never the caption. Each command's menu item is enabled where the command is
// connected to it; the Convertir items are the exports' (ConversionsNavigateur).
class Frm_Base : public QDialog
{
    Q_OBJECT

public:
    Frm_Base(HoteFrmBase &hote, QWidget *parent = nullptr);
    ~Frm_Base() override;

    // --- Controls (the names are those of the design) ---------------------------------------
    std::array<BoiteCombo *, BoitesRecherche::Nombre> ComboBase{};
    Etiquette *Lbl_NumLigne = nullptr;
    QLineEdit *Txt_Trouve = nullptr;
    QPushButton *Cmd_Valider = nullptr;
    ImageRedim *ImageRedim1 = nullptr; // the position's assembly sketch
    ImageRedim *ImageRedim2 = nullptr; // its work-angle sketch
    ImageRedim *ImageRedim3 = nullptr; // the wire-impact sketch
    QAction *mnu(const QString &nom) const;

    // --- The database shown ------------------------------------------------------------------
    // Prepares an opening on a position: the three sketches, the caption of the interface
    // language, the results emptied, the design's locks back, the size and the place. The
    // criteria keep what the previous opening left.
    void ouvrirSur(const BaseArchive::Position &position);
    QString codePosition() const { return m_code; }
    // The database file of that position in the archive folder.
    QString cheminBase() const;

    // The result chosen in the lists (Lbl_NumLigne), with its line in the database; nothing while
    // no row is chosen.
    const ResultatArchive *resultatChoisi() const;
    // The results of the last search, in the order of the database, and the language they are
    // listed in.
    const QList<ResultatArchive> &resultats() const { return m_recherche.trouves; }
    Langue langueResultats() const { return m_langueResultats; }

    // Empties the 46 result lists, the count and the chosen row; the criteria stay.
    void viderResultats();

    // Whether the last showing ended by the window's close box.
    bool fermeeParSaCase() const { return m_fermeeParSaCase; }

    // --- Events --------------------------------------------------------------------------------
    void ComboBase_Click(int index);
    void ComboBase_GotFocus(int index);
    // Key codes are the Windows virtual-key codes (8 Backspace, 13 Enter, 38 Up, 40 Down, 46 Delete).
    void ComboBase_KeyDown(int index, int codeTouche);
    void ComboBase_KeyPress(int index, char16_t &caractere);
    void ComboBase_KeyUp(int index, int codeTouche);
    void Cmd_Valider_Click();
    void mnuFermer_Click();
    void mnuCreerFiche_Click();

    // --- Maintenance of the database shown (Frm_BaseMaintenance.cpp) --------------------------
    // Deletes the chosen result's record after two confirmations; the results are cleared.
    void mnuSupprimeDonnee_Click();
    // Merges another database file of the position into the one shown, under the banner, with
    // the browser hidden.
    void mnuConcateneBase_Click();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;
    void hideEvent(QHideEvent *evenement) override;

private:
    void construireMenus();
    void construireBoites(const QHash<QString, QWidget *> &controles);
    void dessins(const QHash<QString, QWidget *> &controles);
    void verrouillerConception();
    // A box takes no edit while the sheet in the main window is validated.
    void appliquerVerrou(int index);
    // Puts every result list on row r; true when one of them moved.
    bool synchroniser(int ligne);
    void lister();
    int indexDe(QObject *objet) const;

    // --- Maintenance (Frm_BaseMaintenance.cpp) ---
    void connecterMaintenance();
    void debutConcatenation();
    void finConcatenation();
    QString m_dossierConcatenation; // where the merge's dialog opens, once a file was chosen

    HoteFrmBase &m_hote;
    QHash<QString, QAction *> m_menus;
    QHash<QObject *, int> m_index; // ComboBase boxes and their edit lines
    QString m_code;
    // The last search: its matches, and the text they point into, which stays while the browser is
    // shown, the memory of the next search's text.
    Recherche m_recherche;
    Langue m_langueResultats = Langue::Autre;
    bool m_synchronisation = false;
    bool m_fermeeParSaCase = false;
    int m_appui = -1; // the box that took the last key down
};
