#pragma once

#include <QByteArray>

// A buffer of many megabytes about to be filled (a sheet file read whole, a photo decoded) is
// asked of the system in large pages where it offers them: each fresh small page costs a fault,
// and such a buffer is thousands of small pages. Untouched memory only; a
// request the system does not honour changes nothing.
void conseillerGrandesPages(void *debut, qsizetype taille);

// The capacity to ask of a container for at least `taille` bytes, a megabyte or more, so that
// the memory the allocator maps for it is whole large pages, less the headers of the allocator
// and of the container: where the system places such a mapping on a large page, every page of the
// buffer can be a large one, where its first and last two megabytes would otherwise be small
// pages. Below a megabyte, `taille` itself.
qsizetype capaciteGrandesPages(qsizetype taille);

// A buffer of `taille` bytes, not initialised, of that capacity and advised so.
QByteArray tamponGrandesPages(qsizetype taille);
