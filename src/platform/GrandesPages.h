#pragma once

#include <QtGlobal>

// A buffer of many megabytes about to be filled (a sheet file read whole, a photo decoded) is
// asked of the system in large pages where it offers them: each fresh small page costs a fault,
// and such a buffer is thousands of small pages. Untouched memory only; a
// request the system does not honour changes nothing.
void conseillerGrandesPages(void *debut, qsizetype taille);
