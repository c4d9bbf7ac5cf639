#pragma once

#include "widgets/ControleConception.h"

#include <QSize>
#include <QString>

#include <span>

// The column switches window as data: its label, the nine frames of boxes, the two pictures and
// the two buttons, places in twips; the order in which Enter and Tab move through the boxes.
namespace ConceptionOptionExcel {

std::span<const ControleConception> controles();

// The client area, in pixels.
QSize taille();

// "Check_Param(n)", the box of switch n.
QString nomCase(int interrupteur);

// The switch whose box Enter moves to from box n; AucuneCase for Cmd_Valider, after the last.
inline constexpr int AucuneCase = -1;
int suivantEntree(int interrupteur);

// The boxes in the order of the Tab key; Cmd_Valider and Cmd_Annuler follow the last.
std::span<const int> ordreTabulation();

} // namespace ConceptionOptionExcel
