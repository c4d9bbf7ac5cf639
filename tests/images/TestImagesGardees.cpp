#include "EnvironnementTest.h"

#include "images/ImagesGardees.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Pictures kept between readings are those of files that stayed as they were: a file changed in
// any way is read again, and a file gone gives nothing.
class TestImagesGardees : public QObject
{
    Q_OBJECT

    static QImage uni(QColor couleur, int largeur = 40)
    {
        QImage image(largeur, 30, QImage::Format_RGB32);
        image.fill(couleur);
        return image;
    }

private slots:
    void fichierChangeRelu_data()
    {
        QTest::addColumn<int>("changement");
        QTest::addRow("another size") << 0;
        QTest::addRow("replaced by a file of the same size") << 1;
        QTest::addRow("rewritten in place, same size") << 2;
        QTest::addRow("removed") << 3;
    }

    void fichierChangeRelu()
    {
        QFETCH(int, changement);
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("croquis.bmp"));
        QVERIFY(uni(Qt::red).save(chemin, "BMP"));
        for (int i = 0; i < 2; ++i) {
            const auto lue = ImagesGardees::lire(chemin);
            QVERIFY(lue);
            QCOMPARE(lue->pixel(0, 0), qRgb(255, 0, 0));
        }
        // Later than the clock's tick of the file system, as a user changes a picture.
        QTest::qWait(20);
        QImage attendue = uni(Qt::blue);
        switch (changement) {
        case 0:
            attendue = uni(Qt::blue, 60);
            QVERIFY(attendue.save(chemin, "BMP"));
            break;
        case 1: {
            const QString autre = env.chemin(QStringLiteral("autre.bmp"));
            QVERIFY(attendue.save(autre, "BMP"));
            QVERIFY(QFile::remove(chemin));
            QVERIFY(QFile::rename(autre, chemin));
            break;
        }
        case 2:
            QVERIFY(attendue.save(chemin, "BMP"));
            break;
        default:
            QVERIFY(QFile::remove(chemin));
            QVERIFY(!ImagesGardees::lire(chemin));
            return;
        }
        const auto relue = ImagesGardees::lire(chemin);
        QVERIFY(relue);
        QCOMPARE(relue->size(), attendue.size());
        QCOMPARE(relue->pixel(0, 0), attendue.pixel(0, 0));
    }
};

QTEST_GUILESS_MAIN(TestImagesGardees)
#include "TestImagesGardees.moc"
