#pragma once

#include "sheetfile/BlocDonnees.h"

#include <QString>
#include <QStringList>

#include <optional>

class ErreurFiche;

// The file work of saving and of reading a sheet, without the window: what Save and reading a
// sheet file do between the dialog and the controls.

// Writes the data block and each picture place the sheet has into the working folder, with the
// members that join the sheet's saves (`joints`: its own, MembresJoints), packs exactly those
// members over the sheet file at once, and deletes them again. A place nobody changed since its
// sheet was read is written as its member came (PlaceImage::membre), whatever its format, a member
// kept unread included; any other picture as a BMP. On failure the old sheet file is whole and no
// member is left; the reason goes to *erreur, memory the system refuses included
// (ErreurFiche::memoire).
bool EnregistrerFiche(const QString &chemin, const FicheParametres &fiche, ErreurFiche *erreur = nullptr,
                      const QList<MembreConteneur> &joints = {});

// Unpacks a sheet file into the working folder, reads its data block and its picture places
// (fiche.images: each member decoded once, turned as its camera noted, its bytes kept for the
// saves; a member that cannot be decoded or is too large to be kept unread, which
// imagesIllisibles() then names) and deletes every member it unpacked. A file that is refused by
// unpacking, holds no data block or one that cannot be read whole, or a picture whose size is
// beyond what its bytes can give, gives nothing and the reason; the caller's sheet is then still
// untouched. So does memory the system refuses at any step, the pictures' included
// (ErreurFiche::memoire): a sound picture is never left out for want of memory.
std::optional<LectureBloc> OuvrirFiche(const QString &chemin, ErreurFiche *erreur = nullptr);
