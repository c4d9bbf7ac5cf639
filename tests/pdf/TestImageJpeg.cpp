/*
 * Tests lireEnteteJpeg on JPEG bytes made by jpegQt and jpegCmjn, then altered one segment at a
 * time. Accepted files must report the right size, colour space, density unit, bit depth and file
 * size. Refused files must give the exact French reason. The helpers walk the marker segments
 * after the start marker, so each alteration targets a segment by its marker rather than a fixed
 * file offset.
 */
#include "LecturePdf.h"

#include "pdf/ImageJpeg.h"

#include <QTest>

namespace {

// The position of the first segment with the marker given.
qsizetype segment(const QByteArray &jpeg, int marqueur)
{
    // Starts after FF D8 and jumps by 2 plus each segment's length. The walk stops once the length
    // field would not fit, and a marker not found by then gives -1.
    for (qsizetype p = 2; p + 3 < jpeg.size();) {
        if (static_cast<unsigned char>(jpeg[p + 1]) == marqueur)
            return p;
        p += 2 + (static_cast<unsigned char>(jpeg[p + 2]) << 8) + static_cast<unsigned char>(jpeg[p + 3]);
    }
    return -1;
}

QByteArray sansSegment(QByteArray jpeg, int marqueur)
{
    // The marker must be present, since p is used without a check.
    const qsizetype p = segment(jpeg, marqueur);
    const int longueur = (static_cast<unsigned char>(jpeg[p + 2]) << 8) + static_cast<unsigned char>(jpeg[p + 3]);
    return jpeg.remove(p, 2 + longueur);
}

QByteArray avecOctet(QByteArray jpeg, int marqueur, int decalage, char valeur)
{
    // decalage counts from the segment's FF byte: two marker bytes, two length bytes, then the
    // data. In APP0, offset 11 is the byte after "JFIF", its terminator and the two version bytes,
    // which the rows treat as the density unit.
    jpeg[segment(jpeg, marqueur) + decalage] = valeur;
    return jpeg;
}

} // namespace

class TestImageJpeg : public QObject
{
    Q_OBJECT

private slots:
    void entetesLus_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<QByteArray>("espace");
        QTest::addColumn<QString>("unite");
        // clang-format off
        QTest::addRow("grey") << jpegQt(40, 30, true) << 40 << 30 << QByteArray("DeviceGray") << QStringLiteral("Dots/inch (DPI)");
        QTest::addRow("RGB") << jpegQt(64, 48, false) << 64 << 48 << QByteArray("DeviceRGB") << QStringLiteral("Dots/inch (DPI)");
        QTest::addRow("CMYK, no JFIF header") << jpegCmjn() << 8 << 8 << QByteArray("DeviceCMYK") << QString();
        // A unit byte of 0 reads as "Dots" and 2 as "Dots/cm", while the value Qt writes reads as
        // DPI.
        QTest::addRow("no density unit") << avecOctet(jpegQt(20, 10, false), 0xE0, 11, 0) << 20 << 10
                                         << QByteArray("DeviceRGB") << QStringLiteral("Dots");
        QTest::addRow("dots per centimetre") << avecOctet(jpegQt(20, 10, false), 0xE0, 11, 2) << 20 << 10
                                             << QByteArray("DeviceRGB") << QStringLiteral("Dots/cm");
        // With no APP0 segment the unit stays empty, as it does for the CMYK file, which has none.
        QTest::addRow("no APP0 segment") << sansSegment(jpegQt(30, 20, false), 0xE0) << 30 << 20
                                         << QByteArray("DeviceRGB") << QString();
        // clang-format on
        QByteArray remplissage = jpegQt(30, 20, true);
        // Three FF fill bytes are inserted just before the frame marker, and the reader must skip
        // them.
        remplissage.insert(segment(remplissage, 0xC0), QByteArray(3, char(0xFF)));
        // clang-format off
        QTest::addRow("fill bytes before the frame header") << remplissage << 30 << 20 << QByteArray("DeviceGray")
                                                            << QStringLiteral("Dots/inch (DPI)");
        // clang-format on
    }
    void entetesLus()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(QByteArray, espace);
        QFETCH(QString, unite);
        JPEGImage image;
        QString raison;
        QVERIFY2(lireEnteteJpeg(jpeg, image, raison), qPrintable(raison));
        QCOMPARE(image.l_Width, largeur);
        QCOMPARE(image.l_Height, hauteur);
        QCOMPARE(image.str_ColorSpace, espace);
        QCOMPARE(image.str_DensityUnit, unite);
        QCOMPARE(image.i_BitsPerComponent, qint16(8));
        // l_FileSize must be the whole byte count, trailing segments included.
        QCOMPARE(image.l_FileSize, jpeg.size());
    }

    void fichiersRefuses_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QString>("raison");
        const QByteArray bon = jpegQt(40, 30, false);
        // clang-format off
        QTest::addRow("249 bytes") << (QByteArray("\xFF\xD8") + QByteArray(245, 0) + QByteArray("\xFF\xD9"))
                                   << QStringLiteral("Fichier image non JPEG.");
        QTest::addRow("bytes after the end marker") << bon + "x"
                                                    << QStringLiteral("Marqueur de début JPEG ou marqueur de fin JPEG non valide.");
        QTest::addRow("not a JPEG") << QByteArray(300, 'x')
                                    << QStringLiteral("Marqueur de début JPEG ou marqueur de fin JPEG non valide.");
        QTest::addRow("APP0 unit 3") << avecOctet(bon, 0xE0, 11, 3)
                                     << QStringLiteral("Erreur de résolution d'image , l'Opcode est 3\r\n"
                                                       "Les Opcodes valides sont  0, 1, 2.");
        QTest::addRow("no frame header") << sansSegment(bon, 0xC0) << QStringLiteral("En-tête d'image JPEG introuvable.");
        // Offset 9 of SOF0 is the component count: 2 marker bytes, 2 length bytes, 1 precision
        // byte, 2 height bytes, 2 width bytes.
        QTest::addRow("two components") << avecOctet(bon, 0xC0, 9, 2)
                                        << QStringLiteral("Nombre de composantes de couleur non supporté : 2.");
        // Offsets 5 and 6 hold the height. A height of zero means it is declared later in the
        // scan, and the reader refuses that.
        QTest::addRow("height declared later") << avecOctet(avecOctet(bon, 0xC0, 5, 0), 0xC0, 6, 0)
                                               << QStringLiteral("Image JPEG sans largeur ou sans hauteur.");
        // clang-format on
        QByteArray longueurFausse = bon;
        // Byte 4 is the high byte of the first segment's length, just after FF D8 and that
        // segment's marker. Setting it to FF makes the length at least 0xFF00.
        longueurFausse[4] = char(0xFF); // the first segment claims to run past the end
        // clang-format off
        QTest::addRow("segment past the end") << longueurFausse << QStringLiteral("Fichier image JPEG tronqué.");
        // Cutting at the scan marker and closing with FF D9 leaves a file with no scan at all.
        QTest::addRow("no scan") << bon.left(segment(bon, 0xDA)) + "\xFF\xD9"
                                 << QStringLiteral("Fichier image JPEG tronqué.");
        // The frame header's length claims 17 bytes, but only the end marker follows it.
        QTest::addRow("frame header cut by the end") << (QByteArray("\xFF\xD8") + QByteArray(244, 0) + QByteArray("\xFF\xC0\x00\x11\xFF\xD9", 6))
                                                     << QStringLiteral("Fichier image JPEG tronqué.");
        // clang-format on
    }
    void fichiersRefuses()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QString, raison);
        JPEGImage image;
        QString lue;
        QVERIFY(!lireEnteteJpeg(jpeg, image, lue));
        // The reason is compared exactly, CR LF and doubled spaces included.
        QCOMPARE(lue, raison);
    }
};

QTEST_MAIN(TestImageJpeg)
#include "TestImageJpeg.moc"
