#pragma once

#include "Dialogues.h"

// The real dialogs: QMessageBox, QInputDialog and QFileDialog, modal over the active window.
class DialoguesQt final : public Dialogues
{
public:
    using Dialogues::fichier;
    using Dialogues::message;
    int message(const Message &message) override;
    QStringList fichiers(const DialogueFichier &dialogue) override;
    QString saisie(const BoiteSaisie &saisie) override;
};
