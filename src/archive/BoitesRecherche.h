#pragma once

#include "RechercheArchive.h"
#include "TexteArchive.h"
#include "platform/Langue.h"

#include <QString>
#include <QStringList>

#include <span>

// The 50 boxes ComboBase of the archive browser: their index is their identity for every command
// of the browser. Boxes 0, 1, 39 and 40 hold the search criteria; the 46 others list the matches,
// one item per match, item r of every list belonging to match r.
namespace BoitesRecherche {

inline constexpr int Nombre = 50;
inline constexpr int Epaisseur = 0;
inline constexpr int Diametre = 1;
inline constexpr int Transfert = 39;
inline constexpr int Gaz = 40;

bool estCritere(int index);

// A result list and what it shows of a match: a field, cut to its first characters or not, and
// the unit field that follows it after a blank.
struct Resultat
{
    int boite;
    int champ;
    int longueur = -1; // characters kept of the field; -1 for all
    int unite = -1;    // the field joined after a blank; -1 for none
};

// The 46 result lists in index order (2 to 38, then 41 to 49): the order in which rows are put in
// step and lists are emptied.
std::span<const Resultat> resultats();

// The item a result list shows for a match ("12.75 mm/sec" for the travel speed), from the match's
// record as read, its fields as the browser lists them in that language (ConversionsArchive).
// Only the fields the list shows are read: the lists make their items when they are shown.
QString texte(const Resultat &boite, QByteArrayView element, Langue langue);

// The length of that item, from the fields of the match's record, without making it.
qsizetype longueur(const Resultat &boite, TexteArchive::Decoupage &champs, Langue langue);

// For each result list of resultats(), in that order, the match whose item is the longest (the
// first of equal ones), -1 without matches: the lists are as wide as that item, and a list of a
// million matches makes only the items it shows, so the widths are found once a search from the
// bytes of the records.
QList<int> plusLongs(std::span<const ResultatArchive> trouves, Langue langue);

// The box's Tag for the keystroke filter: "V4", "*8" for the transfer mode, "*25" for the gas.
QString tag(int index);

// Whether the design locks the box until it takes the focus: the transfer and gas criteria and
// every result list.
bool verrouilleConception(int index);

// The list a criterion box has by design: the wire diameters, the thicknesses 1.0 to 10.0 by
// tenths, the transfer modes, the gases the gas list starts with. Nothing for a result list.
QStringList listeConception(int index);

// Where Enter in a box moves the focus: the name of a box ("ComboBase(45)") or of the search
// button "Cmd_Valider".
QString suivantEntree(int index);

// The control name of a box, "ComboBase(12)".
QString nom(int index);

} // namespace BoitesRecherche
