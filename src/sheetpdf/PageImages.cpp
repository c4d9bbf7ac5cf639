#include "BlocsPage.h"

#include "EntreePage.h"

#include "pdf/Plumet.h"

#include <QRectF>

// Where each picture of the page goes. The pictures are stretched to their boxes, as the sheet
// window fits them; the header logo alone keeps the size the sheet window gave it, centred on the
// heading's logo box.

namespace {

// clang-format off
constexpr std::array<QRectF, NombreImagesPage> kPlaces = {{
    {}, // the header logo: centred, see below
    {370, 400, 140, 100},   // macro-cut photo
    {370, 400, 140, 100},   // "no photo" placeholder in the same frame
    {85, 400, 140, 100},    // assembly photo
    {469, 101, 45, 30},     // welding position
    {544, 224.5, 30, 30},   // safety-bead emblem
    {299, 276, 65, 50},     // travel angle
    {394, 276, 65, 50},     // joint
    {489.5, 276, 65, 50},   // wire impact
}};
// clang-format on

// The centre of the logo box of the heading, left of x 120.
constexpr QPointF CentreLogo{65.5, 45.5};

QRectF place(ImagePage quelle, const EntreePage &entree)
{
    if (quelle != ImagePage::Logo)
        return kPlaces[std::size_t(quelle)];
    const QSizeF taille(entree.tailleLogo);
    return {CentreLogo.x() - taille.width() / 2, CentreLogo.y() - taille.height() / 2, taille.width(), taille.height()};
}

} // namespace

void BlocsPage::placerImage(Plumet &p, const JpegsPage &jpegs, ImagePage quelle, const EntreePage &entree)
{
    const QRectF r = place(quelle, entree);
    // A logo of no size would be placed at one point per pixel, over the whole heading.
    if (r.isEmpty())
        return;
    const QByteArray &octets = jpeg(jpegs, quelle);
    if (!octets.isEmpty())
        p.PDFImageJpeg(octets, r.x(), r.y(), r.width(), r.height());
}
