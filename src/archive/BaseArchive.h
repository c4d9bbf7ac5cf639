#pragma once

#include <QString>

#include <array>

// One archive database per welding position, named by the position's two-letter code, in the
// archive folder the settings hold: "<folder>\ArchivePA.trvd". A missing file means nothing has
// been archived for that position yet.
namespace BaseArchive {

// The nine positions in the order of the database menu, with the name of each one's menu item.
struct Position
{
    QString code;
    QString menu;
};
extern const std::array<Position, 9> Positions;

} // namespace BaseArchive

// The code of a position text of the sheet ("PA Position à Plat" gives "PA"): its first two
// characters, except that "H-L045 ..." gives "HL" and "J-L045 ..." gives "JL".
QString CodePosition(const QString &positionTexte);

// The database of a position: the folder (no trailing separator), "\Archive", the code, ".trvd".
QString cheminBaseArchive(const QString &dossierArchive, const QString &code);

// For each position of BaseArchive::Positions, whether its database file exists: the enabled
// state of the position's item in the database menu.
std::array<bool, 9> CtrlMenuAssemblage(const QString &dossierArchive);
