#pragma once

#include "CacheListes.h"

#include <QString>
#include <QStringList>

#include <optional>

// The verifier's (role 1) and the approver's (role 2) name lists, NomVerificateur and
// NomApprobateur under Menu. Names are kept as typed, neither upper-cased nor trimmed; an empty
// name is an empty line. Any other role does nothing.
namespace ListesNoms {

QString fichier(int role);

// The names to offer when the names window becomes active. A missing file is created holding
// the sheet's name (nothing for an empty name).
CacheListes::Lecture pourActivation(int role, const QString &nomFiche, CacheListes &cache);

// Leaving a name box: a name of at least 2 characters joins its list unless a listed name equals
// it once blanks are removed (case counts). Returns the list to show again when it was appended
// to an existing file; a missing file is created holding the name, and the box is left as it is.
std::optional<QStringList> EcrireListeNom(int role, const QString &texte, CacheListes &cache,
                                          QString *erreur = nullptr);

// OK: a non-empty name joins its list unless a listed name equals it exactly; a missing file is
// created holding it.
bool confirmerNom(int role, const QString &texte, CacheListes &cache, QString *erreur = nullptr);

// After a sheet is read: its name joins an existing list unless a listed name equals it once
// blanks are removed; the empty name too. True when it was appended, so the box offers it.
bool VerifListeNom(int role, const QString &nomFiche, CacheListes &cache);

} // namespace ListesNoms
