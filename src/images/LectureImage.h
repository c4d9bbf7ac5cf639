#pragma once

#include "platform/Erreur.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// Pictures from outside (a sheet's members, files the user inserts, the clipboard) are decoded
// only when the size their header announces is one the program can hold and one their bytes can
// really give: a header of a few dozen bytes may announce millions of pixels, which the decoder
// would build in memory and the next save would write out. A photo is kept on a work canvas of
// 727 by 545 pixels at most, so a picture larger than the program needs is decoded reduced, in
// whatever format it comes.
namespace LectureImage {

// 32 mega-pixels: the most the program holds of one picture once read; a larger one is reduced as
// it is decoded, or right after.
inline constexpr qint64 PixelsMax = qint64(32) << 20;

// No camera makes more: today's phones take photos of 48 to 200 mega-pixels. Beyond this a size
// is refused as too large.
inline constexpr qint64 PixelsAnnoncesMax = qint64(256) << 20;

// The memory one reading may take for a decoder that fills the whole picture before it is reduced
// (a PNG of 16 bits a channel, a bitmap of another kind than the program writes): a picture of 256
// mega-pixels at four bytes a pixel, of 128 at eight. It is this reading's own: the image
// library's limit for the whole program is left as it is, so that neither the clipboard nor any
// other reader gets the program's.
inline constexpr qint64 OctetsEntiersMax = qint64(1) << 30;

// The smallest a reduced picture gets: twice the photos' work canvas in each direction, so that
// the canvas, the zoom and the printed page lose nothing by the reduction.
inline constexpr QSize TailleUtile(1454, 1090);

// The most pixels one byte of a picture file can give: deflate's largest ratio (1032 to 1) on
// pixels of one bit. A picture announcing more than this per byte of its file is damaged.
inline constexpr qint64 PixelsParOctetMax = 1032 * 8;

// The size a picture announcing `annoncee` is kept at: its own, or its size divided by the largest
// of 2, 4 and 8 that leaves it at least TailleUtile in both directions, and by more when that is
// needed to stay within PixelsMax. Nothing for a size beyond PixelsAnnoncesMax.
std::optional<QSize> tailleDecodee(QSize annoncee);

// A picture of this size may be held: what a reading gives never exceeds it.
bool tailleAdmise(QSize taille);

// A picture's size as the messages give it: "6000 × 4000 pixels".
QString textePixels(QSize taille);

// The size the header of these bytes announces, as the picture is stored (not turned), also where
// its decoder refuses it for that size; an invalid size when they announce none. Memory refused
// throws std::bad_alloc.
QSize tailleAnnoncee(QByteArrayView octets);

// The picture of these bytes, its format told by the content, reduced as tailleDecodee says (a
// JPEG in its decoder, a plain bitmap from its rows, any other picture once decoded whole in its
// own format, by ReductionBoites), turned as its camera noted (a JPEG's Exif orientation: the
// picture is the same whoever takes it, a file, a sheet's member or the clipboard); `nom` names it
// in the message. Refused with FichierIllisible: bytes that are no picture or cannot be
// decoded, a picture cut short, which the decoder would fill with black, grey or the background
// (a bitmap without all its rows, ImageEntiere; a JPEG, a GIF or an XBM whose data end before
// their last row, told from what the decoder reads, AppareilImage); with TropGrand, saying so
// with its size: a picture beyond PixelsAnnoncesMax, one its decoder would fill whole beyond
// OctetsEntiersMax, or one its decoder refuses for its size; with FichierEndommage: a size beyond
// what the bytes can give, told from the header before anything is decoded. A picture that cannot
// be read, damaged or not, has one message. A palette picture comes with a colour for every index
// its pixels can hold, those past its file's table as the image library's conversion gives them
// (TableCouleurs). Memory the system refuses at any step (the picture decoded, the decoder's own,
// the reduction's) throws std::bad_alloc, as Qt's containers do, for the command to say
// (gererMemoireRefusee): a decoder that fails on a picture whose header it read and whose bytes
// the system refuses now failed for memory, not for damage. The bytes are read where they are, not
// copied: a sheet's photos are megabytes.
Resultat<QImage> depuisOctets(QByteArrayView octets, const QString &nom);

// The same for a file, a regular file only, read a piece at a time and never whole: the size of
// the file is no limit, only the picture's size and the memory its decoding takes are.
Resultat<QImage> depuisFichier(const QString &chemin);

// The most a caller wants of a picture, given the picture's own size as it is shown (turned as its
// camera noted); never larger than that size.
using TailleVoulue = std::function<QSize(QSize)>;

// A picture decoded smaller than its own size, and that size as shown: what it stands for.
struct ImageLue
{
    QImage image;
    QSize taille;
};

// A photo decoded once and no larger than the caller wants it (a
// sheet's photo: its drawing on the work canvas), nor than tailleDecodee gives; with the same
// refusals.
Resultat<ImageLue> depuisOctetsReduite(QByteArrayView octets, const QString &nom, const TailleVoulue &voulue);
Resultat<ImageLue> depuisFichierReduite(const QString &chemin, const TailleVoulue &voulue);

} // namespace LectureImage
