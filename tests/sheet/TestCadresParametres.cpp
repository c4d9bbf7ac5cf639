/*
 * Checks CadresParametres::dansZoneTitre on one point just inside the title zone and on one point
 * at each of its four bounds, which must all count as outside.
 */
#include "sheet/CadresParametres.h"

#include <QTest>

class TestCadresParametres : public QObject
{
    Q_OBJECT

private slots:
    void zoneTitreDesCadres_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("dedans");
        QTest::addRow("inside") << 101 << 41 << true;
        // x 100 is outside while 101 is inside, so the left bound is exclusive; y 40 against 41
        // shows the same for the top.
        QTest::addRow("left bound") << 100 << 100 << false;
        QTest::addRow("right bound") << 2400 << 100 << false;
        QTest::addRow("top bound") << 500 << 40 << false;
        QTest::addRow("bottom bound") << 500 << 300 << false;
    }
    void zoneTitreDesCadres()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, dedans);
        QCOMPARE(CadresParametres::dansZoneTitre(x, y), dedans);
    }
};

QTEST_GUILESS_MAIN(TestCadresParametres)
#include "TestCadresParametres.moc"
