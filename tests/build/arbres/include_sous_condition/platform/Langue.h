#pragma once

// Read only where the file that includes this one asks for it, after it included sheet/Form1.h.
#ifdef AVEC_FICHE
#include "sheet/Form1.h"
#endif
