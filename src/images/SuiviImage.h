#pragma once

#include <QByteArrayView>
#include <QSize>

#include <memory>

// A picture's bytes followed by their format's own structure as its decoder reads them
// (AppareilImage), so that the decoder is given none past the picture's, whatever follows in
// the file: a download cut short and filled with zeros to its length, a sparse tail of
// gigabytes. Some decoders read on until their input ends where the picture's data stop (the
// JPEG one looks for the next marker through anything at all), and report the picture as read,
// what they missed filled in: the follower also tells whether the data reach the picture's last
// row, from what the decoder was given and never from the rest of the file.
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

    // The size the header announced when it is beyond what the format's decoder takes (which
    // then announces none, as for a damaged picture); an invalid size otherwise.
    virtual QSize horsLimite() const { return {}; }

    // The follower of the format the bytes begin as (`debut`, their first bytes); nothing for a
    // format whose decoder reads no more than its picture and fails on one cut short (BMP is
    // judged by its header, ImageEntiere).
    static std::unique_ptr<SuiviImage> pour(QByteArrayView debut);

    // The most bytes `pour` looks at.
    static constexpr qsizetype Debut = 8;
};
