#include "ImageLibrairie.h"
#include "ImagesDesOutils.h"
#include "LueParSaBibliotheque.h"
#include "PremierPixelFaux.h"
#include "TiffExif.h"

#include "images/LectureImage.h"

#include <QTest>
#include <QtEndian>

using namespace TiffExif;

// A photo is turned by the orientation tag of the first directory (IFD0) of its first Exif
// segment, and by nothing else: not by the thumbnail's directory (IFD1) or any after it, not by a
// tag that is not a single SHORT of 1 to 8, not by an entry the segment cuts, not by a directory
// outside the segment or inside its header. Each segment is read in a whole JPEG, through the
// reading the picture commands take, and the picture compared with the one read without its
// orientation, turned as the orientation's meaning says.
class TestSensExif : public QObject
{
    Q_OBJECT

    static void ajouterLignes(bool grand)
    {
        const char *ordre = grand ? "MM" : "II";
        const auto ligne = [ordre](const char *nom, const QByteArray &segment, int orientation) {
            QTest::addRow("%s, %s", ordre, nom) << QByteArrayList{segment} << orientation;
        };
        for (quint16 v = 1; v <= 8; ++v)
            QTest::addRow("%s, IFD0 %d", ordre, v) << QByteArrayList{segment(grand, {{orientation(v)}})} << int(v);
        ligne("IFD0 0", segment(grand, {{orientation(0)}}), 0);
        ligne("IFD0 9", segment(grand, {{orientation(9)}}), 0);
        ligne("IFD0 6 among other entries", segment(grand, {appareil({orientation(6)}), vignette()}), 6);
        ligne("IFD1 6 alone", segment(grand, {appareil({}), vignette({orientation(6)})}), 0);
        ligne("IFD0 3 and IFD1 6", segment(grand, {appareil({orientation(3)}), vignette({orientation(6)})}), 3);
        QList<QList<Entree>> dix(10, appareil({}));
        dix.last().append(orientation(6));
        ligne("the tenth directory 6 alone", segment(grand, dix), 0);
        ligne("a LONG 6", segment(grand, {{{EtiquetteOrientation, Long, 1, 6}}}), 0);
        ligne("a signed SHORT 6", segment(grand, {{{EtiquetteOrientation, CourtSigne, 1, 6}}}), 0);
        ligne("two SHORTs 6", segment(grand, {{{EtiquetteOrientation, Court, 2, 6}}}), 0);
        ligne("no SHORT", segment(grand, {{{EtiquetteOrientation, Court, 0, 6}}}), 0);
        ligne("the first of two tags 9", segment(grand, {{orientation(9), orientation(6)}}), 0);
        // The segment ends where its bytes are cut: after the entry, in it, in its value.
        const QByteArray seule = segment(grand, {{orientation(6)}});
        ligne("IFD0 6 without its next offset", seule.chopped(4), 6);
        ligne("IFD0 6 cut a byte short", seule.chopped(5), 0);
        ligne("IFD0 6 cut two bytes short", seule.chopped(6), 0);
        ligne("IFD0 6 cut in its value", seule.chopped(7), 0);
        // The count of the first directory's entries, after the identifier and the header.
        QByteArray trois = seule.chopped(4);
        trois.replace(14, 2, grand ? QByteArray("\0\3", 2) : QByteArray("\3\0", 2));
        ligne("IFD0 6, the count saying three entries", trois, 6);
        // The first directory's offset, changed.
        const auto ailleurs = [grand](QByteArray s, quint32 position) {
            grand ? qToBigEndian(position, s.data() + 10) : qToLittleEndian(position, s.data() + 10);
            return s;
        };
        ligne("IFD0 past the end", ailleurs(seule, quint32(seule.size())), 0);
        ligne("IFD0 at the last byte", ailleurs(seule, quint32(seule.size() - 7)), 0);
        ligne("IFD0 far past the end", ailleurs(seule, 0xFFFFFFF0u), 0);
        // The header's own bytes 6 and 7 (0, 6 big-endian) as a count of six entries, the first
        // the orientation entry that follows the header.
        if (grand)
            ligne("IFD0 inside the header", ailleurs(QByteArray(seule).remove(14, 2), 6).chopped(4), 0);
        ligne("another identifier", QByteArray(seule).replace(0, 6, QByteArray("Exif\0\xFF", 6)), 0);
        ligne("no byte order", QByteArray(seule).replace(6, 2, "MI"), 0);
        ligne("not 42", QByteArray(seule).replace(8, 2, QByteArray(2, '\x2B')), 0);
    }

private slots:
    void photoTournee_data()
    {
        QTest::addColumn<QByteArrayList>("segments");
        QTest::addColumn<int>("orientation");
        ajouterLignes(true);
        ajouterLignes(false);
        // The first Exif segment is the photo's, wherever it stands among the APP1 segments.
        const QByteArray xmp = segmentXmp(600).donnees;
        QTest::addRow("II 6 after an XMP segment") << QByteArrayList{xmp, segment(false, {{orientation(6)}})} << 6;
        QTest::addRow("MM 5 after an XMP segment") << QByteArrayList{xmp, segment(true, {{orientation(5)}})} << 5;
        QTest::addRow("IFD1 6 alone after an XMP segment")
            << QByteArrayList{xmp, segment(false, {appareil({}), vignette({orientation(6)})})} << 0;
        QTest::addRow("a first Exif segment without, a second with 6")
            << QByteArrayList{segment(true, {appareil({})}), segment(true, {{orientation(6)}})} << 0;
        QTest::addRow("a first Exif segment of its identifier alone, a second with 8")
            << QByteArrayList{QByteArray("Exif\0\0", 6), segment(false, {{orientation(8)}})} << 0;
    }
    void photoTournee()
    {
        QFETCH(QByteArrayList, segments);
        QFETCH(int, orientation);
        QList<SegmentJpeg> app1;
        for (const QByteArray &s : segments)
            app1.append({0xE1, s});
        // Wider than high, each pixel unlike its neighbours: every orientation shows otherwise.
        const QByteArray jpeg = jpegAvecSegments(photoBruitee(QSize(24, 16)), ScansJpeg::Sequentiels, app1, false);
        const QImage telleQuelle = lueParSaBibliotheque(jpeg);
        const Resultat<QImage> tournee = LectureImage::depuisOctets(jpeg, QStringLiteral("photo.jpg"));
        QVERIFY(!telleQuelle.isNull() && tournee.ok());
        const QString faux = premierPixelFaux(*tournee.valeur, montreeSelonExif(telleQuelle, orientation));
        QVERIFY2(faux.isEmpty(), qPrintable(faux));
    }
};

QTEST_GUILESS_MAIN(TestSensExif)
#include "TestSensExif.moc"
