#pragma once

#include "BaseExportee.h"

#include "platform/Erreur.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The CSV file of an archive database: a header line of 52 titles, then one line per record in the
// order of the database: fields f0 to f49 as stored, then the safety bead and the direction as
// words. Every field stands in double quotes (an inner one doubled), fields are joined by the
// separator, lines end with CR LF; Windows-1252, no byte-order mark.
namespace ExportCsv {

inline constexpr int NombreColonnes = 52;

// The separator an export uses: the stored text, or "," when none is stored.
QString separateur(const QString &stocke);

// Writes the file's bytes to a device; false when a write failed. The titles are French for "Fr" and English for "En" (they differ in two
// columns); any other language leaves them empty.
bool ecrireCsv(QIODevice &sortie, const BaseExportee &base, const QString &separateur, const QString &langue);

// The file's bytes.
QByteArray texteCsv(const BaseExportee &base, const QString &separateur, const QString &langue);

// Reads the database, makes the file and writes it whole over the target; an old target survives
// any failure, and the reason names the file.
Erreur exporterCsv(const QString &cheminBase, const QString &cible, const QString &separateur, const QString &langue);

} // namespace ExportCsv
