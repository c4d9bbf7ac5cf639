#include "Form1.h"

#include "archive/CibleExport.h"
#include "archive/CommandeArchive.h"
#include "platform/Dialogues.h"
#include "sheetfile/CommandeFichiers.h"
#include "sheetfile/Frm_SaveEnCours.h"
#include "sheetfile/QuestionsSauvegarde.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include <algorithm>

// The window's side of the sheet files: the question about unsaved changes, and what the File
// menu's commands have of the window. The commands themselves are CommandeFichiers.

namespace {

template <std::size_t N>
bool textesChanges(const std::array<BoiteCombo *, N> &champs, const std::array<QString, N> &memo)
{
    return !std::equal(champs.begin(), champs.end(), memo.begin(),
                       [](const BoiteCombo *b, const QString &t) { return b->texte() == t; });
}

} // namespace

void Form1::connecterFichiers()
{
    CommandeFichiers::MenusRecents menus;
    menus.recent = mnu(QStringLiteral("mnuRecent"));
    for (std::size_t i = 0; i < menus.entrees.size(); ++i)
        menus.entrees[i] = mnu(QStringLiteral("mnuFichier%1").arg(i + 1));
    HoteFichiers &hote = *this;
    m_commandeFichiers = m_fin.partie(std::make_unique<CommandeFichiers>(*this, hote, menus));
    CommandeFichiers *commande = m_commandeFichiers.get();

    connect(mnu(QStringLiteral("mnuNouvelleFiche")), &QAction::triggered, commande,
            &CommandeFichiers::mnuNouvelleFiche_Click);
    connect(mnu(QStringLiteral("mnuOuvrir")), &QAction::triggered, commande, &CommandeFichiers::mnuOuvrir_Click);
    connect(mnu(QStringLiteral("mnuEnregistrer")), &QAction::triggered, commande,
            &CommandeFichiers::mnuEnregistrer_Click);
    connect(mnu(QStringLiteral("mnuEnregistrerSous")), &QAction::triggered, commande,
            &CommandeFichiers::mnuEnregistrerSous_Click);
    connect(mnu(QStringLiteral("mnuQuitter")), &QAction::triggered, commande, &CommandeFichiers::mnuQuitter_Click);
    // With recent files listed, the archive command follows the archive folder.
    connect(sousMenu(QStringLiteral("mnuFichier")), &QMenu::aboutToShow, this, [this, commande] {
        if (commande->listerFichiersRecents())
            mnu(QStringLiteral("mnuArchiverFiche"))->setEnabled(RepertoireExiste(str_AdresseArchive));
    });
    for (std::size_t i = 0; i < menus.entrees.size(); ++i) {
        const int rang = int(i);
        connect(menus.entrees[i], &QAction::triggered, commande,
                [commande, rang] { commande->OuvrirFichierRecent(rang); });
    }
}

bool Form1::ficheModifiee()
{
    Mem_ChangeCombo = textesChanges(Combo, str_MemoTexteCombo) || textesChanges(ComboMAG, str_MemoTexteComboMAG)
        || (Check_CordonOK->isChecked() ? 1 : 0) != mem_CordonOK;
    return Mem_ChangeDonnee || Mem_ChangeCombo;
}

int Form1::DemandeSauvegarde(QuestionSauvegarde question)
{
    i_message = 0;
    if (!ficheModifiee())
        return i_message;
    const QString nom = nomFicheQuestion(str_CheminTravail[SlotTravail::FicheEnCours], str_Language);
    if (const auto m = questionSauvegarde(question, str_Language, nom))
        i_message = dialogues().message(*m);
    return i_message;
}

IssueSauvegarde Form1::Save()
{
    return m_commandeFichiers->Save();
}

bool Form1::continuerApresQuestion(QuestionSauvegarde question)
{
    return m_commandeFichiers->continuerApresQuestion(question);
}

LienFiche Form1::lienFiche() const
{
    return {str_CheminTravail[SlotTravail::FicheEnCours], windowTitle(), str_NomFichierEnCours};
}

void Form1::poserLienFiche(const LienFiche &lien)
{
    str_CheminTravail[SlotTravail::FicheEnCours] = lien.chemin;
    setWindowTitle(lien.titre);
    str_NomFichierEnCours = lien.nom;
}

QString Form1::numeroParametre() const
{
    return ComboMAG[ChampMAG::NumeroParam]->texte();
}

void Form1::montrerNumeroParametre()
{
    ComboMAG[ChampMAG::NumeroParam]->setFocus();
}

// The sheet's own file is no refusal: the sheet replaces it at every save.
Erreur Form1::refusFichierFiche(const QString &chemin) const
{
    return refuserCible(chemin, {str_AdresseArchive, {}, {}}, ProduitExport::Fiche);
}

QList<MembreConteneur> Form1::membresJoints() const
{
    return Frm_Donnees.Joints;
}

void Form1::ficheEnregistree()
{
    MemoriserFiche();
    Mem_ChangeDonnee = false;
    Mem_ChangeCombo = false;
}

void Form1::archiverFicheEnregistree()
{
    m_commandeArchive->ficheEnregistree();
}

void Form1::montrerBanniereSauvegarde()
{
    ::Frm_SaveEnCours &banniere = Frm_SaveEnCours();
    Caption_Frm_SaveEnCours();
    banniere.montrerSur(this);
}

// The settings kept unwritten have their last chance while the window still shows, so that a
// message about them stands over it. The window is hidden before the program ends: quitting closes
// the windows still shown, and closing this one would end the program a second time.
void Form1::quitter()
{
    enregistrerReglagesGardes();
    hide();
    terminerProgramme();
}
