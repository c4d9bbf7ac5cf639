#pragma once

#include "batch/ChoixRemplacement.h"
#include "platform/Erreur.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the batch run did with one sheet file.
struct IssueFichier
{
    enum class Etat {
        Remplace, // backed up, then replaced by the rewritten sheet
        Inchange, // left as it was: its data block is of an older layout (erreur says which)
        Echec,    // left as it was: erreur says why
    };

    QString chemin;
    Etat etat = Etat::Remplace;
    Erreur erreur;
};

// The backup of a sheet file: its path with ".bak" added ("P12.trvx.bak").
QString cheminSauvegarde(const QString &chemin);

// One sheet file: it is read and unpacked in memory on its own, its data block rewritten
// (ReecrireBloc), the photos removed that the photo ticks ask for, and the new sheet built and
// read back. Only then is the file backed up (a second name for it where the volume has links, a
// written copy elsewhere), the backup read back, and the file replaced atomically by the new
// sheet, already checked in memory. A read-only file or backup is replaced all the same and is
// no longer read-only. Any failure leaves the sheet file as it was
// (a sheet left unchanged keeps its former backup too); nothing is written outside the file and
// its backup. The messages name the file.
IssueFichier RemplacerFichier(const QString &chemin, const ChoixRemplacement &choix);

// Every file in turn, one outcome per file in the same order. progression(fait, total) is called
// before the first file and after each one, so a window can show how far the run is and handle
// its events.
QList<IssueFichier> RemplacerFichiers(const QStringList &chemins, const ChoixRemplacement &choix,
                                      const std::function<void(int fait, int total)> &progression = {});
