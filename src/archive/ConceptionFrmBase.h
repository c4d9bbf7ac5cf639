#pragma once

#include "widgets/ControleConception.h"

#include <QSize>

#include <span>

// The archive browser's design as data: every control with its place in twips inside the window
// (below the menu bar) or its frame, its caption, font and colours. From top to bottom: the
// criteria band; the gas and wire band, the yellow frame Frame6 and, on the right, the row
// number, the position sketch and the thickness and material block; the standard parameters band
// with ARC ON, ARC OFF and the specific parameters; the two sketches and the count.
namespace ConceptionFrmBase {

std::span<const ControleConception> controles();

// The area the controls stand in, in pixels.
QSize taille();

} // namespace ConceptionFrmBase
