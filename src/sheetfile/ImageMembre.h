#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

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

// A picture from a file, its format told by the content (older files, or other tools, may hold
// another format than BMP). A null picture when it is none, or when LectureImage refuses it; a
// caller that tells the user why, or decodes bytes already read, asks LectureImage itself. Memory
// refused throws std::bad_alloc, as LectureImage does.
QImage depuisFichier(const QString &chemin);

} // namespace ImageMembre
