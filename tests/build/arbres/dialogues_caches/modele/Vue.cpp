// A raw string holding a double quote and a comment's opening mark, which are text in it.
inline const char *const motif = R"(" /*)";
#include "platform/Dialogues.h"

/* The end of the file. */
