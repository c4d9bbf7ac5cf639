#pragma once

#include "sheetmodel/FormatBloc.h"

#include <QList>
#include <QStringView>

#include <optional>
#include <span>

// One row per field of the sheet, in the order of the longest layout: its name and, where it has
// them, the archive column that holds it, the workbook switch that shows it, the batch tick that
// replaces it, and the comparison row and the page row it stands on. A subsystem takes the index of a field from here and keeps only
// its own texts and rules; a new field gets its row here first.
struct EntreeRegistre
{
    static constexpr int Aucun = -1;

    ChampBloc champ;
    QStringView nom;
    int colonneArchive = Aucun;   // the column of an archive record
    int interrupteurXLS = Aucun;  // the switch of the workbook column
    int cocheLot = Aucun;         // the batch replacement's tick, within its family of ticks
    int ligneComparaison = Aucun; // the row of the comparison window, from 0
    int lignePage = Aucun;        // the row of the page's parameter table, 1 to 28
};

namespace RegistreChamps {

// What a subsystem sees of a row.
enum class Vue {
    ColonneArchive,
    InterrupteurXLS,
    CocheLot,
    LigneComparaison,
    LignePage,
};

std::span<const EntreeRegistre> entrees();

// The row of a field; nullptr for what is no sheet field (a layout mark, a spare item).
const EntreeRegistre *entree(ChampBloc champ);

int indice(const EntreeRegistre &entree, Vue vue);

// The first field, in the registry's order, that a view puts at an index; nothing when none does.
// An option group's buttons share the group's index: the first button answers for the group.
std::optional<ChampBloc> champ(Vue vue, int indice);

// The index a view gives a field; Aucun when it has none.
int indice(ChampBloc champ, Vue vue);

// The fields a view places, by ascending index, each index once as champ() answers it.
QList<ChampBloc> ordre(Vue vue);

} // namespace RegistreChamps
