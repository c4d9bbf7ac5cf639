#pragma once

// What follows is read as a system header's: the compiler marks what it includes as the system's.
#pragma GCC system_header
#include "outils/Texte.h"
