/*
 * Ties the main window's menus to the archive: it archives the sheet after a save or from the File
 * menu, enables each position item by its database, opens the browser modally on a position and
 * opens the export dialog. The archiving question, the browser and the export dialog are made on
 * first use and held through QPointer. When one of them is deleted, its pointer becomes null, so
 * the next call makes a fresh window. Through its private HoteFrmBase overrides, the browser and
 * the export dialog read the language, the archive folder, the sheet and the banner, all forwarded
 * to the window or the host.
 */
#include "CommandeArchive.h"

#include "Archivage.h"
#include "ConversionsNavigateur.h"
#include "Dlg_ArchiveBase.h"
#include "Dlg_ExporterBase.h"
#include "FicheDepuisArchive.h"
#include "Frm_Base.h"
#include "HoteArchive.h"
#include "ListeGazBase.h"
#include "QuestionDlgArchiveBase.h"

#include "picklists/CacheListes.h"
#include "platform/Dialogues.h"
#include "settings/Legendes.h"
#include "settings/TablesLegendes.h"
#include "sheetmodel/FenetreFiche.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QDate>

CommandeArchive::CommandeArchive(FenetreFiche &fenetre, HoteArchive &hote,
                                 const std::array<QAction *, BaseArchive::Positions.size()> &menusPositions,
                                 std::unique_ptr<ConversionsNavigateur> conversions)
    : m_fenetre(fenetre)
    , m_hote(hote)
    , m_menusPositions(menusPositions)
    , m_conversions(std::move(conversions))
{}

// The windows go before what they read through this command.
CommandeArchive::~CommandeArchive()
{
    // Each pointer is null for a window never made or already deleted, and deleting null does
    // nothing.
    delete m_frmBase.data();
    delete m_dlgExporterBase.data();
    delete m_dlgArchiveBase.data();
}

void CommandeArchive::CtrlMenuAssemblage()
{
    // One flag per position item, applied by index to the items in the order of
    // BaseArchive::Positions.
    const std::array<bool, 9> presentes = ::CtrlMenuAssemblage(m_fenetre.adresseArchive());
    for (std::size_t i = 0; i < presentes.size(); ++i)
        m_menusPositions[i]->setEnabled(presentes[i]);
}

void CommandeArchive::ActiverMenusFrm_Base()
{
    // The flag outlives the browser, so a browser made later, or remade after its close box, gets
    // these menus enabled in Frm_Base.
    m_menusFrmBaseActifs = true;
    if (!m_frmBase)
        return; // the browser is made on first use, with them
    for (const char *menu : {"mnuOption", "mnuConvertir"})
        m_frmBase->mnu(QString::fromLatin1(menu))->setEnabled(true);
}

::Frm_Base &CommandeArchive::Frm_Base()
{
    if (!m_frmBase) {
        m_frmBase = new ::Frm_Base(*this, m_fenetre.fenetre());
        m_conversions->equiper(*m_frmBase, *this);
        // Captions are applied only for a known language; any other keeps the browser's captions
        // as made.
        if (const Langue langue = m_fenetre.langue(); langueConnue(langue)) {
            const TrouveurFenetre navigateur = fenetresNommees({m_frmBase.data()});
            appliquerLegendes(TablesLegendes::menus(), langue, navigateur);
            appliquerLegendes(TablesLegendes::frmBase(), langue, navigateur);
        }
        if (m_menusFrmBaseActifs)
            ActiverMenusFrm_Base();
    }
    return *m_frmBase;
}

void CommandeArchive::OuvrirBaseAssemblage(const BaseArchive::Position &position)
{
    QString base = cheminBaseArchive(m_fenetre.adresseArchive(), position.code);
    // No browser is made for a missing database; the message shows only when messageBaseVide gives
    // one for the language.
    if (!ExistFichier(base)) {
        if (const auto message = BaseArchive::messageBaseVide(m_fenetre.langue()))
            dialogues().message(*message, Boutons::OK, Icone::Information);
        return;
    }
    ::Frm_Base &navigateur = Frm_Base();
    navigateur.ouvrirSur(position);
    navigateur.exec();
    // Its close box ends the browser: the next use makes a new one, in its initial state.
    if (navigateur.fermeeParSaCase())
        delete m_frmBase.data();
    // After a deletion, this call makes a new hidden browser, so the next open finds its gas list
    // filled and its menus enabled.
    remplirGazBase();
    ActiverMenusFrm_Base();
}

void CommandeArchive::remplirGazBase()
{
    BoiteCombo *gaz = Frm_Base().ComboBase[BoitesRecherche::Gaz];
    gaz->vider();
    const Resultat<QStringList> liste = listeGazBase(cacheListes());
    // On failure the gas box stays empty and the host reports why.
    if (!liste.ok()) {
        m_hote.signalerEchecListes(liste.erreur.message(m_fenetre.langue()));
        return;
    }
    gaz->ajouterElements(*liste.valeur);
}

void CommandeArchive::Archive(bool depuisMenu)
{
    const Langue langue = m_fenetre.langue();
    const ContexteArchivage contexte{m_fenetre.adresseArchive(), m_hote.nomFichier(), langue, depuisMenu};
    QuestionDlgArchiveBase question{Dlg_ArchiveBase()};
    // The run's "Ne plus afficher" state goes along with the question, which is one window for the
    // run.
    const IssueArchivage issue = ::Archive(m_fenetre.ficheActuelle(), contexte, question, b_MemoAfficheArchivage);
    if (const std::optional<Message> message = messageArchivage(issue, langue))
        dialogues().message(*message);
}

// The sheet is archived as it stands, without being saved; the question is always asked.
void CommandeArchive::mnuArchiverFiche_Click()
{
    Archive(true);
}

void CommandeArchive::ficheEnregistree()
{
    // The position items are refreshed after every save, whether or not the sheet was archived.
    if (m_hote.ficheValidee() && RepertoireExiste(m_fenetre.adresseArchive()))
        Archive(false);
    CtrlMenuAssemblage();
}

::Dlg_ArchiveBase &CommandeArchive::Dlg_ArchiveBase()
{
    if (!m_dlgArchiveBase) {
        m_dlgArchiveBase = new ::Dlg_ArchiveBase(m_fenetre.fenetre());
        const Langue langue = m_fenetre.langue();
        // Only French and English set captions; any other language leaves the question as made.
        if (langue == Langue::Fr)
            m_dlgArchiveBase->Caption_ArchiveBase_Fr();
        else if (langue == Langue::En)
            m_dlgArchiveBase->Caption_ArchiveBase_En();
    }
    return *m_dlgArchiveBase;
}

void CommandeArchive::mnuExporterBase_Click()
{
    std::array<bool, BaseArchive::Positions.size()> actives{};
    // The dialog's options follow the menu items as the last CtrlMenuAssemblage left them, without
    // checking the files again.
    for (std::size_t i = 0; i < actives.size(); ++i)
        actives[i] = m_menusPositions[i]->isEnabled();
    Dlg_ExporterBase().ouvrir(actives);
}

::Dlg_ExporterBase &CommandeArchive::Dlg_ExporterBase()
{
    if (!m_dlgExporterBase) {
        m_dlgExporterBase = new ::Dlg_ExporterBase(*this, m_fenetre.fenetre());
        // Only English captions are applied; any other language keeps the dialog's captions as
        // made.
        if (m_fenetre.langue() == Langue::En)
            appliquerLegendes(TablesLegendes::exporterBase(), Langue::En, fenetresNommees({m_dlgExporterBase.data()}));
    }
    return *m_dlgExporterBase;
}

Langue CommandeArchive::langue() const
{
    return m_fenetre.langue();
}

QString CommandeArchive::dossierArchive() const
{
    return m_fenetre.adresseArchive();
}

QString CommandeArchive::ficheOuverte() const
{
    return m_fenetre.cheminFiche();
}

bool CommandeArchive::ficheValidee() const
{
    return m_hote.ficheValidee();
}

bool CommandeArchive::ficheModifiee()
{
    return m_fenetre.ficheModifiee();
}

void CommandeArchive::creerFiche(const TexteArchive::Champs &ligne)
{
    // The new sheet is dated today and goes to the place the host gives.
    creerFicheDepuisArchive(ligne, m_fenetre.langue(), QDate::currentDate(), m_hote.cibleFiche());
}

BanniereNavigateur &CommandeArchive::banniere()
{
    return m_hote.banniere();
}
