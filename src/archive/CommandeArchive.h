#pragma once

#include "BaseArchive.h"
#include "HoteFrmBase.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class ConversionsNavigateur;
class Dlg_ArchiveBase;
class Dlg_ExporterBase;
class FenetreFiche;
class Frm_Base;
class HoteArchive;
class QAction;

// The archive as the main window's menus reach it: archiving the sheet, from Save and from the
// File menu; the database menu, whose position items are usable while their database exists in
// the archive folder, and the browser they open, with its maintenance and its exports; the export
// of a database copy. It owns the archiving question, the browser and the export dialog.
class CommandeArchive : public QObject, private HoteFrmBase
{
    Q_OBJECT

public:
    // menusPositions: the database menu's position items, in the order of BaseArchive::Positions.
    // conversions: the browser's Convertir menu.
    CommandeArchive(FenetreFiche &fenetre, HoteArchive &hote,
                    const std::array<QAction *, BaseArchive::Positions.size()> &menusPositions,
                    std::unique_ptr<ConversionsNavigateur> conversions);
    ~CommandeArchive() override;

    // --- Archiving -----------------------------------------------------------------------------
    // Archives the sheet in the window into its position's database; depuisMenu: the menu
    // command, which always asks.
    void Archive(bool depuisMenu);
    // The archive command of the File menu: archives the sheet as it stands, without saving it.
    void mnuArchiverFiche_Click();
    // A sheet has just been saved: a validated one is archived when the archive folder exists,
    // and the position items follow the databases now there.
    void ficheEnregistree();
    // The box "Ne plus afficher" of the question, which holds for the run.
    bool b_MemoAfficheArchivage = false;
    // The archiving question, one window for the run so that its box keeps its state.
    ::Dlg_ArchiveBase &Dlg_ArchiveBase();

    // --- The database menu -------------------------------------------------------------------
    // Each position item enabled while its database exists in the archive folder.
    void CtrlMenuAssemblage();
    // The archive browser's option and conversion menus, usable for the whole run (from its
    // making, when it is not made yet).
    void ActiverMenusFrm_Base();
    // A position's item: the browser shown modally on that position's database, or "Base de
    // données vide" when the file has gone; the gas criterion refilled after it closes.
    void OuvrirBaseAssemblage(const BaseArchive::Position &position);
    // The archive browser, made hidden on first use (in the interface language) and kept until
    // its close box ends it.
    ::Frm_Base &Frm_Base();
    ConversionsNavigateur &conversions() { return *m_conversions; }

    // --- Export of a database copy ---------------------------------------------------------------
    // Opens the export dialog, its options usable as the position items of the database menu are.
    void mnuExporterBase_Click();
    // Made on first use, in the interface language, and kept for the run.
    ::Dlg_ExporterBase &Dlg_ExporterBase();

private:
    // The browser's gas criterion from the gas list, which is created when missing.
    void remplirGazBase();

    // The browser's and the export dialog's view of the window.
    Langue langue() const override;
    QString dossierArchive() const override;
    QString ficheOuverte() const override;
    bool ficheValidee() const override;
    bool ficheModifiee() override;
    void creerFiche(const TexteArchive::Champs &ligne) override;
    BanniereNavigateur &banniere() override;

    FenetreFiche &m_fenetre;
    HoteArchive &m_hote;
    std::array<QAction *, BaseArchive::Positions.size()> m_menusPositions;
    std::unique_ptr<ConversionsNavigateur> m_conversions;
    QPointer<::Dlg_ArchiveBase> m_dlgArchiveBase;
    QPointer<::Frm_Base> m_frmBase;
    QPointer<::Dlg_ExporterBase> m_dlgExporterBase;
    bool m_menusFrmBaseActifs = false;
};
