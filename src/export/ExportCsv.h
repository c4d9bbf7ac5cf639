#pragma once

#include "BaseExportee.h"
#include "EcritureMorceaux.h"
#include "platform/Langue.h"

#include "platform/Erreur.h"

#include <QByteArray>
#include <QString>

// The CSV file of an archive database: a header line of 52 titles, then one line per record in the
// order of the database: fields f0 to f49 as stored, then the safety bead and the direction as
// words. Every field stands in double quotes (an inner one doubled), fields are joined by the
// separator, lines end with CR LF; Windows-1252, no byte-order mark.
namespace ExportCsv {

inline constexpr int NombreColonnes = 52;

// The separator an export uses: the stored text, or "," when none is stored.
QString separateur(const QString &stocke);

// The two buffers the lines are made in, in turn: one is filled while the writer may still hold
// the other. A piece handed to the writer is at most a buffer long, unless one line alone is
// longer (the buffer then grows to it). They may serve one file after another.
struct TamponsCsv
{
    explicit TamponsCsv(qsizetype taille)
        : remplir(taille, Qt::Uninitialized)
        , ecrit(taille, Qt::Uninitialized)
    {}

    QByteArray remplir;
    QByteArray ecrit;
};

// The size of an export's buffers: the file is tens of megabytes of fields a few characters long,
// and buffers this size stay in the processor's cache while a piece costs the system little.
inline constexpr qsizetype TailleTampons = (1 << 20) + 4096;

// Writes the file's bytes through the writer, made in the buffers; false when a write failed. The
// titles are French for Fr and English for En (they differ in two columns); any other language
// leaves them empty.
bool ecrireCsv(EcritureMorceaux &sortie, TamponsCsv &tampons, const BaseExportee &base, const QString &separateur,
               Langue langue);

// The file's bytes.
QByteArray texteCsv(const BaseExportee &base, const QString &separateur, Langue langue);

// Reads the database, makes the file in buffers of TailleTampons and writes it whole over the
// target, on a thread of its own while the next piece is made (EcritureEnFond); an old target
// survives any failure, and the reason names the file.
Erreur exporterCsv(const QString &cheminBase, const QString &cible, const QString &separateur, Langue langue);

} // namespace ExportCsv
