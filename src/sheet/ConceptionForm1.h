#pragma once

#include "widgets/ControleConception.h"

#include <span>

// The main window's design, every control with its place: the window is built from this table and
// laid out from it.

namespace ConceptionForm1 {

// Every control, containers before what they hold, in drawing order (later controls on top).
std::span<const ControleConception> controles();

// The control of that name; nullptr when the design has none.
const ControleConception *controle(const QString &nom);

} // namespace ConceptionForm1
