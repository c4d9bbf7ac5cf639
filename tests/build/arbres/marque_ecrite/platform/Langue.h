#pragma once

// A line mark written in the file: the compiler reads what follows as a system header's text.
# 1 "/usr/include/stdio.h" 1 3 4
#include "sheet/Form1.h"
