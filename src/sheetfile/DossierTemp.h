#pragma once

#include "ConteneurFiche.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ErreurFiche;

// The working folder, where a sheet file's members are unpacked to be read and written to be
// packed: the run's own folder (DossierExecution), inside the program folder's TEMP where the
// program may write there, else in the user's temporary area, made at the first need. Empty when
// none can be made; the operations below then say why.
QString DossierTemp();

// Removes the working folder with whatever sheet work left in it, as the program ends. The
// program folder's TEMP itself is left as it is: what lies there is other runs' or other users'.
void NettoyerDossierTemp();

// Packs the named files of `dossier`, in that order, into the container `destination`, which is
// replaced at once, also when it was read-only: a failure leaves the old file whole. Only the
// files named enter it, so a stray file of the folder never joins a sheet. Refused, with the
// reason: a missing folder, a refused name, a file that cannot be read or holds no byte, a
// destination that cannot be written.
bool Concatene(const QString &dossier, const QStringList &membres, const QString &destination,
               ErreurFiche *erreur = nullptr);

// Writes the container of the members over `chemin`, piece by piece, replaced at once, also when
// it was read-only: a failure leaves the old file whole. Refused, with the reason: members that
// ConteneurFiche::verifier refuses (nothing is then touched), a file that cannot be written.
bool EcrireConteneur(const QString &chemin, const QList<MembreConteneur> &membres, ErreurFiche *erreur = nullptr);

// Unpacks a sheet file into the working folder, each member replacing a file of its name, and
// puts the names written into *membres: the caller reads them and deletes them
// (SupprimerMembres). A member whose name the folder cannot hold is left out, the others
// unpacked (ConteneurFiche::vues). A file that cannot be read, a damaged or foreign file, a
// working folder that cannot be made or a failed write is refused with the reason, and then
// nothing is left in the folder. An empty file unpacks nothing. Once they are written, `lire`
// gets the members' bytes, all at once and in the file's order, so that a caller need not read
// the files again, and the names of the members left out; it is not called when the unpacking is
// refused. Memory refused (std::bad_alloc, thrown on, `lire`'s included) leaves no member in the
// folder either.
bool Deconcatene(const QString &fichier, QStringList *membres, ErreurFiche *erreur = nullptr,
                 const std::function<void(const QList<VueMembre> &, const QStringList &)> &lire = {});

// Writes the members into the working folder, plainly: they are working files, which no one
// relies on after a crash. Each is made new, a file of its name the run left there removed
// first. Their names go to *ecrits even when a later one fails, so that the caller can delete
// them; a failure is reported with the reason.
bool EcrireMembres(const QList<VueMembre> &membres, QStringList *ecrits, ErreurFiche *erreur = nullptr);

// Deletes the named files of the working folder; true when none is left.
bool SupprimerMembres(const QStringList &membres);
