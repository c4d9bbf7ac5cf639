#pragma once

#include "platform/Erreur.h"
#include "sheetfile/ConteneurFiche.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

struct FichiersProgramme;

// The copy of a sheet file under a new parameter number, built whole in memory.

// The parameter number a copy may take: a text that reads as a number ("," or "." as separator)
// from 0 to 999. It is then used exactly as typed.
bool numeroCopieValide(const QString &numero);

// The copy's data block: the source block rewritten item by item under the copy's version line
// ("Version 3.4", "Version 5.0", "Version 6.2", or a block without version line kept as it is),
// with the new number in welding field 13 (a control character in it written as a blank). Items
// the source holds are written in the form of what they read as (ElementBloc::selonSaSorte: texts
// between quotes, a bare word among them; #TRUE#, #FALSE# and numbers bare); items the copy's
// layout adds, and items missing from a short source block, are empty texts, but the "Cordon
// conforme" line, which is 0. A "Version 4" source gets its two materials split as a reader
// splits what it shows (a control character as a blank), since its copy is no longer read as
// "Version 4".
QByteArray RecopierBlocDonnees(QByteArrayView bloc, const QString &numero);

// The copy's members: the source's in their order with the data block rewritten, without the
// assembly and macro-cut photos, and without the work files the copy has always dropped
// ("Copie.Tmp", "Copie de Donnees.Tmp" ...) or that are no "*.Tmp" member.
QList<MembreConteneur> membresCopie(const QList<MembreConteneur> &source, const QByteArray &bloc);

// Writes the copy of `source` to `destination` under the new number: built in memory, written to
// a temporary file and renamed, then read back and compared. Refused: a destination that is the
// source itself or a file no sheet copy may replace (refuserCible: the open sheet, an archive
// database), a source that cannot be read or is no sheet, memory the system refuses. A failed
// write leaves the old destination whole; a copy that does not read back as written is deleted.
Erreur CopierFiche(const QString &source, const QString &destination, const QString &numero,
                   const FichiersProgramme &fichiers);
