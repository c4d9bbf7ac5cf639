/*
 * Checks NumeroParametre's two lists of parameter numbers, the sks text test and the two tooltips.
 */
#include "sheet/NumeroParametre.h"

#include <QTest>

class TestNumeroParametre : public QObject
{
    Q_OBJECT

private slots:
    void numerosParametre()
    {
        const QStringList &sks = NumeroParametre::liste(true);
        // The third part runs from 2 to 7 (6 values), the second from 1 to 31 and the first from 0
        // to 3. That gives 4 × 31 × 6 = 744 entries.
        QCOMPARE(sks.size(), 744);
        QCOMPARE(sks.mid(0, 7), QStringList({"0-1-2", "0-1-3", "0-1-4", "0-1-5", "0-1-6", "0-1-7", "0-2-2"}));
        // Index 186 is 31 × 6, the first entry whose first part is 1.
        QCOMPARE(sks.at(186), QStringLiteral("1-1-2"));
        QCOMPARE(sks.last(), QStringLiteral("3-31-7"));

        const QStringList &autres = NumeroParametre::liste(false);
        QCOMPARE(autres.size(), 1000);
        QCOMPARE(autres.first(), QStringLiteral("0"));
        QCOMPARE(autres.at(10), QStringLiteral("10"));
        QCOMPARE(autres.last(), QStringLiteral("999"));

        QVERIFY(NumeroParametre::marqueSks(QStringLiteral("sks")));
        // A text with capitals and a trailing blank is not recognised as the sks mark.
        QVERIFY(!NumeroParametre::marqueSks(QStringLiteral("SKS ")));
        QCOMPARE(NumeroParametre::infoBulle(true), QStringLiteral("N° du paramètres Groupe-Tache-Programme"));
        QCOMPARE(NumeroParametre::infoBulle(false), QStringLiteral("N° du paramètres de 0 à 999"));
    }
};

QTEST_GUILESS_MAIN(TestNumeroParametre)
#include "TestNumeroParametre.moc"
