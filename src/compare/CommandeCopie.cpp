#include "CommandeCopie.h"

#include "CopieFiche.h"
#include "HoteCopie.h"
#include "TextesCompareCopie.h"

#include "archive/CibleExport.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/QuestionsSauvegarde.h"
#include "sheetfile/TextesFichiers.h"
#include "sheetmodel/FenetreFiche.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QWidget>

CommandeCopie::CommandeCopie(FenetreFiche &fenetre, HoteCopie &hote)
    : QObject(fenetre.fenetre())
    , m_fenetre(fenetre)
    , m_hote(hote)
{
    setObjectName(QStringLiteral("CommandeCopie"));
}

void CommandeCopie::mnuCopierParam_Click()
{
    const Langue langue = m_fenetre.langue();
    // Both dialogs start where the last copy's source was, whatever this one's source.
    const QString dossier = cheminNatif(RepertoireFichier(ReglagesRegistre::lire(CleRegistre::Copie1)));
    const QString source = dialogues().fichier(TextesCompareCopie::dialogueSourceCopie(langue, dossier));
    if (source.isEmpty())
        return;
    ReglagesRegistre::ecrire(CleRegistre::Copie1, source);

    const QString numero = dialogues().saisie(TextesCompareCopie::saisieNumero(langue));
    if (numero.isEmpty())
        return;
    if (!numeroCopieValide(numero)) {
        dialogues().message(TextesCompareCopie::refusNumero(langue));
        return;
    }

    const QString choisi = dialogues().fichier(TextesCompareCopie::dialogueDestinationCopie(langue, dossier, numero));
    if (choisi.isEmpty())
        return;
    const QString destination = TextesFichiers::avecExtension(choisi);
    ReglagesRegistre::ecrire(CleRegistre::Copie2, destination);
    if (copieEcrite(source, destination, numero))
        proposerCopie(destination);
}

// Writes the copy under the banner; a failure is said, naming the file.
bool CommandeCopie::copieEcrite(const QString &source, const QString &destination, const QString &numero)
{
    m_fenetre.montrerBanniere(TextesCompareCopie::BanniereCopie);
    Horloge::attendre(1000);
    const Erreur erreur = CopierFiche(source, destination, numero, fichiersProgramme(m_fenetre));
    m_fenetre.cacherBanniere();
    if (erreur)
        dialogues().message(TextesCompareCopie::echec(m_fenetre.langue(), erreur));
    return !erreur;
}

// The save question comes first: "No" opens the copy at once; after an unchanged sheet or a
// written save the user is asked whether to open it. A save that is refused, cancelled or fails
// ends the command with the sheet as it is.
void CommandeCopie::proposerCopie(const QString &copie)
{
    const int reponse = m_fenetre.DemandeSauvegarde(QuestionSauvegarde::Copier);
    switch (suiteQuestion(QuestionSauvegarde::Copier, reponse, m_fenetre.ficheModifiee())) {
    case SuiteQuestion::Arreter:
        return;
    case SuiteQuestion::Enregistrer:
        if (m_fenetre.Save() != IssueSauvegarde::Enregistree)
            return;
        break;
    case SuiteQuestion::Continuer:
        if (reponse == Reponse::Non) {
            m_hote.OuvrirFicheCopiee(copie);
            return;
        }
        break;
    }
    if (dialogues().message(TextesCompareCopie::questionOuvrirCopie(m_fenetre.langue())) == Reponse::Oui)
        m_hote.OuvrirFicheCopiee(copie);
}
