#pragma once

#include "Archivage.h"

class Dlg_ArchiveBase;

// Puts the archiving question through the program's window. The window belongs to the caller and
// lives for the run, so its box keeps its state from one question to the next.
class QuestionDlgArchiveBase final : public QuestionArchivage
{
public:
    explicit QuestionDlgArchiveBase(Dlg_ArchiveBase &dialogue)
        : m_dialogue(dialogue)
    {}

    ReponseArchivage poser(const QString &titre, const QString &nomFichier, bool nePlusAfficher) override;

private:
    Dlg_ArchiveBase &m_dialogue;
};
