#include "sheetpdf/CacheImagesProgramme.h"
#include "sheetpdf/JpegPage.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What becomes of the picture file between the first read and the second.
enum class Suite { Inchangee, MemeTaille, AutreTaille, Supprimee, Endommagee };

// A picture of one colour; at one size every colour makes a BMP file of the same length.
void ecrireImage(const QString &chemin, QColor couleur, int largeur)
{
    QImage image(largeur, 20, QImage::Format_RGB32);
    image.fill(couleur);
    QVERIFY(image.save(chemin, "BMP"));
}

void dater(const QString &chemin, const QDateTime &modification)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::Append));
    QVERIFY(f.setFileTime(modification, QFileDevice::FileModificationTime));
}

} // namespace

class TestCacheImagesProgramme : public QObject
{
    Q_OBJECT

private slots:
    // A file is served again only while its size and time stay the same and that time is not of
    // the last seconds; a missing or damaged file gives no picture.
    void relecture_data()
    {
        QTest::addColumn<int>("ageAvant"); // seconds since each file was modified; 0: just now
        QTest::addColumn<int>("ageApres");
        QTest::addColumn<Suite>("suite");
        QTest::addColumn<QColor>("attendue"); // invalid: no picture
        QTest::addColumn<bool>("reprise");    // the first read's picture served again
        const QColor rouge(Qt::red), bleu(Qt::blue);
        QTest::addRow("settled, unchanged: kept") << 3600 << 3600 << Suite::Inchangee << rouge << true;
        QTest::addRow("just written, unchanged: read again") << 0 << 0 << Suite::Inchangee << rouge << false;
        QTest::addRow("rewritten at once, same size") << 0 << 0 << Suite::MemeTaille << bleu << false;
        QTest::addRow("settled, replaced by a new file of the same size")
            << 3600 << 0 << Suite::MemeTaille << bleu << false;
        QTest::addRow("settled, replaced by an older file of the same size")
            << 3600 << 7200 << Suite::MemeTaille << bleu << false;
        QTest::addRow("settled, replaced at the same time by another size")
            << 3600 << 3600 << Suite::AutreTaille << bleu << false;
        QTest::addRow("removed") << 3600 << 3600 << Suite::Supprimee << QColor() << false;
        QTest::addRow("damaged") << 3600 << 3600 << Suite::Endommagee << QColor() << false;
    }
    void relecture()
    {
        QFETCH(int, ageAvant);
        QFETCH(int, ageApres);
        QFETCH(Suite, suite);
        QFETCH(QColor, attendue);
        QFETCH(bool, reprise);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("Angle PB.jpg"));
        const QDateTime maintenant = QDateTime::currentDateTime();
        ecrireImage(chemin, Qt::red, 30);
        if (ageAvant)
            dater(chemin, maintenant.addSecs(-ageAvant));
        CacheImagesProgramme cache;
        const QImage premiere = cache.image(chemin);
        QCOMPARE(premiere.pixelColor(0, 0), QColor(Qt::red));

        if (suite == Suite::MemeTaille || suite == Suite::AutreTaille)
            ecrireImage(chemin, Qt::blue, suite == Suite::MemeTaille ? 30 : 40);
        else if (suite == Suite::Supprimee)
            QVERIFY(QFile::remove(chemin));
        else if (suite == Suite::Endommagee) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a picture");
        }
        if (ageApres && suite != Suite::Supprimee)
            dater(chemin, maintenant.addSecs(-ageApres));
        const QImage seconde = cache.image(chemin);

        QCOMPARE(seconde.isNull(), !attendue.isValid());
        if (attendue.isValid())
            QCOMPARE(seconde.pixelColor(0, 0), attendue);
        QCOMPARE(seconde.cacheKey() == premiere.cacheKey(), reprise);
    }

    // The bytes the page embeds: those of the picture's own encoding while the cache holds it
    // (a settled file), none for a picture read again each time or made elsewhere.
    void jpeg_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("gardee");
        QTest::addRow("settled") << 3600 << true;
        QTest::addRow("just written") << 0 << false;
    }
    void jpeg()
    {
        QFETCH(int, age);
        QFETCH(bool, gardee);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("ImpactFil.jpg"));
        ecrireImage(chemin, Qt::green, 30);
        if (age)
            dater(chemin, QDateTime::currentDateTime().addSecs(-age));
        CacheImagesProgramme cache;
        const QImage image = cache.image(chemin);
        QCOMPARE(cache.jpeg(image), gardee ? jpegPage(image) : QByteArray());
        QCOMPARE(cache.jpeg(image.copy()), QByteArray());
    }
};

QTEST_MAIN(TestCacheImagesProgramme)
#include "TestCacheImagesProgramme.moc"
