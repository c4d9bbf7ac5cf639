#pragma once

#include <QByteArrayView>

#include <memory>

// A picture's bytes followed by their format's own structure as its decoder reads them
// (AppareilImage), so that the decoder is given none past the picture's, whatever follows in
// the file: a download cut short and filled with zeros to its length, a sparse tail of
// gigabytes. Only for the formats whose decoder gives no account of what it read: the image
// library's GIF decoder leaves the pixels its codes do not reach as the background, and its XBM
// and XPM decoders take the end of their input for the picture's, and both report the picture as
// read. The follower tells whether the data reach the picture's last row, from what the decoder
// was given and never from the rest of the file. JPEG and PNG are read by their own libraries,
// which say it themselves (DecodeurJpeg, DecodeurPng).
class SuiviImage
{
public:
    virtual ~SuiviImage() = default;

    // The bytes [position, position + octets.size()), given once each and in their order: where
    // the picture's bytes end among them, or -1 when they may all be its own.
    virtual qint64 suivre(QByteArrayView octets, qint64 position) = 0;

    // Whether the picture just decoded is whole, its decoder having asked for bytes past their
    // end (`auBout`) or not.
    virtual bool entiere(bool auBout) const = 0;

    // Whether it follows every block of its format, those no decoder needs included (a GIF's
    // comments and application data), and ends the bytes where they stop being the picture's:
    // then they need no other bound than theirs, and cost a read of their bytes.
    virtual bool suitSesBlocs() const = 0;

    // The follower of the format the bytes begin as (`debut`, their first bytes); nothing for a
    // format whose decoder reads no more than its picture and fails on one cut short (BMP is
    // judged by its header, ImageEntiere; icons and PBM, PGM, PPM by their decoders).
    static std::unique_ptr<SuiviImage> pour(QByteArrayView debut);

    // The most bytes `pour` looks at.
    static constexpr qsizetype Debut = 8;
};
