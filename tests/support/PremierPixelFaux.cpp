/*
 * Finds the first pixel where two pictures differ and describes it. A difference in size is
 * reported before any pixel is looked at. Both pictures are converted to one non-premultiplied
 * format, at 16 bits a channel when either has a channel wider than 8 bits, otherwise at 8. Rows
 * are compared whole, and a row is walked pixel by pixel only when it differs.
 */
#include "PremierPixelFaux.h"

#include <QPixelFormat>
#include <QRgba64>

#include <algorithm>
#include <cstring>

namespace {

bool plusDe8Bits(QImage::Format format)
{
    const QPixelFormat p = QImage::toPixelFormat(format);
    // The widest channel decides. A format with 10-bit colour gives 10 > 8 and takes the 16-bit
    // comparison.
    return std::max({p.redSize(), p.greenSize(), p.blueSize(), p.alphaSize()}) > 8;
}

// A pixel of either depth: its alpha, and its value as the message tells it.
quint64 alpha(QRgb p)
{
    return qAlpha(p);
}

quint64 alpha(QRgba64 p)
{
    return p.alpha();
}

QString valeur(QRgb p)
{
    return QString::number(p, 16);
}

QString valeur(QRgba64 p)
{
    return QString::number(quint64(p), 16);
}

template <typename Pixel>
QString premierFaux(const QImage &lue, const QImage &attendue)
{
    // Only the pixels' bytes are compared, not any padding at the row's end. At 4 bytes a pixel
    // (ARGB32), a width of 100 gives 400.
    const size_t ligne = size_t(lue.width()) * sizeof(Pixel);
    for (int y = 0; y < lue.height(); ++y) {
        // A photo's rows are compared whole: pixel by pixel only where a row differs.
        if (std::memcmp(lue.constScanLine(y), attendue.constScanLine(y), ligne) == 0)
            continue;
        const auto *l = reinterpret_cast<const Pixel *>(lue.constScanLine(y));
        const auto *a = reinterpret_cast<const Pixel *>(attendue.constScanLine(y));
        for (int x = 0; x < lue.width(); ++x) {
            // The alpha must match. The colour counts only where the expected alpha is not 0, so
            // two fully transparent pixels of different colours match.
            if (alpha(l[x]) == alpha(a[x]) && (alpha(a[x]) == 0 || l[x] == a[x]))
                continue;
            return QStringLiteral("pixel (%1, %2): %3, not %4").arg(x).arg(y).arg(valeur(l[x]), valeur(a[x]));
        }
    }
    return {};
}

} // namespace

QString premierPixelFaux(const QImage &lue, const QImage &attendue)
{
    if (lue.size() != attendue.size())
        return QStringLiteral("read at %1 × %2, not %3 × %4")
            .arg(lue.width())
            .arg(lue.height())
            .arg(attendue.width())
            .arg(attendue.height());
    if (plusDe8Bits(lue.format()) || plusDe8Bits(attendue.format()))
        return premierFaux<QRgba64>(lue.convertToFormat(QImage::Format_RGBA64),
                                    attendue.convertToFormat(QImage::Format_RGBA64));
    return premierFaux<QRgb>(lue.convertToFormat(QImage::Format_ARGB32),
                             attendue.convertToFormat(QImage::Format_ARGB32));
}
