/*
 * Checks the order in which ChaineFocus::suivant moves the focus when Enter is pressed. The test
 * follows the chain from a start control and compares every name visited against an expected list.
 * Each step asks suivant about the current name and continues from its cible, and an empty answer
 * ends the chain. Separate cases cover the top of the sheet, the specific-parameter frame, the
 * consumption fields that lead back to Combo(0), and the montrerParamStand flag.
 */
#include "sheet/ChaineFocus.h"

#include <QTest>

// Where Enter sends the focus from each field of the sheet.
class TestChaineFocus : public QObject
{
    Q_OBJECT

    // The controls Enter visits from `depart` until `arret` is reached.
    static QStringList parcours(const QString &depart, const QString &arret)
    {
        // The start is recorded too, so a chain of n steps gives n + 1 names.
        QStringList visites{depart};
        QString courant = depart;
        // The 200-name cap ends a chain that cycles without meeting arret, so the comparison fails
        // instead of the test hanging.
        while (courant != arret && visites.size() < 200) {
            const auto s = ChaineFocus::suivant(courant);
            if (!s)
                break;
            courant = s->cible;
            visites << courant;
        }
        return visites;
    }

    // Builds ComboMAG(i) names in the order given, e.g. {54, 56} gives ComboMAG(54), ComboMAG(56).
    static QStringList mag(std::initializer_list<int> indexes)
    {
        QStringList l;
        for (int i : indexes)
            l << QStringLiteral("ComboMAG(%1)").arg(i);
        return l;
    }

private slots:
    void chaineDuHautDeLaFiche()
    {
        QStringList attendu;
        for (int i = 0; i <= 10; ++i)
            attendu << QStringLiteral("Combo(%1)").arg(i);
        // The MAG fields are not visited in index order: 54 and 56 come between 17 and 18, then
        // 57, 58, 60, 59 between 19 and 20, and 55 between 22 and 23.
        attendu << mag({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                        17, 54, 56, 18, 19, 57, 58, 60, 59, 20, 21, 22, 55, 23, 24, 25, 26,
                        27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41});
        attendu << QStringLiteral("Check_CordonOK") << QStringLiteral("Cmd_ParamStand");
        QCOMPARE(parcours(QStringLiteral("Combo(0)"), QStringLiteral("Cmd_ParamStand")), attendu);
    }

    void chaineDesParametresSpecifiques()
    {
        QStringList attendu = mag({42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53});
        attendu << QStringLiteral("TB_Resistivite") << QStringLiteral("TB_Inductance")
                << QStringLiteral("Cmd_ParamSpecif");
        QCOMPARE(parcours(QStringLiteral("ComboMAG(42)"), QStringLiteral("Cmd_ParamSpecif")), attendu);
        QCOMPARE(parcours(QStringLiteral("TB_FilConsomme"), QStringLiteral("Combo(0)")),
                 QStringList({"TB_FilConsomme", "TB_GazConsomme", "TB_TpsArc", "Combo(0)"}));
    }

    void retourAuxParametresStandards()
    {
        QVERIFY(ChaineFocus::suivant(QStringLiteral("ComboMAG(55)"))->montrerParamStand);
        QVERIFY(ChaineFocus::suivant(QStringLiteral("TB_TpsArc"))->montrerParamStand);
        QVERIFY(!ChaineFocus::suivant(QStringLiteral("ComboMAG(22)"))->montrerParamStand);
        // Cmd_ParamStand has no successor, so suivant returns nothing there.
        QVERIFY(!ChaineFocus::suivant(QStringLiteral("Cmd_ParamStand")));
    }
};

QTEST_GUILESS_MAIN(TestChaineFocus)
#include "TestChaineFocus.moc"
