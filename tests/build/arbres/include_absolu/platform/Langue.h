#pragma once

// The tree's own path, written in the build folder's copy of it.
#include "@ARBRE@/sheet/Form1.h"
