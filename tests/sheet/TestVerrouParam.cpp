/*
 * Checks that VerrouParam::champs lists 72 lockable field names, from "Combo(0)" to "ComboMAG(60)"
 * with "ComboMAG(0)" at position 11, and omits "TB_Resistivite". Also checks couleurCase's values
 * for true and false.
 */
#include "sheet/VerrouParam.h"

#include <QTest>

class TestVerrouParam : public QObject
{
    Q_OBJECT

private slots:
    void verrou()
    {
        const QStringList &champs = VerrouParam::champs();
        QCOMPARE(champs.size(), 72);
        QCOMPARE(champs.first(), QStringLiteral("Combo(0)"));
        QCOMPARE(champs.at(11), QStringLiteral("ComboMAG(0)"));
        QCOMPARE(champs.last(), QStringLiteral("ComboMAG(60)"));
        QVERIFY(!champs.contains(QStringLiteral("TB_Resistivite")));
        QCOMPARE(VerrouParam::couleurCase(true), 32768L);
        QCOMPARE(VerrouParam::couleurCase(false), 255L);
    }
};

QTEST_GUILESS_MAIN(TestVerrouParam)
#include "TestVerrouParam.moc"
