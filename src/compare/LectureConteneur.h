#pragma once

#include "platform/Erreur.h"
#include "sheetfile/ConteneurFiche.h"

#include <QList>
#include <QString>

// A sheet file read whole into memory, for the commands that work on sheet files without opening
// them in the window (comparison, copy): nothing is unpacked into the working folder.

// The members of the sheet file, but those whose name the working folder cannot hold, which the
// opening leaves out too. Refused with the reason: a file that cannot be read, one too large to be
// a sheet, a damaged or foreign file, one without data block or whose block's bytes cannot be a
// block (FormeDeBloc).
Resultat<QList<MembreConteneur>> LireMembresFiche(const QString &chemin);

// The data block among the members; empty when there is none.
QByteArray blocDesMembres(const QList<MembreConteneur> &membres);
