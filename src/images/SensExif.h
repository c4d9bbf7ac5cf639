#pragma once

#include <QByteArrayView>
#include <QImageIOHandler>

// How a camera noted a photo is to be turned: the orientation tag of its Exif data, which the
// JPEG decoder keeps from the photo's first Exif segment (DecodeurJpeg::sens), read as the image
// library reads it, so that a photo is turned the same whoever reads it.
namespace SensExif {

// The transformation an Exif segment's data note (from its identifier "Exif\0\0" on): the first
// orientation tag of its chain of directories, followed forward only, ten at most; none where it
// has no such tag, or one that is not a single short of 1 to 8, or where its bytes end first.
QImageIOHandler::Transformations depuisSegment(QByteArrayView segment);

} // namespace SensExif
