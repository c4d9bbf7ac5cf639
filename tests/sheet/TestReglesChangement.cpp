/*
 * Checks the rule table that says, for each welding field, which steps run when the field changes
 * and which run when it is left. regle(i) gives a field's change steps and the keys that have no
 * effect on it; calculsSortie(i) gives the steps run on leaving it. Both tests read only the
 * table.
 */
#include "sheet/ReglesChangement.h"
#include "sheetmodel/FicheParametres.h"

#include <QTest>

// What a change or a leave of a welding field recalculates, in order.
class TestReglesChangement : public QObject
{
    Q_OBJECT

private slots:
    void touchesSansEffet()
    {
        using ReglesChangement::regle;
        // Every brand field shares the same ignored keys and a single list-loading step.
        for (int marque : ChampMAG::Marques) {
            QCOMPARE(regle(marque).touchesSansEffet, QList<int>({8, 13, 37, 39, 46}));
            QCOMPARE(regle(marque).etapes, QList<ReglesChangement::Etape>({ReglesChangement::Etape::ChargListeMarque}));
        }
        QCOMPARE(regle(ChampMAG::UniteCorrectionArc).touchesSansEffet, QList<int>({13}));
        QVERIFY(regle(ChampMAG::VitesseSoudage).touchesSansEffet.isEmpty());
        QVERIFY(regle(ChampMAG::TypeRobot).etapes.isEmpty());
    }

    // Wherever both run, the wire runs before the gas: both write the arc time.
    void filAvantGaz()
    {
        using E = ReglesChangement::Etape;
        // Checks both the change steps and the leave steps of every welding field. A field that
        // runs only one of the two calculations is not constrained.
        for (int i = 0; i < FicheParametres::NombreComboMAG; ++i) {
            for (const QList<E> &etapes : {ReglesChangement::regle(i).etapes, ReglesChangement::calculsSortie(i)}) {
                const qsizetype fil = etapes.indexOf(E::CalculFil);
                const qsizetype gaz = etapes.indexOf(E::CalculGaz);
                if (fil >= 0 && gaz >= 0)
                    QVERIFY2(fil < gaz, qPrintable(QString::number(i)));
            }
        }
        // For example, leaving UniteVitesseSoudage recomputes energy and section before wire and
        // gas.
        QCOMPARE(ReglesChangement::calculsSortie(ChampMAG::UniteVitesseSoudage),
                 QList<E>({E::CalculEnergie, E::CalculSection, E::CalculFil, E::CalculGaz}));
        QCOMPARE(ReglesChangement::calculsSortie(ChampMAG::RampeArcOn), QList<E>({E::CalculFil, E::CalculGaz}));
        QVERIFY(ReglesChangement::calculsSortie(ChampMAG::DebitGaz).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReglesChangement)
#include "TestReglesChangement.moc"
