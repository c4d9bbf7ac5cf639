#include "OrientationJpeg.h"

#include <array>

namespace OrientationJpeg {

namespace {

uint octet(QByteArrayView octets, qint64 position)
{
    return uchar(octets[qsizetype(position)]);
}

} // namespace

PremierExif premierExif(QByteArrayView jpeg)
{
    PremierExif premier;
    if (jpeg.size() < 2 || octet(jpeg, 0) != 0xFF || octet(jpeg, 1) != 0xD8)
        return premier;
    qint64 p = 2;
    for (;;) {
        // A marker: 0xFF, any number of 0xFF more (fill bytes), then its code.
        if (p >= jpeg.size() || octet(jpeg, p) != 0xFF)
            return premier;
        while (p < jpeg.size() && octet(jpeg, p) == 0xFF)
            ++p;
        if (p >= jpeg.size())
            return premier;
        const uint code = octet(jpeg, p++);
        if (code == 0xDA) {
            premier.jusquAuScan = true;
            return premier;
        }
        // TEM and the restart markers stand alone; a start, an end, or a stuffed zero ends the walk.
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7))
            continue;
        if (code == 0x00 || code == 0xD8 || code == 0xD9)
            return premier;
        // Any other: a segment, its length (two bytes, most significant first) counting itself.
        if (p + 2 > jpeg.size())
            return premier;
        const qint64 longueur = qint64(octet(jpeg, p) << 8 | octet(jpeg, p + 1));
        if (longueur < 2 || p + longueur > jpeg.size())
            return premier;
        const QByteArrayView donnees = jpeg.sliced(qsizetype(p + 2), qsizetype(longueur - 2));
        if (code == 0xE1 && !premier.donnees && donnees.startsWith(QByteArrayView("Exif\0\0", 6)))
            premier.donnees = donnees;
        p += longueur;
    }
}

int orientation(QByteArrayView segment)
{
    if (!segment.startsWith(QByteArrayView("Exif\0\0", 6)))
        return 0;
    // TIFF: "MM" (most significant byte first) or "II", 42, the first directory's offset, all
    // offsets counted from the "MM" or "II".
    const QByteArrayView tiff = segment.sliced(6);
    if (tiff.size() < 8)
        return 0;
    const bool mm = tiff.startsWith("MM");
    if (!mm && !tiff.startsWith("II"))
        return 0;
    // A number of `n` bytes at `position`, which lies within the TIFF bytes.
    const auto nombre = [&tiff, mm](qint64 position, int n) {
        quint32 valeur = 0;
        for (int i = 0; i < n; ++i)
            valeur = valeur << 8 | octet(tiff, position + (mm ? i : n - 1 - i));
        return valeur;
    };
    if (nombre(2, 2) != 42)
        return 0;
    // The first directory: a count of entries of 12 bytes each (tag, type, count, value), after
    // the header.
    const qint64 ifd0 = nombre(4, 4);
    if (ifd0 < 8 || ifd0 + 2 > tiff.size())
        return 0;
    const quint32 entrees = nombre(ifd0, 2);
    for (quint32 i = 0; i < entrees; ++i) {
        const qint64 entree = ifd0 + 2 + 12 * qint64(i);
        if (entree + 12 > tiff.size())
            return 0;
        if (nombre(entree, 2) != 0x0112)
            continue;
        // Type 3 is SHORT; a single one stands in the first two bytes of the value field.
        const bool unCourt = nombre(entree + 2, 2) == 3 && nombre(entree + 4, 4) == 1;
        const quint32 valeur = nombre(entree + 8, 2);
        return unCourt && valeur >= 1 && valeur <= 8 ? int(valeur) : 0;
    }
    return 0;
}

QImageIOHandler::Transformations transformation(int orientation)
{
    // Each value says where the stored picture's first row, then its first column, are shown. The image
    // library turns a picture by a mirror left to right (Mirror), then top to bottom (Flip), then
    // a quarter turn clockwise (Rotate90), each where asked.
    using T = QImageIOHandler::Transformation;
    using F = QImageIOHandler::Transformations;
    // clang-format off
    const std::array<F, 9> parValeur{
        F{},
        F{},                                                                   // 1: top, left
        F{T::TransformationMirror},                                            // 2: top, right
        F{T::TransformationMirror, T::TransformationFlip},                     // 3: bottom, right
        F{T::TransformationFlip},                                              // 4: bottom, left
        F{T::TransformationFlip, T::TransformationRotate90},                   // 5: left, top
        F{T::TransformationRotate90},                                          // 6: right, top
        F{T::TransformationMirror, T::TransformationRotate90},                 // 7: right, bottom
        F{T::TransformationMirror, T::TransformationFlip, T::TransformationRotate90}, // 8: left, bottom
    };
    // clang-format on
    return orientation >= 1 && orientation <= 8 ? parValeur[std::size_t(orientation)] : F{};
}

} // namespace OrientationJpeg
