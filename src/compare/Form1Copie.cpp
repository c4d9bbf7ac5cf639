#include "sheet/Form1.h"

#include "archive/CibleExport.h"
#include "compare/CopieFiche.h"
#include "compare/MinutesCopie.h"
#include "compare/TextesCompareCopie.h"
#include "joints/NomsImages.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/DossierProgramme.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/Frm_SaveEnCours.h"
#include "sheetfile/LectureFiche.h"
#include "sheetfile/QuestionsSauvegarde.h"
#include "sheetfile/TextesFichiers.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TitreFenetre.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "widgets/BoiteCombo.h"

#include <QLabel>

// The copy of a sheet file under a new parameter number, and the opening of that copy in the
// window. The source is only read; the copy is written whole or not at all. The sheet in the
// window is settled (the save question) only once the copy exists, and is replaced only when the
// user agrees.

void Form1::mnuCopierParam_Click()
{
    str_CheminCopie1 = ReglagesRegistre::lire(CleRegistre::Copie1);
    // Both dialogs start where the last copy's source was, whatever this one's source.
    const QString dossier = cheminNatif(RepertoireFichier(str_CheminCopie1));
    const QString source = dialogues().fichier(TextesCompareCopie::dialogueSourceCopie(str_Language, dossier));
    if (source.isEmpty())
        return;
    str_CheminTravail[SlotTravail::CopieSource] = source;
    ReglagesRegistre::ecrire(CleRegistre::Copie1, source);

    QString &numero = str_TexteTemp[4];
    numero = dialogues().saisie(TextesCompareCopie::saisieNumero(str_Language));
    if (numero.isEmpty())
        return;
    if (!numeroCopieValide(numero)) {
        dialogues().message(TextesCompareCopie::refusNumero(str_Language));
        return;
    }

    const QString choisi =
        dialogues().fichier(TextesCompareCopie::dialogueDestinationCopie(str_Language, dossier, numero));
    if (choisi.isEmpty())
        return;
    const QString destination = TextesFichiers::avecExtension(choisi);
    str_CheminTravail[SlotTravail::CopieCible] = destination;
    ReglagesRegistre::ecrire(CleRegistre::Copie2, destination);
    if (copieEcrite(source, destination, numero))
        proposerCopie(destination);
}

// Writes the copy under the banner; a failure is said, naming the file.
bool Form1::copieEcrite(const QString &source, const QString &destination, const QString &numero)
{
    ::Frm_SaveEnCours &banniere = Frm_SaveEnCours();
    banniere.Label1->setText(TextesCompareCopie::BanniereCopie);
    banniere.montrerSur(this);
    Horloge::attendre(1000);
    const Erreur erreur = CopierFiche(source, destination, numero, fichiersProgramme());
    banniere.hide();
    if (erreur)
        dialogues().message(TextesCompareCopie::echec(str_Language, erreur));
    return !erreur;
}

// The save question comes first: "No" opens the copy at once; after an unchanged sheet or a
// written save the user is asked whether to open it. A save that is refused, cancelled or fails
// ends the command with the sheet as it is.
void Form1::proposerCopie(const QString &copie)
{
    const int reponse = DemandeSauvegarde(QuestionSauvegarde::Copier);
    switch (suiteQuestion(QuestionSauvegarde::Copier, reponse, Mem_ChangeDonnee || Mem_ChangeCombo)) {
    case SuiteQuestion::Arreter:
        return;
    case SuiteQuestion::Enregistrer:
        if (Save() != IssueSauvegarde::Enregistree)
            return;
        break;
    case SuiteQuestion::Continuer:
        if (reponse == Reponse::Non) {
            OuvrirFicheCopiee(copie);
            return;
        }
        break;
    }
    i_message = dialogues().message(TextesCompareCopie::questionOuvrirCopie(str_Language));
    if (i_message == Reponse::Oui)
        OuvrirFicheCopiee(copie);
}

// The copy is read as any sheet file (every field emptied first, then set in the order of the
// file), with the old minute unit shown as "/min" in every welding field, the position's sketch
// in the assembly frame and the copy's logo. The window is bound to the copy only once it is read.
bool Form1::OuvrirFicheCopiee(const QString &chemin)
{
    ErreurFiche erreur;
    std::optional<FicheLue> lue = LireFiche(chemin, str_Couleur, &erreur);
    if (!lue) {
        dialogues().message(TextesFichiers::echecOuverture(str_Language, chemin, erreur));
        return false;
    }
    corrigerMinutesCopie(lue->lecture);
    viderImagesLecture();
    str_CheminTravail[SlotTravail::FicheEnCours] = chemin;
    b_open = true;
    viderChampsLecture();
    appliquerLecture(lue->lecture);
    libelleCorrectionArc();
    lireChampsJoint();
    b_open = false;
    chargerImagesLues(*lue);
    croquisPositionCopie();
    setWindowTitle(NomFichierEnCours(chemin, &str_NomFichierEnCours));
    presenterFicheLue();
    return true;
}

// The assembly frame shows the sketch of the copy's position, with its zoom and delete commands;
// a sheet without a known position keeps the frame empty.
void Form1::croquisPositionCopie()
{
    b_ImageUtilisateur[SlotImage::Assemblage] = false;
    const QString croquis = Joint::fichierImagePosition(ComboMAG[ChampMAG::Position]->texte().left(2));
    if (croquis.isEmpty())
        return;
    str_CheminImage[SlotImage::Assemblage] = cheminProgramme(croquis);
    str_MemMenu = QStringLiteral("Assemblage");
    LoadImage(ImageRedim4, str_CheminImage[SlotImage::Assemblage]);
    AfficherCommandesPhoto(EtatImages::Assemblage, true);
}
