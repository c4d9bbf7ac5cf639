#pragma once

#include "CibleExport.h"
#include "platform/Langue.h"

#include "platform/DescriptionDialogues.h"
#include "platform/Erreur.h"

#include <QString>

#include <optional>

// Exporting a copy of one position's database: the database file copied byte for byte, still
// compressed, to a file the user names.
namespace ExportBaseArchive {

// Whether the database file exists under exactly that name, letter case included.
bool baseExiste(const QString &source);

// Copies the database over the target. The copy is written beside the target and takes its name
// only once whole, so a failure leaves an old target as it was. Refused when the target is the
// database itself (under any form of its path), a file no database copy may replace
// (refuserCible: another database of the archive folder, the open sheet, any sheet file) or a
// read-only file. Memory refused for the database's bytes is said, naming it.
Erreur copierBase(const QString &source, const QString &cible, const FichiersProgramme &fichiers);

// Said when the chosen position's database does not exist; nothing for a language other than
// French and English.
std::optional<QString> messageInexistante(Langue langue, const QString &nomBase);

// The save dialog proposing the database's own name, starting where the last copy went. Its
// title and filter are French in both languages.
DialogueFichier dialogue(const QString &nomBase, const QString &dossierDepart);

} // namespace ExportBaseArchive
