#pragma once

#include "platform/DialoguesScriptes.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The dialogs of a test on an X display of its own (trevolux_add_test's ECRAN): each a window of one
// colour over the active window, closed with the user's Enter once the screen shows it whole, then
// answered by the script. An X server that composes nothing keeps a closed window's pixels until
// the window under it repaints: once a dialog has closed, the first opening by the program of a file
// under the watched path takes what the screen then shows where the dialog stood.
class DialoguesAffiches final : public Dialogues
{
public:
    explicit DialoguesAffiches(DialoguesScriptes &script); // installs itself
    ~DialoguesAffiches() override;                         // puts the previous dialogs back

    // The file, or the folder, that the work a dialog asks for opens.
    void guetter(const QString &chemin) { m_guet = chemin; }

    struct Releve
    {
        int dialogue;             // the closed dialog's rank, from 0
        QString ouvert;           // the file whose opening took the screen
        qsizetype pixelsRestants; // of the dialog's colour, still where it stood
    };
    const QList<Releve> &releves() const { return m_releves; }
    // The dialogs that never showed whole over the active window.
    int nonVus() const { return m_nonVus; }

    using Dialogues::fichier;
    using Dialogues::message;
    int message(const Message &message) override;
    QStringList fichiers(const DialogueFichier &dialogue) override;
    QString saisie(const BoiteSaisie &saisie) override;

private:
    void montrer();

    DialoguesScriptes &m_script;
    Dialogues *m_precedents;
    QString m_guet;
    QPointer<QWidget> m_fenetre; // the window the last dialog was over
    int m_montres = 0;
    int m_nonVus = 0;
    QList<Releve> m_releves;
};
