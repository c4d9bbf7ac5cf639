#include "EnvironnementTest.h"

#include "export/OptionsXLS.h"
#include "platform/ReglagesRegistre.h"

#include <QTest>

class TestOptionsXLS : public QObject
{
    Q_OBJECT

private slots:
    // Each stored value stands alone: a state is laid over its box, anything else leaves the box
    // as it was (here unticked, to see the difference from a fresh window).
    void charger_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<int>("etat");
        QTest::addRow("\"0\"") << "0" << 0;
        QTest::addRow("\"1\"") << "1" << 1;
        QTest::addRow("\"2\" greys") << "2" << 2;
        QTest::addRow("blanks around") << " 1 " << 1;
        QTest::addRow("missing") << "" << -1;
        QTest::addRow("7") << "7" << -1;
        QTest::addRow("-1") << "-1" << -1;
        QTest::addRow("text") << "oui" << -1;
        QTest::addRow("decimal") << "1.0" << -1;
    }
    void charger()
    {
        QFETCH(QString, stocke);
        QFETCH(int, etat);
        EnvironnementTest env;
        if (!stocke.isEmpty())
            ReglagesRegistre::ecrire(OptionsXLS::cle(InterrupteurXLS::Intensite), stocke);
        ReglagesRegistre::ecrire(OptionsXLS::cle(InterrupteurXLS::DiaFil), QStringLiteral("1"));
        OptionsXLS::Etats etats{};
        OptionsXLS::charger(etats);
        QCOMPARE(etats[InterrupteurXLS::Intensite], etat < 0 ? OptionsXLS::Decoche : etat);
        QCOMPARE(etats[InterrupteurXLS::DiaFil], OptionsXLS::Coche);
        QCOMPARE(etats[InterrupteurXLS::TypeGaz], OptionsXLS::Decoche);
    }

    // All 45 values under their names, as the program has always spelled them.
    void ecrire()
    {
        EnvironnementTest env;
        OptionsXLS::Etats etats = OptionsXLS::toutesCochees();
        etats[InterrupteurXLS::Intensite] = OptionsXLS::Decoche;
        etats[InterrupteurXLS::OrientJoint] = OptionsXLS::Grise;
        OptionsXLS::ecrire(etats);
        QCOMPARE(ReglagesRegistre::lire(QStringLiteral("Paramètres\\OptionsXLS\\Intesite")), QStringLiteral("0"));
        QCOMPARE(ReglagesRegistre::lire(QStringLiteral("Paramètres\\OptionsXLS\\OrientJoint")), QStringLiteral("2"));
        QCOMPARE(ReglagesRegistre::lire(QStringLiteral("Paramètres\\OptionsXLS\\TypeGaz")), QStringLiteral("1"));
        QCOMPARE(ReglagesRegistre::lire(QStringLiteral("Paramètres\\OptionsXLS\\Data6")), QStringLiteral("1"));
        OptionsXLS::Etats relus{};
        OptionsXLS::charger(relus);
        QCOMPARE(relus, etats);
    }
};

QTEST_GUILESS_MAIN(TestOptionsXLS)
#include "TestOptionsXLS.moc"
