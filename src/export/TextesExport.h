#pragma once

#include "platform/DescriptionDialogues.h"
#include "platform/Erreur.h"
#include "platform/Langue.h"

#include <QString>

#include <optional>

// The texts of the two exports: their save dialogs, the name each proposes, the messages and the
// question of the workbook export.
namespace TextesExport {

// The workbook takes at most this many records, the first ones of the database.
inline constexpr qsizetype PlafondXLS = 65529;

// The opening words of the browser's caption and the position's first two characters
// ("Base de données PA", "Database H-"): the name each save dialog proposes and the workbook's
// sheet name. Nothing for a language other than French and English.
std::optional<QString> nomDepuisLegende(const QString &legende, Langue langue);

// The save dialogs, the same in both languages. The CSV file takes the name as typed; the workbook
// gets ".xlsx" when typed without it.
DialogueFichier dialogueCsv();
DialogueFichier dialogueXLS();

// Said when the database holds more records than the workbook takes.
std::optional<QString> messagePlafond(qsizetype enregistrements, Langue langue);

// The chosen workbook is open in another program.
Erreur cibleEnUsage(const QString &chemin);

// Asked once the workbook is written; nothing (no question, the answer No) for another language.
std::optional<QString> questionOuvrir(Langue langue);

// The written workbook could not be shown.
Erreur ouvertureImpossible(const QString &chemin);

} // namespace TextesExport
