/*
 * Builds the orientation target's JPEG seeds: for each byte order, segments maps a seed's name to
 * the payloads of its APP1 segments, made with TiffExif's builders and some then altered by hand;
 * toutes puts each list, in its order, into a JPEG of one 16×8 photo under that name, prefixed by
 * the byte order.
 */
#include "ExifGraines.h"

#include "ImagesDesOutils.h"
#include "ImagesGraines.h"
#include "TiffExif.h"

#include <QtEndian>

using namespace TiffExif;

namespace ExifGraines {

namespace {

// The seeds of one byte order, each the data of the JPEG's APP1 segments in their order.
QMap<QString, QByteArrayList> segments(bool grand)
{
    const QByteArray seule = segment(grand, {{orientation(6)}});
    // The one-entry segment again, two bytes removed at offset 14 and its last four dropped; the
    // 32 bits at offset 10, after the 6-byte Exif mark and TIFF's byte order and magic number,
    // place the first directory, here at 6, inside the header.
    QByteArray dansEntete = QByteArray(seule).remove(14, 2).chopped(4);
    grand ? qToBigEndian(quint32(6), dansEntete.data() + 10) : qToLittleEndian(quint32(6), dansEntete.data() + 10);
    QByteArray horsFin = seule;
    // Here that place is the segment's whole size, so the first directory starts past its end.
    grand ? qToBigEndian(quint32(seule.size()), horsFin.data() + 10)
          : qToLittleEndian(quint32(seule.size()), horsFin.data() + 10);
    // Ten camera directories, the orientation (8) appended to the last only.
    QList<QList<Entree>> dix(10, appareil());
    dix.last().append(orientation(8));
    QMap<QString, QByteArrayList> s = {
        {QStringLiteral("ifd0-0"), {segment(grand, {appareil({orientation(0)})})}},
        {QStringLiteral("ifd0-9"), {segment(grand, {appareil({orientation(9)})})}},
        {QStringLiteral("ifd1-seule"), {segment(grand, {appareil(), vignette({orientation(6)})})}},
        {QStringLiteral("ifd0-et-ifd1"), {segment(grand, {appareil({orientation(3)}), vignette({orientation(6)})})}},
        {QStringLiteral("dix-repertoires"), {segment(grand, dix)}},
        {QStringLiteral("apres-xmp"),
         {segmentXmp(600).donnees, segment(grand, {appareil({orientation(5)}), vignette()})}},
        {QStringLiteral("deux-exif"), {segment(grand, {appareil(), vignette()}), segment(grand, {{orientation(6)}})}},
        {QStringLiteral("type-long"), {segment(grand, {{{EtiquetteOrientation, Long, 1, 6}}})}},
        {QStringLiteral("type-court-signe"), {segment(grand, {{{EtiquetteOrientation, CourtSigne, 1, 6}}})}},
        {QStringLiteral("deux-courts"), {segment(grand, {{{EtiquetteOrientation, Court, 2, 6}}})}},
        {QStringLiteral("sans-suivant"), {seule.chopped(4)}},
        {QStringLiteral("coupee-1"), {seule.chopped(5)}},
        {QStringLiteral("coupee-2"), {seule.chopped(6)}},
        {QStringLiteral("ifd0-dans-entete"), {dansEntete}},
        {QStringLiteral("ifd0-hors-fin"), {horsFin}},
    };
    // Orientations 1 to 8 in IFD0, each followed by a thumbnail directory.
    for (quint16 v = 1; v <= 8; ++v)
        s.insert(QStringLiteral("ifd0-%1").arg(v), {segment(grand, {appareil({orientation(v)}), vignette()})});
    return s;
}

} // namespace

QMap<QString, QByteArray> toutes()
{
    const QImage photo = ImagesGraines::photo({16, 8});
    QMap<QString, QByteArray> graines;
    // Prefixed mm- for big-endian and ii- for little-endian, as TIFF marks its byte order; both
    // maps share their keys, so each seed exists twice.
    for (const bool grand : {true, false}) {
        const QMap<QString, QByteArrayList> parNom = segments(grand);
        for (auto i = parNom.cbegin(); i != parNom.cend(); ++i) {
            QList<SegmentJpeg> app1;
            // 0xE1 is the APP1 marker; the segments keep their list order, so apres-xmp puts the
            // XMP segment first.
            for (const QByteArray &donnees : i.value())
                app1.append({0xE1, donnees});
            const QString nom =
                (grand ? QStringLiteral("mm-") : QStringLiteral("ii-")) + i.key() + QStringLiteral(".jpg");
            graines.insert(nom, jpegAvecSegments(photo, ScansJpeg::Sequentiels, app1, false));
        }
    }
    return graines;
}

} // namespace ExifGraines
