#pragma once

#include <QImage>
#include <QImageIOHandler>
#include <QList>
#include <QSize>

#include <memory>

class OctetsImage;

// A JPEG read by the JPEG library itself, from where its bytes are (OctetsImage), and judged by
// the library's own account of it: its warnings, the scans it met, the rows it gave. A picture is
// whole when every row came from the file's data, whatever markers stand around them: a data
// segment that ends before the blocks it must hold (the library then fills them, grey) or that
// runs into a marker other than the restart it expects, a component no scan gave, a coefficient no
// scan of a progressive picture gave, make it cut short, and so do bytes the blocks do not take
// between the last scan's data and the end (a download cut short and filled with zeros to its
// length, whose zeros decode as blocks); bytes between segments, or a file that ends after its last
// row without its end marker, cost nothing.
//
// What the library may read is bounded by what the picture needs: its segments, before the frame,
// between the scans and after the last one, each at most a read of its bytes (those it passes over
// are sought past in a file, and cost nothing in memory), kept only where the picture needs them
// (the JFIF header's resolution, the first Exif segment's orientation); each scan's data up to
// what its blocks take at their worst; at most ScansMax scans; nothing after the end marker: a
// file of gigabytes after a picture of kilobytes is read no further than the picture.
class DecodeurJpeg
{
public:
    // The header's account, up to the first scan.
    struct Entete
    {
        QSize taille;
        int composantes = 0;
        // The unit byte of every APP0 segment (the JFIF density unit), in their order, whatever
        // their identifier.
        QList<int> unitesApp0;
    };

    // Why the header could not be read.
    enum class Refus {
        Aucun,
        SansTrame,   // a scan, or the end, before any frame header the library reads
        TailleNulle, // a frame of no rows or no columns
        HorsLimite,  // more rows or columns than the library takes (the header's size given)
        Precision,   // samples of more than 8 bits, which the library's header tells but it
                     // does not decode
        Autre,       // anything else: cut short, not a JPEG, a structure the library refuses
    };

    enum class Issue {
        Entiere,
        Coupee,    // rows filled by the decoder: data missing
        Illisible, // the library refused the picture
    };

    // The most scans a picture may have: each one is a pass over the blocks it holds, and the
    // encoders write a dozen or so.
    static constexpr int ScansMax = 100;
    // The most rows and columns the library takes.
    static constexpr int CoteMax = 65500;

    // `octets` outlives the decoder.
    explicit DecodeurJpeg(OctetsImage &octets);
    ~DecodeurJpeg();
    DecodeurJpeg(const DecodeurJpeg &) = delete;
    DecodeurJpeg &operator=(const DecodeurJpeg &) = delete;

    // Reads the markers up to the first scan; false when the library refuses them (refus()).
    bool lireEntete();
    const Entete &entete() const;
    Refus refus() const;
    // Whether the library read past the bytes, or past what the picture may take: it was then
    // given an end marker of its own.
    bool auBout() const;

    // The size the picture is decoded at to be at least `voulue` (its own size or less), reduced
    // by the library by a half, a quarter or an eighth as the image library reduces it, and the
    // format it is given in
    // (Format_Grayscale8 or Format_RGB32); Format_Invalid for components the program does not
    // show (two, or more than four).
    QSize tailleDecodee(QSize voulue);
    QImage::Format format() const;
    // The memory the library takes of its own to decode the picture: a progressive or otherwise
    // multi-scan picture's coefficients, all held until its last scan.
    qint64 memoireInterne() const;

    // Decodes into `image`, of tailleDecodee()'s size and format() (a four-component picture
    // turned into red, green and blue as the image library turns it), its resolution the JFIF
    // header's, as the image library sets it.
    Issue decoder(QImage &image);

    // How the camera noted the photo is to be turned, as the first Exif segment before the frame
    // says (SensExif); none without one.
    QImageIOHandler::Transformations sens() const;

    // Whether the library, or a piece of the bytes, was refused memory: whatever failed then
    // failed for memory.
    bool memoireRefusee() const;

    // The library's state, which its callbacks reach.
    struct Etat;

private:
    std::unique_ptr<Etat> m;
};
