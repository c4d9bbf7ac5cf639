#pragma once

#include "ControleConception.h"

#include <QFont>

// The fonts of the window design. "MS Sans Serif" and "Comic Sans MS" are rarely installed off
// Windows: each falls back to a list of fonts of close width, and sizes are set in pixels (points
// at 96 dots to the inch) so that captions fit the boxes the design drew for them.
QFont policeConception(Police police, double points, bool gras);
