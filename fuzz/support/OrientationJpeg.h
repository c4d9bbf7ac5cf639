#pragma once

#include <QByteArrayView>
#include <QImageIOHandler>

#include <optional>

// An account of a JPEG's orientation written apart from the program's reading (DecodeurJpeg,
// SensExif), plainly from the layouts of a JPEG's markers and of TIFF, for the target that
// compares the two: the orientation tag of the first directory (IFD0) of the first Exif segment.
namespace OrientationJpeg {

struct PremierExif
{
    // The data of the first APP1 segment whose data start "Exif\0\0" (the identifier included),
    // among the segments before the first scan; none where the walk met none.
    std::optional<QByteArrayView> donnees;
    // Whether the walk went from the start marker to the first scan's marker, marker after marker,
    // each segment whole within the bytes: the segments the JPEG library then reads are these.
    bool jusquAuScan = false;
};

// The JPEG's markers walked from its start.
PremierExif premierExif(QByteArrayView jpeg);

// The orientation value (1 to 8) of an Exif segment's data: that of the first orientation tag
// (0x0112) of the first directory, where it is a single SHORT of 1 to 8 and its whole entry lies
// within the data; 0 otherwise.
int orientation(QByteArrayView segment);

// How a picture of that value is turned to show as it was taken (none for 0).
QImageIOHandler::Transformations transformation(int orientation);

} // namespace OrientationJpeg
