/*
 * Checks the rules the sheet applies as fields are left or changed. These cover the Enter chain
 * through the fields, the rewriting of typed values when a field is left, and the section caption
 * cycle. They also cover which keys and calculation steps each field's change brings, the
 * locked-parameter list, and the title zone of the parameter frames. Each rule is a function or
 * table queried by field name or index, so the tests need no window. The chain cases repeat those
 * of TestChaineFocus.
 */
#include "sheet/CadresParametres.h"
#include "sheet/ChaineFocus.h"
#include "sheet/FicheParametres.h"
#include "sheet/ModeSection.h"
#include "sheet/ReglesChangement.h"
#include "sheet/SortieChamp.h"
#include "sheet/VerrouParam.h"

#include <QLocale>
#include <QTest>

class TestEvenementsChamps : public QObject
{
    Q_OBJECT

    // The controls Enter visits from `depart` until `arret` is reached.
    static QStringList parcours(const QString &depart, const QString &arret)
    {
        // The start counts as the first name visited.
        QStringList visites{depart};
        QString courant = depart;
        // Stops at arret, when suivant gives nothing, or at 200 names, so a cycle cannot hang the
        // run.
        while (courant != arret && visites.size() < 200) {
            const auto s = ChaineFocus::suivant(courant);
            if (!s)
                break;
            courant = s->cible;
            visites << courant;
        }
        return visites;
    }

    static QStringList mag(std::initializer_list<int> indexes)
    {
        QStringList l;
        for (int i : indexes)
            l << QStringLiteral("ComboMAG(%1)").arg(i);
        return l;
    }

private slots:
    // French becomes the default locale for the whole run before the first test starts.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void chaineDuHautDeLaFiche()
    {
        QStringList attendu;
        for (int i = 0; i <= 10; ++i)
            attendu << QStringLiteral("Combo(%1)").arg(i);
        // The MAG order leaves index order at 54 and 56, at the 57, 58, 60, 59 group, and at 55.
        attendu << mag({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 54, 56, 18,
                        19, 57, 58, 60, 59, 20, 21, 22, 55, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                        32, 33, 34, 35, 36, 37, 38, 39, 40, 41});
        attendu << QStringLiteral("Check_CordonOK") << QStringLiteral("Cmd_ParamStand");
        QCOMPARE(parcours(QStringLiteral("Combo(0)"), QStringLiteral("Cmd_ParamStand")),
                 attendu);
    }

    void chaineDesParametresSpecifiques()
    {
        QStringList attendu = mag({42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53});
        attendu << QStringLiteral("TB_Resistivite") << QStringLiteral("TB_Inductance")
                << QStringLiteral("Cmd_ParamSpecif");
        QCOMPARE(parcours(QStringLiteral("ComboMAG(42)"), QStringLiteral("Cmd_ParamSpecif")),
                 attendu);
        QCOMPARE(parcours(QStringLiteral("TB_FilConsomme"), QStringLiteral("Combo(0)")),
                 QStringList({"TB_FilConsomme", "TB_GazConsomme", "TB_TpsArc", "Combo(0)"}));
    }

    void retourAuxParametresStandards()
    {
        QVERIFY(ChaineFocus::suivant(QStringLiteral("ComboMAG(55)"))->montrerParamStand);
        QVERIFY(ChaineFocus::suivant(QStringLiteral("TB_TpsArc"))->montrerParamStand);
        QVERIFY(!ChaineFocus::suivant(QStringLiteral("ComboMAG(22)"))->montrerParamStand);
        QVERIFY(!ChaineFocus::suivant(QStringLiteral("Cmd_ParamStand")));
    }

    void decalageImpact_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        // Whole numbers gain .0 and a leading zero is dropped, so 05 gives 5.0; a bare trailing
        // point is completed and trailing zeros are cut.
        QTest::addRow("1") << "1" << "1.0";
        QTest::addRow("05") << "05" << "5.0";
        QTest::addRow("1.") << "1." << "1.0";
        QTest::addRow("0.5") << "0.5" << "0.5";
        QTest::addRow("0.50") << "0.50" << "0.5";
        QTest::addRow(".5") << ".5" << "0.5";
        // -1 is kept as typed, while 10 and 0.0 both give 0.
        QTest::addRow("-1") << "-1" << "-1";
        QTest::addRow("1.5") << "1.5" << "1.5";
        QTest::addRow("10") << "10" << "0";
        QTest::addRow("0.0") << "0.0" << "0";
        QTest::addRow("empty") << "" << "";
    }
    void decalageImpact()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(SortieChamp::decalageImpact(texte), attendu);
    }

    void stickOut_data()
    {
        QTest::addColumn<QString>("stickOut");
        QTest::addColumn<QString>("diametre");
        QTest::addColumn<QString>("attendu"); // "-": left alone
        // An empty or blank stick-out is filled with 15 times the diameter: 1.2 gives 18 and 0.9
        // gives 13,5, written with a comma.
        QTest::addRow("1.2 gives 18") << "" << "1.2" << "18";
        QTest::addRow("0.9 gives 13,5") << " " << "0.9" << "13,5";
        // An empty diameter gives 0, and a stick-out already set gives no value, so the field is
        // left alone.
        QTest::addRow("empty diameter gives 0") << "" << "" << "0";
        QTest::addRow("stick-out set") << "16" << "1.2" << "-";
    }
    void stickOut()
    {
        QFETCH(QString, stickOut);
        QFETCH(QString, diametre);
        QFETCH(QString, attendu);
        QCOMPARE(SortieChamp::stickOut(stickOut, diametre).value_or(QStringLiteral("-")),
                 attendu);
    }

    void pente_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        // Only single letters are expanded, in either case: M and D become 5° slopes and h becomes
        // Horizontale, while other text comes back unchanged.
        QTest::addRow("M") << "M" << "Montante 5°";
        QTest::addRow("m") << "m" << "Montante 5°";
        QTest::addRow("h") << "h" << "Horizontale";
        QTest::addRow("D") << "D" << "Descendante 5°";
        QTest::addRow("other letter") << "x" << "x";
        QTest::addRow("longer text") << "Horizontale" << "Horizontale";
    }
    void pente()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(SortieChamp::pente(texte), attendu);
    }

    void cycleSection()
    {
        QStringList legendes{QStringLiteral("Section")};
        // Each call takes the previous caption and returns the next state, so three calls go once
        // round the cycle.
        for (int i = 0; i < 3; ++i)
            legendes << ModeSection::suivant(legendes.last()).legende;
        QCOMPARE(legendes, QStringList({"Section", "Z (Ht)", "a (gorge)", "Section"}));
        // An unknown caption restarts the cycle at Section, whose unit is mm².
        const ModeSection::Etat autre = ModeSection::suivant(QStringLiteral("Autre"));
        QCOMPARE(autre.legende, ModeSection::Section);
        QCOMPARE(autre.unite, QStringLiteral("mm²"));
        QCOMPARE(ModeSection::suivant(ModeSection::Section).infoBulle,
                 QStringLiteral("Hauteur du cordon (Z)"));
    }

    void touchesSansEffet()
    {
        using ReglesChangement::regle;
        // Every brand field ignores the same five keys and only reloads the brand list.
        for (int marque : ChampMAG::Marques) {
            QCOMPARE(regle(marque).touchesSansEffet, QList<int>({8, 13, 37, 39, 46}));
            QCOMPARE(regle(marque).etapes,
                     QList<ReglesChangement::Etape>({ReglesChangement::Etape::ChargListeMarque}));
        }
        // The arc-correction unit ignores a single key, while the welding speed ignores none.
        QCOMPARE(regle(ChampMAG::UniteCorrectionArc).touchesSansEffet, QList<int>({13}));
        QVERIFY(regle(ChampMAG::VitesseSoudage).touchesSansEffet.isEmpty());
        QVERIFY(regle(ChampMAG::TypeRobot).etapes.isEmpty());
    }

    // Wherever both run, the wire runs before the gas: both write the arc time.
    void filAvantGaz()
    {
        using E = ReglesChangement::Etape;
        // For every MAG field, both the change steps and the steps run on leaving are checked; a
        // list holding only one of the two calculations passes.
        for (int i = 0; i < FicheParametres::NombreComboMAG; ++i) {
            for (const QList<E> &etapes :
                 {ReglesChangement::regle(i).etapes, ReglesChangement::calculsSortie(i)}) {
                const qsizetype fil = etapes.indexOf(E::CalculFil);
                const qsizetype gaz = etapes.indexOf(E::CalculGaz);
                if (fil >= 0 && gaz >= 0)
                    QVERIFY2(fil < gaz, qPrintable(QString::number(i)));
            }
        }
        // Leaving the speed unit recomputes energy and section before the wire and the gas.
        QCOMPARE(ReglesChangement::calculsSortie(ChampMAG::UniteVitesseSoudage),
                 QList<E>({E::CalculEnergie, E::CalculSection, E::CalculFil, E::CalculGaz}));
        QCOMPARE(ReglesChangement::calculsSortie(ChampMAG::RampeArcOn), QList<E>({E::CalculFil, E::CalculGaz}));
        // Leaving the gas flow field runs no calculation.
        QVERIFY(ReglesChangement::calculsSortie(ChampMAG::DebitGaz).isEmpty());
    }

    void verrou()
    {
        const QStringList &champs = VerrouParam::champs();
        // 72 names fit the 11 Combo fields followed by the 61 ComboMAG fields, 0 to 60.
        QCOMPARE(champs.size(), 72);
        QCOMPARE(champs.first(), QStringLiteral("Combo(0)"));
        QCOMPARE(champs.at(11), QStringLiteral("ComboMAG(0)"));
        QCOMPARE(champs.last(), QStringLiteral("ComboMAG(60)"));
        // TB_Resistivite is not part of the locked list.
        QVERIFY(!champs.contains(QStringLiteral("TB_Resistivite")));
        // couleurCase gives one stored colour value for a locked parameter and another for an
        // unlocked one.
        QCOMPARE(VerrouParam::couleurCase(true), 32768L);
        QCOMPARE(VerrouParam::couleurCase(false), 255L);
    }

    void zoneTitreDesCadres_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("dedans");
        // Points on each bound count as outside, while 101, 41, just past the top-left corner, is
        // inside.
        QTest::addRow("inside") << 101 << 41 << true;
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

QTEST_GUILESS_MAIN(TestEvenementsChamps)
#include "TestEvenementsChamps.moc"
