#pragma once

#if 0
#include "sheet/Form1.h"
#endif
