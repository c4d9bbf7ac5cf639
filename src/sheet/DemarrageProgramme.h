#pragma once

#include "platform/ReglagesRegistre.h"
#include "sheet/Form1.h"

#include <QObject>
#include <QString>

#include <optional>

// The program's start: the main window made (its Load event, the sheet named on the command line
// read into it), then shown maximised. What the start changes in the settings (the recent files
// and the PDF folder of the sheet read, the values a first start stores) is gathered while the
// window is made and written once it shows, in one write on the window's thread through the
// settings store: each write of the settings file waits for the disk, and the window would show
// that much later. The write comes at the first pass of the event loop after the window's first
// exposure, once the window has painted; a window never exposed has it when the start ends.
// A program killed before that write leaves the settings file as it was, whole: the sheet read is
// not among the recent files, as if the program had been killed while it started, and the sheet
// file itself is never written by its reading. Killed while it is written, the old file stays
// whole too: the new one replaces it only once synced.
class DemarrageProgramme : public QObject
{
public:
    explicit DemarrageProgramme(const QString &ligneCommande);

    Form1 &fenetre() { return m_fenetre; }

    // Shows the window maximised; the settings gathered are written once it has painted.
    void montrer();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void ecrireApresAffichage();

    std::optional<LotReglages> m_reglages{std::in_place}; // before the window, which writes into it
    Form1 m_fenetre;
};
