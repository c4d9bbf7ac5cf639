#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Pictures written by the format libraries themselves, in the forms Qt's writers do not make.

// A sequential JPEG of the picture (in red, green and blue) in a coding Qt's writer does not make:
// a restart marker after every row of blocks, as cameras write them, or its blocks coded
// arithmetically.
enum class CodageJpeg { Redemarrages, Arithmetique };
QByteArray jpegLibrairie(const QImage &image, CodageJpeg codage);

// An interlaced PNG of the picture, in red, green and blue of 8 bits.
QByteArray pngEntrelace(const QImage &image);

// A segment of a JPEG's header: its marker (0xE0 to 0xEF for APP0 to APP15, 0xFE for a comment) and
// its data, 65,533 bytes at most.
struct SegmentJpeg
{
    int marqueur;
    QByteArray donnees;
};

// How the JPEG library codes the blocks: in one scan, in one scan with a restart marker after every
// row of blocks, or in the progressive scans it chooses.
enum class ScansJpeg { Sequentiels, Redemarrages, Progressifs };

// A JPEG of the picture (grey where it is Format_Grayscale8, in red, green and blue otherwise) at
// this quality, as cameras, phones and editors write theirs: these segments right after its start
// (after its JFIF header where `jfif`), then its tables, frame and scans.
QByteArray jpegAvecSegments(const QImage &image, ScansJpeg scans, const QList<SegmentJpeg> &segments, bool jfif = true,
                            int qualite = 90);

// What a PNG holds besides its pixels, written before its image data: texts, each in the chunk its
// compression names (PNG_TEXT_COMPRESSION_NONE: tEXt, PNG_TEXT_COMPRESSION_zTXt: zTXt,
// PNG_ITXT_COMPRESSION_NONE and PNG_ITXT_COMPRESSION_zTXt: iTXt), a colour profile (iCCP) and an
// Exif block (eXIf, its TIFF structure), where not empty.
struct ChunksPng
{
    struct Texte
    {
        int compression;
        QByteArray cle;
        QByteArray texte; // without a zero byte
    };
    QList<Texte> textes;
    QByteArray profil;
    QByteArray exif;
};

// A PNG of the picture written by the PNG library with these chunks: of colour type `couleur` (0
// grey, 2 red, green and blue, 3 the palette of an indexed picture's table, 6 colour with alpha),
// `profondeur` bits a sample, its samples the picture's scaled to that depth; interlaced or not.
QByteArray pngAvecChunks(const QImage &image, int couleur, int profondeur, bool entrelacee,
                         const ChunksPng &chunks = {});

// A PNG of any kind the format allows, written by the PNG library from samples of its own: its
// colour type (0 grey, 2 red, green and blue, 3 a palette, 4 grey with alpha, 6 colour with
// alpha), its bits a sample, a transparency chunk where `transparence` (a colour key for grey and
// colour, an alpha for half the palette's entries), interlaced or not. Where a key is, it stands
// in a fifth of the pixels.
struct PngDeSorte
{
    QByteArray octets;
    // The pixels it holds, not premultiplied, 16 bits a channel, as they are meant: each sample
    // scaled from its depth, the key's pixels transparent.
    QImage pixels;
};
PngDeSorte pngDeSorte(int couleur, int profondeur, bool transparence, bool entrelacee);
