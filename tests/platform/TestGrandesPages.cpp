#include "SurGrandePage.h"

#include "platform/AllocateurGrandesPages.h"
#include "platform/GrandesPages.h"

#include <QTest>

#include <cstdint>

// Buffers of a megabyte and more begin on a large page wherever the allocator placed them, keep
// the room asked for after their bytes, and reuse the memory they are handed when it is large
// enough: a text read into them is large pages throughout, and appending the room asked for
// never copies it.
class TestGrandesPages : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<qsizetype>("taille");
        QTest::addColumn<qsizetype>("place");
        QTest::addColumn<qsizetype>("memoire"); // bytes of the buffer handed over, placed the same
        QTest::addRow("a few bytes") << qsizetype(1000) << qsizetype(2) << qsizetype(0);
        QTest::addRow("megabytes") << qsizetype(3 << 20) + 17 << qsizetype(2) << qsizetype(0);
        QTest::addRow("half a large page with its room") << TailleGrandePage / 2 - 1 << qsizetype(1) << qsizetype(0);
        QTest::addRow("in earlier memory large enough") << qsizetype(5 << 20) << qsizetype(0) << qsizetype(9 << 20);
        QTest::addRow("earlier memory too small") << qsizetype(5 << 20) << qsizetype(64) << qsizetype(1 << 20);
    }
    void placement()
    {
        QFETCH(qsizetype, taille);
        QFETCH(qsizetype, place);
        QFETCH(qsizetype, memoire);
        QByteArray tampon = memoire > 0 ? tamponGrandesPages(memoire) : QByteArray();
        const char *ancien = tampon.constData();
        placerEnGrandesPages(tampon, taille, place);
        QCOMPARE(tampon.size(), taille);
        if (taille + place >= TailleGrandePage / 2)
            QVERIFY(surGrandePage(tampon.constData()));
        if (memoire >= taille + place + 2 * TailleGrandePage)
            QVERIFY(tampon.constData() >= ancien && tampon.constData() < ancien + TailleGrandePage);
        std::fill(tampon.begin(), tampon.end(), 'x');
        const char *debut = tampon.constData();
        tampon.append(QByteArray(place, 'y'));
        QCOMPARE(tampon.constData(), debut);
        QCOMPARE(tampon.count('x'), taille);
    }

    void tableaux()
    {
        TableauGrandesPages<std::uint64_t> grand(300'000, 7);
        QVERIFY(surGrandePage(grand.data()));
        grand.resize(600'000, 9); // grows into memory placed the same, the values kept
        QVERIFY(surGrandePage(grand.data()));
        QCOMPARE(grand[299'999], 7u);
        QCOMPARE(grand[599'999], 9u);
        TableauGrandesPages<char> petit(100, 'a');
        QCOMPARE(petit.back(), 'a');
    }
};

QTEST_GUILESS_MAIN(TestGrandesPages)
#include "TestGrandesPages.moc"
