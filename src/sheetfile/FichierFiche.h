#pragma once

#include "sheetfile/BlocDonnees.h"

#include <QString>
#include <QStringList>

#include <optional>

class ErreurFiche;

// The file work of saving and of reading a sheet, without the window: what Save and reading a
// sheet file do between the dialog and the controls.

// Writes the data block and each picture the sheet has (BMP) into the working folder, with the
// members that join the sheet's saves (`joints`: its own, MembresJoints), packs exactly those
// members over the sheet file at once, and deletes them again. A picture unchanged since its sheet
// was read, whose member was already that BMP, is written as the member came
// (ImageMembre::membreLu). On failure the old sheet file is whole and no member is left; the
// reason goes to *erreur, memory the system refuses included (ErreurFiche::memoire).
bool EnregistrerFiche(const QString &chemin, const FicheParametres &fiche, ErreurFiche *erreur = nullptr,
                      const QList<MembreConteneur> &joints = {});

// Unpacks a sheet file into the working folder, reads its data block and its pictures
// (fiche.images: a null picture for a member the file does not hold, or one that cannot be decoded
// or is too large to be, which imagesIllisibles then names) and deletes every member it unpacked.
// A file that is refused by unpacking, holds no data block or one that cannot be read whole, or a
// picture whose size is beyond what its bytes can give, gives nothing and the reason; the caller's
// sheet is then still untouched. So does memory the system refuses at any step, the pictures'
// included (ErreurFiche::memoire): a sound picture is never left out for want of memory. The
// pictures' members of a sheet read are kept for its next save (ImageMembre::garderMembresLus).
std::optional<LectureBloc> OuvrirFiche(const QString &chemin, ErreurFiche *erreur = nullptr);

// The same reading, for a caller that still loads the pictures from their files: the members
// stay in the working folder, their names in *membres, and the caller deletes them
// (SupprimerMembres). A refused file leaves nothing there.
std::optional<LectureBloc> DeballerFiche(const QString &chemin, QStringList *membres, ErreurFiche *erreur = nullptr);

// The refusal of a reading the system refused memory: the members unpacked deleted and
// forgotten, the reason ErreurFiche::memoire naming the file.
std::nullopt_t refuserSansMemoire(const QString &chemin, QStringList *membres, ErreurFiche *erreur);
