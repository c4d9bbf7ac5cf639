/*
 * Takes the place of the installed dialogs while it lives and puts the previous ones back when
 * destroyed. Answers come from three queues, filled before the code under test asks, and every
 * question is recorded in order. Nested instances must be destroyed in reverse order of
 * construction, since each restores the object it found.
 */
#include "DialoguesScriptes.h"

// The current dialogs must be read before this object installs itself.
DialoguesScriptes::DialoguesScriptes()
    : m_precedents(&dialogues())
{
    installerDialogues(this);
}

DialoguesScriptes::~DialoguesScriptes()
{
    installerDialogues(m_precedents);
}

void DialoguesScriptes::repondre(int reponse)
{
    m_reponses.enqueue(reponse);
}

void DialoguesScriptes::choisir(const QString &chemin)
{
    // An empty path is queued as an empty list, which fichiers returns as a cancelled dialog.
    m_choix.enqueue(chemin.isEmpty() ? QStringList() : QStringList{chemin});
}

void DialoguesScriptes::choisir(const QStringList &chemins)
{
    m_choix.enqueue(chemins);
}

void DialoguesScriptes::saisir(const QString &texte)
{
    m_textes.enqueue(texte);
}

void DialoguesScriptes::oublier()
{
    m_messages.clear();
    m_dialogues.clear();
    m_saisies.clear();
}

int DialoguesScriptes::message(const Message &message)
{
    m_messages.append(message);
    if (m_pendantMessage)
        m_pendantMessage(message);
    // Scripted answers are taken in order whatever the box's buttons, and are not checked against
    // them.
    return m_reponses.isEmpty() ? reponseParDefaut(message.boutons, message.defaut) : m_reponses.dequeue();
}

QStringList DialoguesScriptes::fichiers(const DialogueFichier &dialogue)
{
    m_dialogues.append(dialogue);
    const bool verifierDossier = dialogue.sorte == DialogueFichier::Sorte::Enregistrer && dialogue.dossierExistant;
    // A refused path still uses up its queue entry. With ["/none/a"] then ["/tmp/b"] queued, a
    // message is recorded and ["/tmp/b"] is returned; if the queue empties first, the dialog
    // counts as cancelled.
    while (!m_choix.isEmpty()) {
        const QStringList choix = m_choix.dequeue();
        if (!verifierDossier || choix.isEmpty() || dossierDuCheminExiste(choix.first()))
            return choix;
        // As the real dialog: it says so and stays open for the next choice.
        m_messages.append(
            Message{messageDossierIntrouvable(choix.first()), dialogue.titre, Boutons::OK, Icone::Exclamation});
    }
    return {};
}

QString DialoguesScriptes::saisie(const BoiteSaisie &s)
{
    m_saisies.append(s);
    // With no scripted text left, the box answers as if cancelled.
    return m_textes.isEmpty() ? QString() : m_textes.dequeue();
}
