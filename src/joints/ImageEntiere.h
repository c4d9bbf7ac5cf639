#pragma once

#include <QByteArray>

class OctetsImage;

// Whether a picture's data run as far as its header says: a file cut short (a download stopped, a
// copy onto a full disk, a member of a damaged sheet) is read by the image library as far as it
// goes, the rest filled (grey for a JPEG, black for a bitmap, or left as the memory was), and
// reported as read. Such a picture is not read at all.
namespace ImageEntiere {

// `format`: the image reader's name of the format the bytes are in. A JPEG must hold its end
// marker after its first scan; a bitmap every row its header announces (compressed by runs: its
// runs must reach its end marker or its last row). Any other format, and a header the image
// library refuses anyway, counts as whole.
bool entiere(OctetsImage &octets, const QByteArray &format);

} // namespace ImageEntiere
