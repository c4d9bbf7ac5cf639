#pragma once

// #include "sheet/Form1.h"
/*
#include "sheet/Form1.h"
*/
inline const char *const motif = "#include \"sheet/Form1.h\"";
