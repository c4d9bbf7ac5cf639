#include "Form1.h"

#include "platform/DossierExecution.h"
#include "sheet/Frm_Start.h"
#include "sheet/SuiteFermeture.h"
#include "sheetfile/DossierTemp.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

void Form1::closeEvent(QCloseEvent *event)
{
    if (Form_QueryUnload())
        event->accept();
    else
        event->ignore();
}

// Closing the window, whatever asked for it, ends the program as Quit does, or the window stays.
bool Form1::Form_QueryUnload()
{
    const int reponse = DemandeSauvegarde(QuestionSauvegarde::Fermer);
    switch (suiteFermeture(reponse, Mem_ChangeDonnee || Mem_ChangeCombo)) {
    case SuiteFermeture::Terminer:
        enregistrerReglagesGardes();
        terminerProgramme();
        return true;
    case SuiteFermeture::Enregistrer:
        if (terminerApres(Save())) {
            enregistrerReglagesGardes();
            terminerProgramme();
            return true;
        }
        return false;
    case SuiteFermeture::Rester:
        break;
    }
    supprimerSR();
    return false;
}

void Form1::terminerProgramme()
{
    NettoyerDossierTemp();
    Timer1->stop();
    Timer2->stop();
    Frm_Start->hide();
    QCoreApplication::quit();
}

// In the run's own working folder, when it has one: TEMP itself holds no file of this run. Removed
// from the folder the run holds, never through its name, under which another account may have
// put a link to a folder of the user's.
void Form1::supprimerSR()
{
    const QString dossier = DossierExecution::actuel();
    str_CheminImage[SlotImage::JpegPdf] = dossier.isEmpty() ? QString() : dossier + QStringLiteral("/SR.jpg");
    DossierExecution::supprimerFichier(QStringLiteral("SR.jpg"));
}
