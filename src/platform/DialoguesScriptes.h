#pragma once

#include "Dialogues.h"

#include <QList>
#include <QQueue>

// Dialogs that answer from a script and remember every question, for tests. A message with no
// scripted answer takes its default button; a file dialog with no scripted choice is cancelled.
class DialoguesScriptes final : public Dialogues
{
public:
    DialoguesScriptes();  // installs itself
    ~DialoguesScriptes() override; // puts the previous dialogs back

    void repondre(int reponse);
    void choisir(const QString &chemin);          // "" cancels
    void choisir(const QStringList &chemins);     // several files, or none to cancel

    const QList<Message> &messages() const { return m_messages; }
    const QList<DialogueFichier> &dialoguesFichier() const { return m_dialogues; }
    QString dernierTexte() const { return m_messages.isEmpty() ? QString() : m_messages.last().texte; }
    qsizetype reponsesRestantes() const { return m_reponses.size() + m_choix.size(); }
    void oublier(); // clears what was recorded, keeps the script

    using Dialogues::fichier;
    using Dialogues::message;
    int message(const Message &message) override;
    QStringList fichiers(const DialogueFichier &dialogue) override;

private:
    Dialogues *m_precedents;
    QQueue<int> m_reponses;
    QQueue<QStringList> m_choix;
    QList<Message> m_messages;
    QList<DialogueFichier> m_dialogues;
};
