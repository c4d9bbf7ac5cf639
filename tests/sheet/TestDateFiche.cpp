/*
 * Checks the short time text shown on a sheet and the date placeholders for each language.
 */
#include "sheetmodel/DateFiche.h"

#include <QTest>

class TestDateFiche : public QObject
{
    Q_OBJECT

private slots:
    void heure_data();
    void heure();
    void marques();
};

void TestDateFiche::heure_data()
{
    QTest::addColumn<QTime>("heure");
    QTest::addColumn<QString>("texte");
    // Seconds are dropped, the hour has no leading zero, and the minutes keep two digits.
    QTest::newRow("five past nine") << QTime(9, 5, 59) << "9:05";
    QTest::newRow("after midnight") << QTime(0, 7) << "0:07";
    QTest::newRow("afternoon") << QTime(14, 30, 1) << "14:30";
}

void TestDateFiche::heure()
{
    QFETCH(QTime, heure);
    QFETCH(QString, texte);
    QCOMPARE(texteHeure(heure), texte);
}

void TestDateFiche::marques()
{
    QCOMPARE(marquesDate(Langue::Fr)->annee, QStringLiteral("aaaa"));
    QCOMPARE(marquesDate(Langue::En)->jour, QStringLiteral("dd"));
    QCOMPARE(marquesDate(Langue::En)->mois, QStringLiteral("mm"));
    // The languages read from lower-case fr and from empty text give no placeholders.
    QVERIFY(!marquesDate(langueDepuisTexte(u"fr")));
    QVERIFY(!marquesDate(langueDepuisTexte(u"")));
}

QTEST_APPLESS_MAIN(TestDateFiche)
#include "TestDateFiche.moc"
