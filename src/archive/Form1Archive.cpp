#include "sheet/Form1.h"

#include "archive/Archivage.h"
#include "archive/BaseArchive.h"
#include "archive/CibleExport.h"
#include "archive/Dlg_ArchiveBase.h"
#include "archive/Frm_Base.h"
#include "archive/HoteFrmBase.h"
#include "archive/ListeGazBase.h"
#include "archive/QuestionDlgArchiveBase.h"
#include "picklists/CacheListes.h"
#include "platform/Dialogues.h"
#include "settings/Legendes.h"
#include "settings/TablesLegendes.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

// The archive as the main window uses it: archiving the sheet, from Save and from the menu, the
// position menus, each usable while its database exists in the archive folder, and the browser
// they open.

namespace {

// The browser's view of the main window.
class HoteFrmBaseForm1 : public HoteFrmBase
{
public:
    explicit HoteFrmBaseForm1(Form1 &form) : m_form(form) {}

    Langue langue() const override { return m_form.str_Language; }
    QString dossierArchive() const override { return m_form.str_AdresseArchive; }
    QString ficheOuverte() const override { return m_form.str_CheminTravail[SlotTravail::FicheEnCours]; }
    bool ficheValidee() const override { return m_form.Check_CordonOK->isChecked(); }
    bool ficheModifiee() override { return m_form.ficheModifiee(); }
    void creerFiche(const TexteArchive::Champs &ligne) override { m_form.creerFicheDepuisArchive(ligne); }
    ::Frm_SaveEnCours &banniere() override { return m_form.Frm_SaveEnCours(); }
    ::Frm_OptionExcel &optionsExcel() override { return m_form.Frm_OptionExcel(); }

private:
    Form1 &m_form;
};

} // namespace

void Form1::connecterArchive()
{
    connect(mnu(QStringLiteral("mnuArchiverFiche")), &QAction::triggered, this, &Form1::mnuArchiverFiche_Click);
    // Opening the database menu looks again, since other copies of the program may archive too.
    connect(sousMenu(QStringLiteral("mnuBaseDonnee")), &QMenu::aboutToShow, this, &Form1::CtrlMenuAssemblage);
    for (const BaseArchive::Position &position : BaseArchive::Positions)
        connect(mnu(position.menu), &QAction::triggered, this, [this, &position] { OuvrirBaseAssemblage(position); });
    connect(mnu(QStringLiteral("mnuExporterBase")), &QAction::triggered, this, &Form1::mnuExporterBase_Click);
}

FichiersProgramme Form1::fichiersProgramme() const
{
    return {str_AdresseArchive, QString(), str_CheminTravail[SlotTravail::FicheEnCours]};
}

void Form1::CtrlMenuAssemblage()
{
    const std::array<bool, 9> presentes = ::CtrlMenuAssemblage(str_AdresseArchive);
    for (std::size_t i = 0; i < presentes.size(); ++i)
        mnu(BaseArchive::Positions[i].menu)->setEnabled(presentes[i]);
}

void Form1::ActiverMenusFrm_Base()
{
    m_menusFrmBaseActifs = true;
    if (!m_frmBase)
        return; // the browser is made on first use, with them
    for (const char *menu : {"mnuOption", "mnuConvertir"})
        m_frmBase->mnu(QString::fromLatin1(menu))->setEnabled(true);
}

::Frm_Base &Form1::Frm_Base()
{
    if (!m_frmBase) {
        m_frmBase = new ::Frm_Base(std::make_unique<HoteFrmBaseForm1>(*this), this);
        if (langueConnue(str_Language)) {
            const TrouveurFenetre navigateur = fenetresNommees({m_frmBase.data()});
            appliquerLegendes(TablesLegendes::menus(), str_Language, navigateur);
            appliquerLegendes(TablesLegendes::frmBase(), str_Language, navigateur);
        }
        if (m_menusFrmBaseActifs)
            ActiverMenusFrm_Base();
    }
    return *m_frmBase;
}

void Form1::OuvrirBaseAssemblage(const BaseArchive::Position &position)
{
    QString base = cheminBaseArchive(str_AdresseArchive, position.code);
    if (!ExistFichier(base)) {
        if (const auto message = BaseArchive::messageBaseVide(str_Language))
            dialogues().message(*message, Boutons::OK, Icone::Information);
        return;
    }
    ::Frm_Base &navigateur = Frm_Base();
    navigateur.ouvrirSur(position);
    navigateur.exec();
    // Its close box ends the browser: the next use makes a new one, in its initial state.
    if (navigateur.fermeeParSaCase())
        delete m_frmBase.data();
    remplirGazBase();
    ActiverMenusFrm_Base();
}

void Form1::remplirGazBase()
{
    BoiteCombo *gaz = Frm_Base().ComboBase[BoitesRecherche::Gaz];
    gaz->vider();
    const Resultat<QStringList> liste = listeGazBase(cacheListes());
    if (!liste.ok()) {
        signalerEchecListes(liste.erreur.message(str_Language));
        return;
    }
    gaz->ajouterElements(*liste.valeur);
}

void Form1::Archive(bool depuisMenu)
{
    const ContexteArchivage contexte{str_AdresseArchive, str_NomFichierEnCours, str_Language, depuisMenu};
    QuestionDlgArchiveBase question{Dlg_ArchiveBase()};
    const IssueArchivage issue = ::Archive(ficheActuelle(), contexte, question, b_MemoAfficheArchivage);
    if (const std::optional<Message> message = messageArchivage(issue, str_Language))
        dialogues().message(*message);
}

// The sheet is archived as it stands, without being saved; the question is always asked.
void Form1::mnuArchiverFiche_Click()
{
    b_RetourToucheDlgArchiveBase = true;
    Archive(true);
    b_RetourToucheDlgArchiveBase = false;
}

::Dlg_ArchiveBase &Form1::Dlg_ArchiveBase()
{
    if (!m_dlgArchiveBase) {
        m_dlgArchiveBase = new ::Dlg_ArchiveBase(this);
        if (str_Language == Langue::Fr)
            m_dlgArchiveBase->Caption_ArchiveBase_Fr();
        else if (str_Language == Langue::En)
            m_dlgArchiveBase->Caption_ArchiveBase_En();
    }
    return *m_dlgArchiveBase;
}
