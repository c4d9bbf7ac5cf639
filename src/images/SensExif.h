#pragma once

#include <QByteArrayView>
#include <QImageIOHandler>

// How a camera noted a photo is to be turned: the orientation tag of its Exif data, which the
// JPEG decoder keeps from the photo's first Exif segment (DecodeurJpeg::sens). The tag is the
// picture's own only in the first directory (IFD0): the second (IFD1) describes the thumbnail,
// and the directories after it are not the picture's either.
namespace SensExif {

// The transformation an Exif segment's data note (from its identifier "Exif\0\0" on): the first
// orientation tag of its first directory; none where that directory has no such tag, or one that
// is not a single short of 1 to 8, or where the segment ends before the tag's whole entry.
QImageIOHandler::Transformations depuisSegment(QByteArrayView segment);

} // namespace SensExif
