#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

// Bytes of the kind a damaged or hostile file holds, for the tests of the readers.

// The 54-byte header of a 24-bit bitmap announcing this size, then four bytes of its pixels: a
// file of a few dozen bytes that a decoder would take for a picture of millions of pixels.
QByteArray bmpAnnoncant(QSize taille);

// The same bitmap as the fuzzing found it: 5,600 by 5,600 pixels in 58 bytes.
QByteArray bmpGeant();

// An 8-bit bitmap compressed by runs (RLE8) of this size and colour table, whose pixel data are
// `runs` as they stand: a damaged file names colours past its table, or ends before its last row.
QByteArray bmpRle8(QSize taille, const QList<QRgb> &couleurs, const QByteArray &runs);

// Bytes drawn at random, the same for the same seed.
QByteArray octetsAuHasard(qsizetype taille, quint32 graine = 14);
