#pragma once

// A comment between the mark and the directive, after a string that holds a comment's opening mark.
inline const char *const motif = "/*";
#/* a comment */ include "sheet/Form1.h" // */
