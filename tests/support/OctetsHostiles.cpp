/*
 * Builds malformed and hostile byte sequences for reader tests. `ajouter` writes little-endian
 * fields one by one to assemble bitmap headers whose sizes disagree with their data. Other helpers
 * produce truncated copies, seeded random bytes, a stray archive member, and a file cut just past
 * its header.
 */
#include "OctetsHostiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

// Writes the low `taille` bytes of `valeur` in little-endian order: 4 for 32-bit fields, 2 for
// 16-bit ones.
void ajouter(QByteArray &octets, quint32 valeur, int taille)
{
    char le[4];
    qToLittleEndian(valeur, le);
    octets.append(le, taille);
}

} // namespace

QByteArray bmpAnnoncant(QSize taille)
{
    QByteArray bmp("BM");
    // 58 is the 54-byte header plus the 4 pixel bytes appended at the end.
    ajouter(bmp, 58, 4); // file size
    ajouter(bmp, 0, 4);
    ajouter(bmp, 54, 4); // pixels offset
    ajouter(bmp, 40, 4); // info header size
    ajouter(bmp, quint32(taille.width()), 4);
    ajouter(bmp, quint32(taille.height()), 4);
    ajouter(bmp, 1, 2);  // planes
    ajouter(bmp, 24, 2); // bits per pixel
    ajouter(bmp, 0, 4);  // no compression
    ajouter(bmp, 0, 4);
    ajouter(bmp, 2835, 4);
    ajouter(bmp, 2835, 4);
    ajouter(bmp, 0, 4);
    ajouter(bmp, 0, 4);
    // Only four bytes of pixels follow, against width × height × 3 that the header announces.
    bmp.append(4, '\x7f');
    return bmp;
}

QByteArray bmpGeant()
{
    return bmpAnnoncant(QSize(5600, 5600));
}

QByteArray bmpBrut(QSize taille, int bits, int compression, const QList<QRgb> &couleurs, const QByteArray &pixels)
{
    // The pixel data start after the 14-byte file header, the 40-byte info header and 4 bytes per
    // table entry: with 2 colours, 62.
    const auto debut = quint32(14 + 40 + 4 * couleurs.size());
    QByteArray bmp("BM");
    ajouter(bmp, debut + quint32(pixels.size()), 4); // file size
    ajouter(bmp, 0, 4);
    ajouter(bmp, debut, 4); // pixels offset
    ajouter(bmp, 40, 4);    // info header size
    ajouter(bmp, quint32(taille.width()), 4);
    ajouter(bmp, quint32(taille.height()), 4);
    ajouter(bmp, 1, 2); // planes
    ajouter(bmp, quint32(bits), 2);
    ajouter(bmp, quint32(compression), 4);
    ajouter(bmp, quint32(pixels.size()), 4);
    ajouter(bmp, 2835, 4);
    ajouter(bmp, 2835, 4);
    ajouter(bmp, quint32(couleurs.size()), 4);
    ajouter(bmp, 0, 4);
    for (const QRgb couleur : couleurs)
        ajouter(bmp, couleur & 0xFFFFFF, 4); // blue, green, red, a spare byte
    return bmp + pixels;
}

namespace {

QByteArray bmp500Sur400()
{
    // Each row is 1500 bytes, already a multiple of 4, so no padding is needed; 600,000 bytes of
    // pixels in all.
    return bmpBrut(QSize(500, 400), 24, 0, {}, QByteArray(500 * 3 * 400, '\x40'));
}

} // namespace

QByteArray bmpAMoitie()
{
    const QByteArray bmp = bmp500Sur400();
    // Half of the 600,054 bytes keeps the header and about half the rows.
    return bmp.first(bmp.size() / 2);
}

QByteArray bmpPlusHautQueSesLignes()
{
    QByteArray bmp = bmp500Sur400();
    // Offset 22 is the height field: 14 bytes of file header, 4 of header size, then 4 of width.
    qToLittleEndian(qint32(131472), bmp.data() + 22);
    return bmp;
}

QByteArray octetsAuHasard(qsizetype taille, quint32 graine)
{
    QRandomGenerator hasard(graine);
    QByteArray octets(taille, Qt::Uninitialized);
    for (char &c : octets)
        c = char(hasard.bounded(256));
    return octets;
}

QByteArray membreHorsDuCompte()
{
    QByteArray membre;
    // Each value is the length of the bytes that follow it: 8 for "Pic0.Tmp", 2 for "BM".
    ajouter(membre, 8, 4);
    membre += "Pic0.Tmp";
    ajouter(membre, 2, 4);
    return membre + "BM";
}

QByteArray apresEntete(const QByteArray &image)
{
    // Each prefix is tried, one byte longer each time, until the reader reports a valid size, and
    // one more byte is returned. If no prefix works, the whole picture is returned.
    for (qsizetype n = 1; n < image.size(); ++n) {
        QBuffer debut;
        debut.setData(image.first(n));
        debut.open(QIODevice::ReadOnly);
        if (QImageReader(&debut).size().isValid())
            return image.first(n + 1);
    }
    return image;
}
