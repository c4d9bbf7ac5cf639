#include "sheet/Form1.h"

#include "archive/CommandeArchive.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/FichierFiche.h"
#include "sheetfile/FichiersRecents.h"
#include "sheetfile/Frm_SaveEnCours.h"
#include "sheetfile/QuestionsSauvegarde.h"
#include "sheetfile/TextesFichiers.h"
#include "sheetmodel/TitreFenetre.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "widgets/BoiteCombo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>

// The sheet files: the question about unsaved changes, Save, reading a sheet and the clean-up of
// the working folder.

namespace {

// The working files sheet work leaves in TEMP; any other file there is someone else's.
const char *const kFichiersTravail[] = {
    "SR.jpg",
    "Pic0.Tmp",
    "Pic1.Tmp",
    "Pic2.Tmp",
    "Donnees.Tmp",
    "Copie de Donnees.Tmp",
    "Copie (2) de Donnees.Tmp",
    "Copie (3) de Donnees.Tmp",
    "Copie (4) de Donnees.Tmp",
    "Copie (5) de Donnees.Tmp",
    "Copie (6) de Donnees.Tmp",
};

class CurseurAttente
{
public:
    CurseurAttente() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CurseurAttente() { QGuiApplication::restoreOverrideCursor(); }
    CurseurAttente(const CurseurAttente &) = delete;
    CurseurAttente &operator=(const CurseurAttente &) = delete;
};

template<std::size_t N>
bool textesChanges(const std::array<BoiteCombo *, N> &champs, const std::array<QString, N> &memo)
{
    return !std::equal(champs.begin(), champs.end(), memo.begin(),
                       [](const BoiteCombo *b, const QString &t) { return b->texte() == t; });
}

} // namespace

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
    str_TexteTemp[3] = nomFicheQuestion(str_CheminTravail[SlotTravail::FicheEnCours], str_Language);
    if (const auto m = questionSauvegarde(question, str_Language, str_TexteTemp[3]))
        i_message = dialogues().message(*m);
    return i_message;
}

// Whether a command that replaces the sheet, or ends the program, may go on: only an unchanged
// sheet, the answer "No" or a save that was written lets it.
bool Form1::continuerApresQuestion(QuestionSauvegarde question)
{
    const int reponse = DemandeSauvegarde(question);
    switch (suiteQuestion(question, reponse, Mem_ChangeDonnee || Mem_ChangeCombo)) {
    case SuiteQuestion::Continuer:
        return true;
    case SuiteQuestion::Enregistrer:
        return Save() == IssueSauvegarde::Enregistree;
    case SuiteQuestion::Arreter:
        break;
    }
    return false;
}

IssueSauvegarde Form1::Save()
{
    return enregistrer(false);
}

// nouveauNom: Save as, which asks for a file even when the sheet has one. Callers that follow the
// flags of old read b_annule (false only after the refusal) and i_Cancel (1 after the refusal, 0
// after a written save).
IssueSauvegarde Form1::enregistrer(bool nouveauNom)
{
    b_annule = false;
    i_message = 0;
    if (ComboMAG[ChampMAG::NumeroParam]->texte().isEmpty()) {
        i_Cancel = 1;
        if (const auto m = TextesFichiers::refusNumeroParametre(str_Language))
            i_message = dialogues().message(*m);
        ComboMAG[ChampMAG::NumeroParam]->setFocus();
        return IssueSauvegarde::Refusee;
    }
    b_annule = true;

    QString chemin = nouveauNom ? QString() : str_CheminTravail[SlotTravail::FicheEnCours];
    if (chemin.isEmpty()) {
        const std::optional<QString> choisi = demanderFichierEnregistrement();
        if (!choisi)
            return IssueSauvegarde::Annulee;
        chemin = *choisi;
    }

    // A failed save leaves the sheet bound to the file it had, under its caption.
    const QString cheminAvant = str_CheminTravail[SlotTravail::FicheEnCours];
    const QString titreAvant = windowTitle();
    const QString nomAvant = str_NomFichierEnCours;
    str_CheminTravail[SlotTravail::FicheEnCours] = chemin;
    ErreurFiche erreur;
    bool ecrit = false;
    {
        const CurseurAttente attente;
        ::Frm_SaveEnCours &banniere = Frm_SaveEnCours();
        Caption_Frm_SaveEnCours();
        banniere.montrerSur(this);
        setWindowTitle(NomFichierEnCours(chemin, &str_NomFichierEnCours));
        // The banner stays long enough to be read, however quick the disk.
        Horloge::attendre(1000);
        ecrit = EnregistrerFiche(chemin, ficheActuelle(), &erreur);
        banniere.hide();
    }
    if (!ecrit) {
        str_CheminTravail[SlotTravail::FicheEnCours] = cheminAvant;
        setWindowTitle(titreAvant);
        str_NomFichierEnCours = nomAvant;
        dialogues().message(TextesFichiers::echecEnregistrement(str_Language, chemin, erreur));
        return IssueSauvegarde::Echouee;
    }

    MemoriserFiche();
    Mem_ChangeDonnee = false;
    Mem_ChangeCombo = false;
    m_commandeArchive->ficheEnregistree();
    i_Cancel = 0;
    AffectFichierRecent(chemin);
    return IssueSauvegarde::Enregistree;
}

// The save dialog, offering the parameter number as the name; nothing when it is cancelled.
std::optional<QString> Form1::demanderFichierEnregistrement()
{
    const QString choisi = dialogues().fichier(
        TextesFichiers::dialogueEnregistrer(str_Language, m_dossierDialogue, ComboMAG[ChampMAG::NumeroParam]->texte()));
    if (choisi.isEmpty())
        return std::nullopt;
    const QString chemin = TextesFichiers::avecExtension(choisi);
    m_dossierDialogue = RepertoireFichier(chemin);
    QCoreApplication::processEvents();
    return chemin;
}

::Frm_SaveEnCours &Form1::Frm_SaveEnCours()
{
    if (!m_frmSaveEnCours)
        m_frmSaveEnCours = new ::Frm_SaveEnCours(this);
    return *m_frmSaveEnCours;
}

// Deletions that fail (a file absent, in use, or no TEMP at all) are passed over: the program is
// ending and nothing in these files is the user's.
void Form1::NettoyerDossierTemp()
{
    const QString dossier = DossierTemp() + QLatin1Char('/');
    for (const char *nom : kFichiersTravail)
        QFile::remove(dossier + QLatin1String(nom));
}
