#pragma once

#include <QImage>
#include <QSize>

#include <memory>

class OctetsImage;

// A PNG read by the PNG library itself, from where its bytes are (OctetsImage), into the picture
// the image library makes of it (the same format, colour table and pixels; a colour of 16 bits a
// channel with a colour key gets the key as its alpha, where the image library leaves its pixels
// astray in the picture's memory), and judged by the
// library's own account: whole when it gave every row, each from the file's image data; after the
// last row nothing is inflated but what is left of the piece it came from, nor read but the
// checksum of its chunk and the headers of the image data's chunks left, so that a PNG without its
// end chunk after a whole picture is whole, and image data that go on inflating past the rows are
// never inflated: they are judged by their bound alone, as the library takes them (it warns of
// them, and gives the picture).
//
// What the library may read is bounded by what the rows need: the image data by deflate's own
// bound for the rows' raw bytes (their filter bytes and interlace passes included, and what a
// flush after each row adds); the other chunks, which no decoder of the picture needs beyond a few
// hundred bytes, by the file's size: those the pixels do not depend on (texts, profiles), or past
// the length their kind may have, are passed over, never read: sought past in a file, costing
// nothing in memory. A chunk announcing more than the bytes hold is refused from its header.
class DecodeurPng
{
public:
    // The most rows and columns the library takes of its own.
    static constexpr quint32 CoteMax = 1000000;

    // `octets` outlives the decoder.
    explicit DecodeurPng(OctetsImage &octets);
    ~DecodeurPng();
    DecodeurPng(const DecodeurPng &) = delete;
    DecodeurPng &operator=(const DecodeurPng &) = delete;

    // Reads the chunks up to the image data; false when the library refuses them.
    bool lireEntete();
    // The header's size, also where lireEntete() failed after it (invalid before it).
    QSize taille() const;
    // The format the image library gives the picture in.
    QImage::Format format() const;

    // Decodes every row into `image`, of taille() and format(), its colour table set: true when
    // each came from the file's image data. The rows of one bit a pixel, not interlaced, are read
    // without the library where it would take them whole, as it would (LecturePngBits).
    bool decoder(QImage &image);
    // The same, every row by the library.
    bool decoderParLaBibliotheque(QImage &image);

    // Whether the library, or a piece of the bytes, was refused memory: whatever failed then
    // failed for memory.
    bool memoireRefusee() const;

    // The library's state, which its callbacks reach.
    struct Etat;

private:
    std::unique_ptr<Etat> m;
};
