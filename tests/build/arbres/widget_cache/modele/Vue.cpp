// A raw string holding a double quote and a comment's opening mark, which are text in it.
inline const char *const motif = R"(" /*)";
#include <QLabel>

/* The end of the file. */
