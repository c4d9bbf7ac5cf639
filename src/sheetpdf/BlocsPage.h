#pragma once

#include "EncodageImagesPage.h"

class Plumet;
struct EntreePage;

// The blocks of the sheet page, drawn in this order by dessinerFiche, each from the drawing state
// the one before leaves.
namespace BlocsPage {

// The heading (title, dates, names, plant, phase) and the identification rows (standard, machine,
// product, welding position, parameter number).
void entete(Plumet &p, const EntreePage &entree);

// The ruled skeleton: block rules, the bands in the sheet colour, the section titles, and the
// parameter table's row numbers and rows 1 to 14.
void cadres(Plumet &p, const EntreePage &entree);

// Rows 15 to 28: arc-off ramp, derived values with weight and costs, circuit, specific parameters.
void calculs(Plumet &p, const EntreePage &entree);

// General information, gas and wire, safety bead (with its emblem), thicknesses and materials.
void informations(Plumet &p, const EntreePage &entree, const JpegsPage &jpegs);

// Torch, direction, angles (with the travel-angle, joint and wire-impact pictures), joint, and the
// validation block at the foot of the page.
void jointEtValidation(Plumet &p, const EntreePage &entree, const JpegsPage &jpegs);

// One of the pictures in its box; nothing when the page shows none there.
void placerImage(Plumet &p, const JpegsPage &jpegs, ImagePage quelle, const EntreePage &entree);

} // namespace BlocsPage
