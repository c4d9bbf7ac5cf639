#pragma once

#include "platform/Erreur.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Pictures from outside (a sheet's members, files the user inserts, the clipboard) are decoded
// only when the size their header announces is one the program can hold and one their bytes can
// really give: a header of a few dozen bytes may announce millions of pixels, which the decoder
// would build in memory and the next save would write out. A photo is kept on a work canvas of
// 727 by 545 pixels at most, so a JPEG larger than the program needs is decoded already reduced.
namespace LectureImage {

// 32 mega-pixels: the most the program decodes of one picture (as 32-bit pixels it is Qt's own
// default limit). A picture the decoder cannot reduce as it reads is refused above it.
inline constexpr qint64 PixelsMax = qint64(32) << 20;

// A JPEG is reduced while it is decoded (to a half, a quarter or an eighth), so it may announce
// more: today's phones take photos of 48 to 200 mega-pixels. Beyond this a size is absurd.
inline constexpr qint64 PixelsAnnoncesMax = qint64(256) << 20;

// The smallest a reduced picture gets: twice the photos' work canvas in each direction, so that
// the canvas, the zoom and the printed page lose nothing by the reduction.
inline constexpr QSize TailleUtile(1454, 1090);

// The most pixels one byte of a picture file can give: deflate's largest ratio (1032 to 1) on
// pixels of one bit. A picture announcing more than this per byte of its file is damaged.
inline constexpr qint64 PixelsParOctetMax = 1032 * 8;

// No picture file above this size is read.
inline constexpr qint64 OctetsMax = qint64(256) << 20;

// The size a picture announcing `annoncee` is decoded at: its own, or for a decoder that reduces
// while it reads (`reductible`), its size divided by the largest of 2, 4 and 8 that leaves it at
// least TailleUtile in both directions, and by more when that is needed to stay within PixelsMax.
// Nothing for a size beyond PixelsAnnoncesMax, or beyond PixelsMax for another decoder.
std::optional<QSize> tailleDecodee(QSize annoncee, bool reductible);

// A decoded picture of this size may be taken (the clipboard's).
bool tailleAdmise(QSize taille);

// The picture of these bytes, its format told by the content, reduced as tailleDecodee says;
// `nom` names it in the message; `orientationExif` turns a photo as its camera noted. Refused with
// FichierIllisible: bytes that are no picture or cannot be decoded, a JPEG cut short (without its
// end marker, which the decoder would fill with grey), and, saying so with its size, a picture too
// large; with FichierEndommage: a size beyond what the bytes can give, told from the header before
// anything is decoded. A picture that cannot be read, damaged or not, has one message. The bytes
// are read where they are, not copied: a sheet's photos are megabytes.
Resultat<QImage> depuisOctets(QByteArrayView octets, const QString &nom, bool orientationExif = false);

// The same for a file, read only when it is a regular file of at most OctetsMax bytes.
Resultat<QImage> depuisFichier(const QString &chemin, bool orientationExif = false);

} // namespace LectureImage
