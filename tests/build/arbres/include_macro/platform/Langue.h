#pragma once

// The name comes from a macro, which the compiler expands before it looks for the file.
#define FICHE "sheet/Form1.h"
#include FICHE
