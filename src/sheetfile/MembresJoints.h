#pragma once

#include "ConteneurFiche.h"

#include <QList>
#include <QString>

// The members of a sheet file that stay with the sheet read from it and join each of its saves,
// byte for byte: the "*.Tmp" files the product left in its working folder after a reading, which
// its next save packed. They are the sheet's own: the window keeps them with the sheet it read,
// and a save never takes what another sheet or command left in the working folder.
namespace MembresJoints {

// The copies of the data block that older versions left in the working folder ("Copie de
// Donnees.Tmp" to "Copie (6) de Donnees.Tmp"): work files, never a sheet's own members.
const QStringList &copiesDuBloc();

// Whether a member may join a save: it is none of the members a save writes itself from the sheet
// (the data block, the three pictures), named exactly as the reading takes them: "PIC0.TMP" is no
// photo, and is kept as it came.
bool candidat(const QString &nom);

// The candidates that a reading of the window leaves for the next save: all but the work files
// of older versions that it deletes after reading ("Copie de Donnees.Tmp" to "Copie (6) de
// Donnees.Tmp", "Soud.Tmp"). The opening of a copy deletes none of them: every candidate joins.
QList<MembreConteneur> apresLecture(const QList<MembreConteneur> &candidats);

} // namespace MembresJoints
