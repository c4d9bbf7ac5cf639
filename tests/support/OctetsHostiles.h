#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

// Bytes of the kind a damaged or hostile file holds, for the tests of the readers.

// The 54-byte header of a 24-bit bitmap announcing this size, then four bytes of its pixels: a
// file of a few dozen bytes that a decoder would take for a picture of millions of pixels.
QByteArray bmpAnnoncant(QSize taille);

// Such a bitmap in its fewest bytes: 5,600 by 5,600 pixels in 58 bytes.
QByteArray bmpGeant();

// A bitmap of this size, bits a pixel, compression (0 none, 1 runs of 8 bits, 2 runs of 4 bits) and
// colour table, whose pixel data are `pixels` as they stand, right after the table: a damaged file
// names colours past its table, or ends before its last row.
QByteArray bmpBrut(QSize taille, int bits, int compression, const QList<QRgb> &couleurs, const QByteArray &pixels);

// A plain 24-bit bitmap of 500 by 400 pixels that a download stopped halfway: half its bytes.
QByteArray bmpAMoitie();

// A plain 24-bit bitmap whose header says 500 by 131,472 pixels, holding 400 rows.
QByteArray bmpPlusHautQueSesLignes();

// The bytes of a picture file up to the end of its header, as the image library needs them to
// tell the picture's size, and one byte more: a file cut short before its first row.
QByteArray apresEntete(const QByteArray &image);

// Bytes drawn at random, the same for the same seed.
QByteArray octetsAuHasard(qsizetype taille, quint32 graine = 14);

// A member (a small Pic0.Tmp) as a sheet file stores it: put after the members a file's count
// names, it is one that count no longer names.
QByteArray membreHorsDuCompte();
