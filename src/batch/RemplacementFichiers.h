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
        Remplace,       // backed up, then replaced by the sheet with its fields replaced
        DonneesGardees, // backed up, then replaced by the sheet with its data block as it was, an
                        // older layout or none (erreur says which), and without the photos asked for
        Echec,          // left as it was: erreur says why
    };

    QString chemin;
    Etat etat = Etat::Remplace;
    Erreur erreur;
    // The photos the sheet had and lost: the assembly photo (Pic0), the macro-cut photo (Pic1).
    bool assemblageRetire = false;
    bool macroRetire = false;
};

// The backup of a sheet file: its path with ".bak" added ("P12.trvx.bak").
QString cheminSauvegarde(const QString &chemin);

// One sheet file: it is read in memory on its own, its data block rewritten (ReecrireBloc; a
// block of an older layout, or none, stays as it is), the photos removed that the photo ticks ask
// for. Only then is the file backed up and the backup read back; the new sheet, written from the
// bytes read with only the block new, is read back before it replaces the file.
//
// The backup is a second name for the old file where the volume has links, a written copy with
// the old file's permissions elsewhere: in both cases a file of its own that holds the old bytes
// and stays read-only when the sheet was. The new sheet is written as a new file and renamed over
// the old one, so a read-only sheet is replaced all the same and is no longer read-only. Both go
// through scratch names (BrouillonLot) and never leave one behind.
//
// Refused, the sheet being left as it was: a symbolic link (the file it leads to lies elsewhere),
// a damaged file or block (one whose bytes cannot be a block, FormeDeBloc, of any layout), a
// member whose name cannot be a file's (ConteneurFiche::nomValide: the opening leaves it out, the
// rewrite would lose it), any failure, memory the system refuses included (Erreur::memoireRefusee). A sheet left unchanged
// keeps its former backup too; nothing is written outside the file, its backup and their scratch
// files. The messages name the file.
IssueFichier RemplacerFichier(const QString &chemin, const ChoixRemplacement &choix);

// Every file in turn, one outcome per file in the same order. progression(fait, total) is called
// before the first file and after each one, so a window can show how far the run is and handle
// its events.
QList<IssueFichier> RemplacerFichiers(const QStringList &chemins, const ChoixRemplacement &choix,
                                      const std::function<void(int fait, int total)> &progression = {});
