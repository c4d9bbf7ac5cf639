#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The JPEG files of the orientation target's seeds, by file name: a small photo whose Exif segment
// (TiffExif), in both byte orders, holds its orientation in the first directory (IFD0, each value
// 1 to 8, among a camera's entries), in the thumbnail's alone (IFD1), in both, in the tenth of ten
// directories alone; after an XMP segment, or after an Exif segment without one; values 0 and 9;
// entries of the wrong type or count; entries and directories that the segment's end cuts; a first
// directory past the end or inside the header. Empty where one could not be written.
namespace ExifGraines {

QMap<QString, QByteArray> toutes();

} // namespace ExifGraines
