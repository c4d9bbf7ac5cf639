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

    // Under their names, as the program has always spelled them: what this copy changed since
    // the stored values were laid over its boxes is its own; any other switch goes only where no
    // state is stored yet, so what another copy stored meanwhile stays.
    void ecrire()
    {
        namespace I = InterrupteurXLS;
        EnvironnementTest env;
        const auto stocker = [](int interrupteur, const char *valeur) {
            ReglagesRegistre::ecrire(OptionsXLS::cle(interrupteur), QString::fromLatin1(valeur));
        };
        stocker(I::TypeGaz, "0");
        stocker(I::DebitGaz, "7"); // no state
        OptionsXLS::Etats montres = OptionsXLS::toutesCochees();
        OptionsXLS::charger(montres);
        OptionsXLS::Etats etats = montres;
        etats[I::Intensite] = OptionsXLS::Decoche;
        etats[I::OrientJoint] = OptionsXLS::Grise;
        etats[I::Self] = OptionsXLS::Decoche;
        // Another copy stores its own choices meanwhile, one of them for a switch this one changes.
        stocker(I::TypeGaz, "1");
        stocker(I::Tension, "0");
        stocker(I::Intensite, "2");
        stocker(I::Self, "0");
        OptionsXLS::ecrire(etats, montres);

        const auto stocke = [](const char *nom) {
            return ReglagesRegistre::lire(QStringLiteral("Paramètres\\OptionsXLS\\") + QString::fromLatin1(nom));
        };
        QCOMPARE(stocke("Intesite"), QStringLiteral("0"));
        QCOMPARE(stocke("OrientJoint"), QStringLiteral("2"));
        QCOMPARE(stocke("TypeGaz"), QStringLiteral("1"));
        QCOMPARE(stocke("DebitGaz"), QStringLiteral("1"));
        QCOMPARE(stocke("Data6"), QStringLiteral("1"));
        OptionsXLS::Etats attendus = OptionsXLS::toutesCochees();
        attendus[I::Intensite] = OptionsXLS::Decoche;
        attendus[I::OrientJoint] = OptionsXLS::Grise;
        attendus[I::Self] = OptionsXLS::Decoche;
        attendus[I::Tension] = OptionsXLS::Decoche;
        OptionsXLS::Etats relus{};
        OptionsXLS::charger(relus);
        QCOMPARE(relus, attendus);
    }
};

QTEST_GUILESS_MAIN(TestOptionsXLS)
#include "TestOptionsXLS.moc"
