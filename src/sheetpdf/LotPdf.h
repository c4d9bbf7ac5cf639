#pragma once

#include "EntreePage.h"

#include "platform/Erreur.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FichiersProgramme;

// A run that writes the PDF of many sheet files, each beside its sheet. Each sheet is read into
// the main window, as Open reads it, and printed from there.

// What the run needs of the main window.
class HoteLotPdf
{
public:
    virtual ~HoteLotPdf() = default;
    // Reads the sheet file into the window and gives its page; the reason when it cannot be read
    // (the window then keeps the sheet it had).
    virtual Resultat<EntreePage> lireFiche(const QString &chemin) = 0;
    // Around the writing of each PDF.
    virtual void debutPdf(const QString &cible) = 0;
    virtual void finPdf(const Erreur &erreur) = 0;
};

struct BilanLot
{
    struct Incident
    {
        QString fiche;
        Erreur erreur;
    };
    QStringList ecrits;         // the PDF files written
    QList<Incident> ignorees;   // sheets not converted: gone, unreadable, named like their PDF, or
                                // whose PDF would replace a file it may not
    QList<Incident> echouees;   // sheets whose PDF could not be written
    QStringList sansImageJoint; // sheets printed without the joint picture they ask for
};

// Converts the sheet files in order. A sheet that cannot be read is left out, never printed with
// the values of the sheet before it, and so is a sheet whose PDF would replace one of the
// program's files, a sheet or a database (refuserCible); a PDF is replaced only by a complete
// one; nothing stops the run.
BilanLot convertirLot(const QStringList &fiches, const FichiersProgramme &fichiers, HoteLotPdf &hote);
