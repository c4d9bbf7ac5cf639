#pragma once

#include "Archivage.h"

#include <QList>
#include <QQueue>

// The archiving question answered from a script, for tests of the windows and the core alike. A
// question with no scripted answer is answered "Non" with the box left as it was shown.
class QuestionArchivageScriptee final : public QuestionArchivage
{
public:
    struct Posee
    {
        QString titre;
        QString nomFichier;
        bool nePlusAfficher = false;
    };

    void repondre(bool archiver, bool nePlusAfficher = false) { m_reponses.enqueue({archiver, nePlusAfficher}); }
    const QList<Posee> &posees() const { return m_posees; }

    ReponseArchivage poser(const QString &titre, const QString &nomFichier, bool nePlusAfficher) override
    {
        m_posees.append({titre, nomFichier, nePlusAfficher});
        return m_reponses.isEmpty() ? ReponseArchivage{false, nePlusAfficher} : m_reponses.dequeue();
    }

private:
    QQueue<ReponseArchivage> m_reponses;
    QList<Posee> m_posees;
};
