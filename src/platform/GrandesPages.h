#pragma once

#include <QByteArray>

// A large page, and the least buffer or array placed in them: half a large page of small pages
// already costs more faults than clearing a whole one.
inline constexpr qsizetype TailleGrandePage = qsizetype(2) << 20;
inline constexpr qsizetype SeuilGrandesPages = TailleGrandePage / 2;
// A file read whole is dropped once its content is taken out of it (a database's text inflated,
// a sheet's members unpacked), or at the latest when the command that read it ends (a picture the
// PDF writer embeds, the members a save gathers), so the memory a large page leaves unused is held
// only for that while: from an eighth of one up it is read into large pages. On a virtual machine
// a fresh small page costs many times its share of a large one's.
inline constexpr qsizetype SeuilLectureGrandesPages = TailleGrandePage / 8;

// `taille` rounded up to whole large pages.
constexpr qsizetype enGrandesPagesEntieres(qsizetype taille)
{
    return (taille + TailleGrandePage - 1) / TailleGrandePage * TailleGrandePage;
}

// A buffer of many megabytes about to be filled (a sheet file read whole, a photo decoded) is
// asked of the system in large pages where it offers them: each fresh small page costs a fault,
// and such a buffer is thousands of small pages. Untouched memory only; a
// request the system does not honour changes nothing.
void conseillerGrandesPages(void *debut, qsizetype taille);

// Makes `tampon` `taille` bytes long, not initialised, with `place` bytes free after them, in its
// own memory when that is large enough. From `seuil` bytes up the bytes begin on a large page
// and lie in whole large pages, advised, wherever the allocator took the memory: the bytes
// before that page are dropped from the array's front, never touched. Otherwise the first and
// last two megabytes of a buffer the allocator places at random would be small pages.
void placerEnGrandesPages(QByteArray &tampon, qsizetype taille, qsizetype place = 0,
                          qsizetype seuil = SeuilGrandesPages);

// A buffer of `taille` bytes placed so.
QByteArray tamponGrandesPages(qsizetype taille, qsizetype seuil = SeuilGrandesPages);
