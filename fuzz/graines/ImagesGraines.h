#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>

// The picture files of the seeds, by file name: what a sheet's members hold (bitmaps as the
// program writes them, one of a photo's size, PNG, JPEG, GIF, an icon) and what a user brings in
// from a phone (a photo above twice the work canvas, turned by its Exif orientation), a camera (a
// JPEG with restart markers, one whose metadata pass 64 KiB), a scanner (grey, CMYK and 16-bit
// pictures, palettes, PNG of two or four bits and with a colour key, portable anymaps binary and
// as text, of 16 bits too) or a screenshot (palette and interlaced PNG, RLE and 32-bit bitmaps, an
// icon holding a PNG), older programs' files (OS/2 bitmaps of 1, 8 and 24 bits, cursors, GIF of
// many colours, interlaced and of several frames, XBM and XPM written as C source), files whose
// rows are all there without their end marker or chunk, a JPEG of a scan a component, and PNG of
// one bit whose rows, stored, are filtered by every filter.
namespace ImagesGraines {

// A plain picture of one colour.
QImage photo(QSize taille, QImage::Format format = QImage::Format_RGB32);

// The bytes Qt's writer of that format makes of the picture; empty when it cannot.
QByteArray encoder(const QImage &image, const char *format, bool progressive = false);

// The JPEG with an Exif segment, right after the start of the file, asking to be turned a
// quarter clockwise.
QByteArray tournee(QByteArray jpeg);

// Every picture kind, each checked to be read by the program at the size it was made: a seed the
// reader refuses would only test the refusal. Empty when one is not.
QMap<QString, QByteArray> toutes();

// The targets that read a picture file alone, by what they read it as.
enum class Lecteur {
    Membre,        // a sheet's member, and reduced by a third whatever its size
    Insertion,     // a photo, a logo and a member
    PressePapiers, // the clipboard's picture, then the work file pasted as the photo
};

// The picture files a user brings in that are larger than a member of a sheet, by the target they
// are written for, each at the least size that takes the reading it is for and for the targets
// whose readings reduce it: above the work
// canvas, PNG of each depth, a scanned page of one bit a pixel, plain and RLE bitmaps and a phone's
// photo of real content (its DCT not flat), each checked to be read reduced as a photo is; above
// twice the canvas, a PNG of one bit a pixel that a member's reading reduces too; for every
// target, headers announcing more than the caps (the pixels a picture may announce, the memory of a
// decoder that fills the whole picture), checksums valid, each checked to be refused as too large,
// pictures cut short where their pixels begin, each checked to be refused as damaged, and JPEG
// short of a scan (a component none held, a progressive picture's last bits), each checked to be
// refused as cut short. Empty when one is not.
QMap<Lecteur, QMap<QString, QByteArray>> grandes();

} // namespace ImagesGraines
