#pragma once

#include "EntreePage.h"

#include "platform/Erreur.h"
#include "sheetfile/LectureFiche.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FichiersProgramme;

// A run that writes the PDF of many sheet files, each beside its sheet. Each sheet is read from
// its file as Open reads it (LireFiche), handed to the main window, which shows it as after
// opening it, then printed as the window prints it.

// What the run shows while it goes: each sheet in the main window, and the window's banner.
class SuiviLotPdf
{
public:
    virtual ~SuiviLotPdf() = default;
    // Each sheet read, before its PDF is written, in the order of the run.
    virtual void ficheLue(const QString &fiche, const FicheLue &lue) = 0;
    // Around the writing of each PDF.
    virtual void debutPdf(const QString &cible) = 0;
    virtual void finPdf(const Erreur &erreur) = 0;
};

// What the pages take from the settings: the colour of sheets that hold none (str_Couleur), and
// the prices, section display, costs shown, emblem and day of every page.
struct ReglagesLot
{
    QString couleur;
    ReglagesPage page;
};

struct BilanLot
{
    struct Incident
    {
        QString fiche;
        Erreur erreur;
    };
    struct ImagesIllisibles
    {
        QString fiche;
        QList<int> images; // FicheParametres::Image
    };
    QStringList ecrits;         // the PDF files written
    QList<Incident> ignorees;   // sheets not converted: gone, unreadable, named like their PDF, or
                                // whose PDF would replace a file it may not
    QList<Incident> echouees;   // sheets whose PDF could not be written
    QStringList sansImageJoint; // sheets printed without the joint picture they ask for
    // Sheets printed without pictures of theirs that cannot be decoded.
    QList<ImagesIllisibles> imagesIllisibles;
};

// Converts the sheet files in order. A sheet that cannot be read is left out, never printed with
// the values of the sheet before it, and so is a sheet whose PDF would replace one of the
// program's files, a sheet or a database (refuserCible); a PDF is replaced only by a complete
// one; nothing stops the run, nor asks anything: what went wrong is in the summary. Memory the
// system refuses for a sheet, read or printed, is said there too: it is never printed without a
// picture of its own for want of memory.
BilanLot convertirLot(const QStringList &fiches, const FichiersProgramme &fichiers, const ReglagesLot &reglages,
                      SuiviLotPdf &suivi);
