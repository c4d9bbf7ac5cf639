#pragma once

#include "SuiviImage.h"

// A picture written as C source (XBM, XPM): its text ends at the first byte no text holds (0x00,
// or 0xFF, which UTF-8 never uses), so that a file cut short and filled with zeros is read no
// further. Whole when its decoder, which takes the end of its input for the end of the picture
// and leaves the rows it misses blank, never asked for bytes past their end.
class SuiviTexte final : public SuiviImage
{
public:
    qint64 suivre(QByteArrayView octets, qint64 position) override;
    bool entiere(bool auBout) const override { return !auBout; }
    // A text picture's decoder takes memory in proportion to its first strings.
    bool suitSesBlocs() const override { return false; }

    // Whether bytes beginning so are text, as the pictures written as C source begin: with a
    // preprocessor line or a comment, after blanks.
    static bool commeTexte(QByteArrayView debut);
};
