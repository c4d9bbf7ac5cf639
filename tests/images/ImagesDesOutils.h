#pragma once

#include "ImageLibrairie.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// What cameras, phones, webcams and editors put in and around their pictures, for the tests that
// read pictures as those tools write them.

// A photo's picture: gradients under noise, each pixel unlike its neighbours, which a JPEG codes
// in about as many bytes as a camera's photo of that size.
QImage photoBruitee(QSize taille);

// A poster's picture: flat bands of a few colours on its left half, which codings by runs pack,
// noise on its right half, which they leave as it stands.
QImage affiche(QSize taille);

// The TIFF structure of an Exif block as cameras write it, least significant byte first: its first
// directory names the maker, the model and the orientation (1 to 8) and points to the Exif
// directory, which holds the version and a maker note of these bytes; its second directory points
// to a thumbnail of these JPEG bytes.
QByteArray exifTiff(int orientation, const QByteArray &noteFabricant, const QByteArray &vignette);

// An Exif segment (APP1) of exactly `longueur` bytes of data: this orientation, a thumbnail of the
// photo reduced to `vignette` as the camera codes it, and a maker note of the bytes left.
SegmentJpeg segmentExif(int orientation, const QImage &photo, QSize vignette, qsizetype longueur);

// An XMP segment (APP1) of `longueur` bytes of data: its packet, which tells where its extended
// part is, padded with the spaces editors leave to write into it.
SegmentJpeg segmentXmp(qsizetype longueur);

// The extended XMP of `octets` bytes (a phone's depth map or original photo) in APP1 segments of
// the most each takes.
QList<SegmentJpeg> segmentsXmpEtendu(qint64 octets);

// A colour profile of `longueur` bytes, or of its own size where that is less: the image
// library's sRGB profile followed by private data.
QByteArray profilIcc(qsizetype longueur = 0);

// The profile in APP2 segments, split as the format splits one, each numbered.
QList<SegmentJpeg> segmentsIcc(const QByteArray &profil);

// A Photoshop segment (APP13) holding the IPTC caption and keywords an editor writes.
SegmentJpeg segmentPhotoshop();

// Comment segments of `octets` bytes in all, their markers and lengths included (at least four).
QList<SegmentJpeg> commentaires(qint64 octets);

// Empty segments, APP0, APP1 and comments in turn, `nombre` of them.
QList<SegmentJpeg> segmentsVides(int nombre);

// Where a JPEG's first scan begins: the bytes of its header before it, walked from segment to
// segment. -1 where it has none.
qsizetype debutDuScan(const QByteArray &jpeg);

// The JPEG with these bytes between its last scan's data and its end marker, as many webcams write
// theirs.
QByteArray avantLaFin(const QByteArray &jpeg, const QByteArray &octets);

// The JPEG with these segments between its first two scans, where encoders of progressive pictures
// write the tables of the next scan, and an editor may write more.
QByteArray entreLesScans(const QByteArray &jpeg, const QList<SegmentJpeg> &segments);

// The GIF with a comment extension of `longueur` bytes before its picture.
QByteArray gifCommente(const QByteArray &gif, qsizetype longueur);

// A bitmap of 8 bits a pixel compressed by runs (RLE8) of an indexed picture, as painting programs
// write one: a run for each index repeated, the pixels as they stand where they change.
QByteArray bmpRle8(const QImage &indexee);

// A bitmap of 32 bits a pixel of the picture, blue, green, red and a byte left at zero.
QByteArray bmp32(const QImage &image);
