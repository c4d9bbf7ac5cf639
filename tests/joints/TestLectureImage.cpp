/*
 * Checks LectureImage, which decodes outside pictures from bytes or from a file and reports the
 * outcome as an Erreur cause. Aucune means the picture was decoded. FichierEndommage means a
 * header announces a size the program refuses or the bytes cannot give. FichierIllisible means the
 * bytes are no picture or the file is not read. The rows use real encoded pictures and forged
 * headers, and a separate slot checks the size cap.
 */
#include "EnvironnementTest.h"
#include "ImageEncodee.h"
#include "OctetsHostiles.h"

#include "joints/LectureImage.h"

#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <zlib.h>

namespace {

QImage uni(QSize taille, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(taille, format);
    image.fill(Qt::white);
    return image;
}

// A PNG of two by two pixels whose header, checksum included, says this size.
QByteArray pngAnnoncant(QSize taille)
{
    // Offsets follow the PNG layout: 8 signature bytes, the IHDR length, then its type at 12,
    // width at 16 and height at 20. The CRC covers the 4 type bytes and 13 data bytes from offset
    // 12, 17 bytes in all, and sits at 29.
    QByteArray png = imageEncodee(uni(QSize(2, 2)), "png");
    qToBigEndian(quint32(taille.width()), png.data() + 16);
    qToBigEndian(quint32(taille.height()), png.data() + 20);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17);
    qToBigEndian(quint32(crc), png.data() + 29);
    return png;
}

} // namespace

// A picture from outside is decoded only when the size its header announces is one the program
// can hold and one its bytes can give.
class TestLectureImage : public QObject
{
    Q_OBJECT

private slots:
    void lecture_data()
    {
        using C = Erreur::Cause;
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("cause");
        QTest::addRow("BMP photo") << imageEncodee(uni(QSize(727, 545)), "bmp") << int(C::Aucune);
        QTest::addRow("JPEG photo") << imageEncodee(uni(QSize(640, 480)), "jpeg") << int(C::Aucune);
        // A white one-bit PNG packs many pixels into few bytes, within what deflate can do.
        QTest::addRow("white one-bit PNG") << imageEncodee(uni(QSize(2000, 2000), QImage::Format_Mono), "png") << int(C::Aucune);
        QTest::addRow("58-byte BMP of 5,600 by 5,600") << bmpGeant() << int(C::FichierEndommage);
        QTest::addRow("BMP header of 10,000 by 10,000") << bmpAnnoncant(QSize(10000, 10000)) << int(C::FichierEndommage);
        QTest::addRow("PNG header of 20,000 by 20,000") << pngAnnoncant(QSize(20000, 20000)) << int(C::FichierEndommage);
        QTest::addRow("text") << QByteArray("no picture") << int(C::FichierIllisible);
        QTest::addRow("empty") << QByteArray() << int(C::FichierIllisible);
        QTest::addRow("random bytes") << octetsAuHasard(2000) << int(C::FichierIllisible);
    }
    void lecture()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, cause);
        // The name passed in is only checked in the error message, which must quote it on every
        // failure.
        const Resultat<QImage> image = LectureImage::depuisOctets(octets, QStringLiteral("Pic0.Tmp"));
        QCOMPARE(int(image.erreur.cause()), cause);
        QCOMPARE(image.ok(), cause == int(Erreur::Cause::Aucune));
        if (!image.ok())
            QVERIFY(image.erreur.message(QStringLiteral("Fr")).contains(QStringLiteral("Pic0.Tmp")));
    }

    void tailleAdmise_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<bool>("admise");
        QTest::addRow("camera photo, 24 Mpx") << QSize(6000, 4000) << true;
        // 8192 × 4096 = 33,554,432 pixels is admitted. One row more is refused, and an empty size
        // is never admitted.
        QTest::addRow("the cap") << QSize(8192, 4096) << true;
        QTest::addRow("one row more") << QSize(8192, 4097) << false;
        QTest::addRow("empty") << QSize(0, 0) << false;
    }
    void tailleAdmise()
    {
        QFETCH(QSize, taille);
        QFETCH(bool, admise);
        QCOMPARE(LectureImage::tailleAdmise(taille), admise);
    }

    // Only a regular file is read: a named pipe would block for good.
    void fichiers()
    {
        EnvironnementTest env;
        const QString photo = env.chemin(QStringLiteral("photo.bmp"));
        ecrireOctets(photo, imageEncodee(uni(QSize(40, 30)), "bmp"));
        QCOMPARE(LectureImage::depuisFichier(photo).valeur.value().size(), QSize(40, 30));
        const QString tube = env.chemin(QStringLiteral("tube.jpg"));
        // mkfifo is a POSIX call. Reading the pipe must fail with FichierIllisible, as a missing
        // file does.
        QVERIFY(mkfifo(QFile::encodeName(tube).constData(), 0600) == 0);
        QCOMPARE(LectureImage::depuisFichier(tube).erreur.cause(), Erreur::Cause::FichierIllisible);
        QCOMPARE(LectureImage::depuisFichier(env.chemin(QStringLiteral("absente.jpg"))).erreur.cause(),
                 Erreur::Cause::FichierIllisible);
    }
};

// A core application without GUI is enough for these tests, which only decode pictures and check
// sizes.
QTEST_GUILESS_MAIN(TestLectureImage)
#include "TestLectureImage.moc"
