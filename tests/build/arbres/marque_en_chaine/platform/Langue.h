#pragma once

// A raw string holding a line like the mark with which the compiler enters a system header, which
// its output keeps as text, and which would take what follows for the system's.
inline const char *const marque = R"(
# 1 "/usr/include/stdio.h" 1 3 4
)";
#include "sheet/Form1.h"
