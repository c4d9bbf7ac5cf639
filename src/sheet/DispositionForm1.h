#pragma once

#include "ConceptionForm1.h"

// The main window's composition, drawn for an inner width of 15240 twips, stands at its fixed
// place while the window is that wide or narrower and is centred horizontally when it is wider.
// Only left edges change; they are computed from the window's width alone, so controls never
// drift however often the window is resized. All values are twips.
namespace DispositionForm1 {

inline constexpr double LargeurConception = 15240;

// The composition is centred (strictly wider than the design).
bool centree(double largeurInterieure);

// Left edge of Shape1, the left column, from which every block is placed.
double gaucheEntete(double largeurInterieure);

// Left edge of a control standing on the window itself (its bloc is not Aucun).
double gauche(const ControleConception &controle, double largeurInterieure);

} // namespace DispositionForm1
