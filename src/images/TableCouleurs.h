#pragma once

#include <QImage>

// A palette picture (a colour table and an index a pixel) whose pixels name colours past its table,
// as a damaged file's do (a bitmap whose header counts fewer colours than its indices use), is
// read by the image library as it stands: its conversion gives such a pixel black, or transparent
// where the table has transparency, but its painter reads the table at the pixel's index, past the
// table's end, and shows what the memory holds there. The table is completed once, where the
// picture comes into the program, so that every reader of it sees the same colours.
namespace TableCouleurs {

// The picture with a colour for every index its pixels can hold (256, or 2 for one bit a pixel),
// those its table lacked as the image library's conversion gives them; any other picture, and one
// whose table is whole, stays as it is.
void completer(QImage &image);

} // namespace TableCouleurs
