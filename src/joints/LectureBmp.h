#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <optional>

// The bitmaps a sheet file holds are, nearly always, the plain kind the program writes: 24 bits a
// pixel, uncompressed, rows from the bottom up right after a 54-byte header. Those are turned into
// their picture here in one pass over the bytes already in memory, where the image library reads
// them row by row through a device; the picture is the one the library would give, pixel for pixel
// and with the same resolution. Any other bitmap, or one whose bytes stop short of its rows, is
// left to the library.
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

// The header of a plain bitmap whose rows are all there; nothing for any other bytes.
std::optional<Entete> entete(QByteArrayView octets);

// Fills the rows [debut, fin) of a picture of the header's size in Format_RGB32, through its
// pixels taken once (`pixels`, `octetsLigne` bytes a row), so that threads may fill bands of one
// picture together; the resolution is the caller's to set.
void decoderLignes(QByteArrayView octets, const Entete &entete, uchar *pixels, qsizetype octetsLigne, int debut,
                   int fin);

// The picture of a plain bitmap made smaller (`taille`, no larger than the header's), straight from
// its rows: each pixel the mean of the block of the bitmap's pixels it stands for, the blocks as
// even as whole pixels allow, so that every pixel counts once and the bitmap is never held at its
// own size. `pixels`, `octetsLigne`: a picture of `taille` in Format_RGB32.
void reduire(QByteArrayView octets, const Entete &entete, QSize taille, uchar *pixels, qsizetype octetsLigne);

} // namespace LectureBmp
