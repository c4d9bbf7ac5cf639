#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The sheet's pictures travel in sheet files as Windows bitmaps (BMP), as they always have.
namespace ImageMembre {

// A picture that is not null without transparency: a transparent picture laid on white, as it
// shows on the sheet. Memory refused throws std::bad_alloc.
QImage surBlanc(const QImage &image);

// The picture as a 24-bit BMP file; a transparent picture is laid on white first, as it shows
// on the sheet. Empty for a null picture: the sheet has no such member. Memory refused throws
// std::bad_alloc.
QByteArray versBmp(const QImage &image);

// The pictures versBmp has turned into bitmaps in this run, the bytes it kept aside: each is a
// pass over every pixel of a picture, which a save of a sheet just read must not make again.
quint64 conversions();

// A picture's member as a sheet file held it: `octets` lie in `fichier`, the file's bytes read,
// which hold them.
struct MembreLu
{
    QByteArray fichier;
    QByteArrayView octets;
};

// The pictures of the sheet file just read, each with the member it was decoded from: those whose
// member is byte for byte the bitmap versBmp makes of the picture are kept, with the file's bytes,
// in place of those of the sheet read before, until another sheet is read. The bytes of the sheet
// read before are let go only now, once the new ones are read: the memory the allocator gets back
// then is what the next reading takes, as it took a reading's bytes let go as it ended. A picture
// that the reading gave in another form than its member, or whose member is written otherwise
// (another format, other headers, padding that is not zeros, bytes after its rows), is not kept:
// a save makes its bitmap. Memory refused throws std::bad_alloc.
void garderMembresLus(const QByteArray &fichier, const QList<std::pair<QImage, QByteArrayView>> &images);

// The member the picture was read from, when the picture is unchanged since (its pixels and its
// resolution) and the member is the bitmap versBmp would make of it: a save writes those bytes
// as they came. Nothing for any other picture.
std::optional<MembreLu> membreLu(const QImage &image);

// A picture from a file, its format told by the content (older files, or other tools, may hold
// another format than BMP). A null picture when it is none, or when LectureImage refuses it; a
// caller that tells the user why, or decodes bytes already read, asks LectureImage itself. Memory
// refused throws std::bad_alloc, as LectureImage does.
QImage depuisFichier(const QString &chemin);

} // namespace ImageMembre
