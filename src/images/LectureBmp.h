#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <optional>

class OctetsImage;

// The bitmaps a sheet file holds are, nearly always, the plain kind the program writes: 24 bits a
// pixel, uncompressed, rows from the bottom up right after a 54-byte header. Those are turned into
// their picture here in one pass over their bytes, in bands of rows (the bytes themselves where
// they are in memory, a band read at a time from a file, which is never read whole), where the
// image library reads them row by row through a device; the picture is the one the library would
// give, pixel for pixel and with the same resolution. Any other bitmap is left to the library, and
// one whose bytes stop short of its rows is not read at all.
namespace LectureBmp {

// The layout of a plain bitmap, which the program's own writer lays out too: the file and picture
// headers, then rows of three bytes a pixel padded to four bytes.
constexpr qsizetype Entetes = 14 + 40;
constexpr qsizetype octetsParLigne(int largeur)
{
    return (qsizetype(largeur) * 3 + 3) / 4 * 4;
}

struct Entete
{
    QSize taille;
    int pointsParMetreX = 0;
    int pointsParMetreY = 0;
};

// Whether the bytes begin as a plain bitmap (its first 54 bytes suffice): such a picture is never
// turned, whatever it is shown by.
bool commeBmpSimple(QByteArrayView debut);

// The header of a plain bitmap of `taille` bytes whose rows are all there, from its first bytes
// (`debut`, at least Entetes of them); nothing for any other bytes.
std::optional<Entete> entete(QByteArrayView debut, qint64 taille);

// Fills a picture of the header's size in Format_RGB32 through its pixels taken once (`pixels`,
// `octetsLigne` bytes a row); the resolution is the caller's to set. False when the bytes can no
// longer be read (a file that shrank since).
bool decoder(OctetsImage &octets, const Entete &entete, uchar *pixels, qsizetype octetsLigne);

// The picture of a plain bitmap made smaller (`taille`, no larger than the header's), straight from
// its rows (ReductionBoites), so that the bitmap is never held at its own size. `pixels`,
// `octetsLigne`: a picture of `taille` in Format_RGB32. False as for decoder().
bool reduire(OctetsImage &octets, const Entete &entete, QSize taille, uchar *pixels, qsizetype octetsLigne);

} // namespace LectureBmp
