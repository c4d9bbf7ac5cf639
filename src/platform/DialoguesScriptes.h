#pragma once

#include "Dialogues.h"

#include <QList>
#include <QQueue>

#include <functional>
#include <utility>

// Dialogs that answer from a script and remember every question, for tests. A message with no
// scripted answer takes its default button; a file dialog or an input box with no scripted answer
// is cancelled. A save dialog that wants an existing folder refuses a path in a missing folder as
// the real one does: its message is recorded and the next scripted path is taken.
class DialoguesScriptes final : public Dialogues
{
public:
    DialoguesScriptes();           // installs itself
    ~DialoguesScriptes() override; // puts the previous dialogs back

    void repondre(int reponse);
    void choisir(const QString &chemin);      // "" cancels
    void choisir(const QStringList &chemins); // several files, or none to cancel
    void saisir(const QString &texte);        // "" cancels
    // Runs at each message before it is answered, while the box would stand over the windows:
    // what a test looks at in them meanwhile.
    void pendantMessage(std::function<void(const Message &)> regard) { m_pendantMessage = std::move(regard); }

    const QList<Message> &messages() const { return m_messages; }
    const QList<DialogueFichier> &dialoguesFichier() const { return m_dialogues; }
    const QList<BoiteSaisie> &saisies() const { return m_saisies; }
    QString dernierTexte() const { return m_messages.isEmpty() ? QString() : m_messages.last().texte; }
    qsizetype reponsesRestantes() const { return m_reponses.size() + m_choix.size() + m_textes.size(); }
    void oublier(); // clears what was recorded, keeps the script

    using Dialogues::fichier;
    using Dialogues::message;
    int message(const Message &message) override;
    QStringList fichiers(const DialogueFichier &dialogue) override;
    QString saisie(const BoiteSaisie &saisie) override;

private:
    Dialogues *m_precedents;
    QQueue<int> m_reponses;
    QQueue<QStringList> m_choix;
    QList<Message> m_messages;
    QList<DialogueFichier> m_dialogues;
    QQueue<QString> m_textes;
    QList<BoiteSaisie> m_saisies;
    std::function<void(const Message &)> m_pendantMessage;
};
