/*
 * Fills the shared window with the file name and the box's state, shows it modally, then returns
 * its answer and its box.
 */
#include "QuestionDlgArchiveBase.h"

#include "Dlg_ArchiveBase.h"

ReponseArchivage QuestionDlgArchiveBase::poser(const QString &titre, const QString &nomFichier, bool nePlusAfficher)
{
    // An empty title keeps the title the window already has.
    if (!titre.isEmpty())
        m_dialogue.setWindowTitle(titre);
    m_dialogue.definirNomFichier(nomFichier);
    m_dialogue.definirNePlusAfficher(nePlusAfficher);
    m_dialogue.exec();
    return {m_dialogue.reponse(), m_dialogue.nePlusAfficher()};
}
