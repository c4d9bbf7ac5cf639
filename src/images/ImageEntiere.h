#pragma once

#include <QByteArray>

class OctetsImage;

// Whether a bitmap's rows are all there, told from its header before it is decoded: a file cut
// short (a download stopped, a copy onto a full disk, a member of a damaged sheet) is read by the
// image library as far as it goes, the rows it misses left black, and reported as read. Such a
// picture is not read at all. The decoders of the other formats are followed as they read
// (AppareilImage, SuiviImage).
namespace ImageEntiere {

// `format`: the image reader's name of the format the bytes are in. A bitmap must hold every row
// its header announces (compressed by runs: its runs must reach its end marker or its last row).
// Any other format, and a header the image library refuses anyway, counts as whole here.
bool entiere(OctetsImage &octets, const QByteArray &format);

} // namespace ImageEntiere
