/*
 * Checks CorrectionArc. It covers the list of arc-correction values offered for each unit, the
 * caption shown beside the field for a unit and language, and whether a sheet's correction is
 * reset for a given language and window title. The lists are compared on size and end values, and
 * the volts list is also checked around zero.
 */
#include "sheetmodel/CorrectionArc.h"

#include <QTest>

class TestCorrectionArc : public QObject
{
    Q_OBJECT

private slots:
    void correctionArc_data()
    {
        QTest::addColumn<int>("unite");
        QTest::addColumn<int>("taille");
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("dernier");
        // clang-format off
        QTest::addRow("percent") << 0 << 61 << "-30" << "30";
        QTest::addRow("volts") << 1 << 801 << "-40.0" << "40.0";
        QTest::addRow("amperes") << 2 << 201 << "-100" << "100";
        // A unit of -1 gets the same list as amperes.
        QTest::addRow("no unit") << -1 << 201 << "-100" << "100";
        // clang-format on
    }
    void correctionArc()
    {
        QFETCH(int, unite);
        QFETCH(int, taille);
        QFETCH(QString, premier);
        QFETCH(QString, dernier);
        const QStringList &l = CorrectionArc::liste(unite);
        QCOMPARE(l.size(), taille);
        QCOMPARE(l.first(), premier);
        QCOMPARE(l.last(), dernier);
    }

    void correctionArcEnVoltsAutourDeZero()
    {
        const QStringList &l = CorrectionArc::liste(1);
        QCOMPARE(l.mid(1, 2), QStringList({"-39.9", "-39.8"}));
        // 0.0 sits at index 400, the middle of 801 entries, and no negative zero is written.
        QCOMPARE(l.mid(398, 5), QStringList({"-0.2", "-0.1", "0.0", "0.1", "0.2"}));
        QVERIFY(!l.contains(QStringLiteral("-0.0")));
    }

    void legendeCorrectionArc_data()
    {
        QTest::addColumn<int>("unite");
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("legende"); // "-": unchanged
        QTest::addRow("percent Fr") << 0 << Langue::Fr << "Correction d'arc......";
        QTest::addRow("volts En") << 1 << Langue::En << "Arc Lenght correction";
        // For percent in another language no caption is returned, while the amperes caption is the
        // same for French and for another language.
        QTest::addRow("percent other language") << 0 << Langue::Autre << "-";
        QTest::addRow("amperes Fr") << 2 << Langue::Fr << "Correction.............";
        QTest::addRow("amperes other language") << 2 << Langue::Autre << "Correction.............";
    }
    void legendeCorrectionArc()
    {
        QFETCH(int, unite);
        QFETCH(Langue, langue);
        QFETCH(QString, legende);
        QCOMPARE(CorrectionArc::legende(unite, langue).value_or(QStringLiteral("-")), legende);
    }

    void correctionArcRemiseAZero()
    {
        // In French, a title beginning with the new-sheet name gives no reset while a saved
        // sheet's title does. English resets even for the new-sheet title, and another language
        // does not reset for a saved sheet's title.
        QVERIFY(!CorrectionArc::remettreAZero(Langue::Fr, QStringLiteral("Nouvelle Fiche - VORN International")));
        QVERIFY(CorrectionArc::remettreAZero(Langue::Fr, QStringLiteral("a.trvx - VORN International")));
        QVERIFY(CorrectionArc::remettreAZero(Langue::En, QStringLiteral("Nouvelle Fiche - VORN International")));
        QVERIFY(!CorrectionArc::remettreAZero(Langue::Autre, QStringLiteral("a.trvx - VORN International")));
    }
};

QTEST_GUILESS_MAIN(TestCorrectionArc)
#include "TestCorrectionArc.moc"
