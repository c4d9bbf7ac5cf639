#include "TableCouleurs.h"

#include "platform/MemoireRefusee.h"

#include <numeric>

namespace TableCouleurs {

void completer(QImage &image)
{
    const bool palette = image.pixelFormat().colorModel() == QPixelFormat::Indexed;
    const int indices = palette ? 1 << image.depth() : 0;
    QList<QRgb> table = image.colorTable();
    if (table.size() >= indices)
        return;
    // A row of the picture's format and table whose pixel i names index i, converted by the image
    // library as the program converts the picture (to 32 bits, with alpha where the table has it):
    // its colours are those the conversion gives each index.
    QImage rangee = exigerImage(QImage(indices, 1, image.format()));
    rangee.setColorTable(table);
    if (indices == 2) {
        rangee.fill(0);
        rangee.setPixel(1, 0, 1);
    } else {
        std::iota(rangee.bits(), rangee.bits() + indices, uchar(0));
    }
    const QImage couleurs =
        exigerImage(rangee.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32));
    for (int i = int(table.size()); i < indices; ++i)
        table.append(couleurs.pixel(i, 0));
    image.setColorTable(table);
}

} // namespace TableCouleurs
