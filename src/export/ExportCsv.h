#pragma once

#include "platform/Langue.h"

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

// The file is made piece by piece, each piece's lines then written, so that a database of any
// size takes a few megabytes more: pieces of the records' text of about this many bytes, each
// ending with a line (a line longer than that is a piece of its own).
inline constexpr qsizetype TailleMorceau = qsizetype(1) << 20;

// Writes the file's bytes of a database text into the device, piece by piece, the header line
// first; false when a write failed, after which nothing more is written. The records are the
// lines TexteArchive::enregistrement accepts, as BaseExportee takes them. The titles are French
// for Fr and English for En (they differ in two columns); any other language leaves them empty.
bool ecrireCsv(QIODevice &sortie, QByteArrayView texte, const QString &separateur, Langue langue,
               qsizetype tailleMorceau = TailleMorceau);

// The file's bytes, made in memory.
QByteArray texteCsv(QByteArrayView texte, const QString &separateur, Langue langue,
                    qsizetype tailleMorceau = TailleMorceau);

// Reads the database while it is held (BaseTenue), makes the file and writes it whole over the
// target as the pieces come; an old target survives any failure, memory refused included, and
// the reason names the file.
Erreur exporterCsv(const QString &cheminBase, const QString &cible, const QString &separateur, Langue langue);

} // namespace ExportCsv
