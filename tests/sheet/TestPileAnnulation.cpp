/*
 * Checks the undo stack as a bounded last-in-first-out store of value and field-name pairs,
 * together with the field-name parser and the linked-field lists it depends on. Each slot builds
 * its own PileAnnulation, so no state carries over between tests. The stack tests push with
 * empiler, read back with depiler or entree, and check vide. The data-driven noms test checks that
 * champAnnulation and nomChampAnnulation round-trip every name that parses. The last slot pins the
 * order of the fields that change along with a given welding field.
 */
#include "sheet/PileAnnulation.h"
#include "sheetmodel/NomsChamps.h"

#include <QTest>

// Registering ChampAnnulation as a metatype lets it serve as a QTest data column and as a QFETCH
// target in noms.
Q_DECLARE_METATYPE(ChampAnnulation)

class TestPileAnnulation : public QObject
{
    Q_OBJECT

private slots:
    void annuleDansLOrdreInverse()
    {
        PileAnnulation pile;
        // A newly built stack starts out empty.
        QVERIFY(pile.vide());
        // A position change from PB to PC pushes the position, then its linked fields.
        QVERIFY(pile.empiler(QStringLiteral("PB"), QStringLiteral("ComboMAG(15)")));
        pile.empiler(QStringLiteral("Horizontale"), QStringLiteral("ComboMAG(54)"));
        pile.empiler(QStringLiteral("Tôles"), QStringLiteral("ComboMAG(56)"));
        pile.empiler(QStringLiteral("75"), QStringLiteral("ComboMAG(18)"));
        pile.empiler(QStringLiteral("45"), QStringLiteral("ComboMAG(19)"));
        QVERIFY(!pile.vide());

        QStringList noms;
        while (!pile.vide())
            noms << pile.depiler().nom;
        // Popping returns the last push first, so the linked field pushed last is undone first and
        // the position itself is undone last.
        QCOMPARE(noms, QStringList({"ComboMAG(19)", "ComboMAG(18)", "ComboMAG(56)", "ComboMAG(54)", "ComboMAG(15)"}));
        // Popping an empty stack yields a default-constructed Entree instead of failing.
        QCOMPARE(pile.depiler(), PileAnnulation::Entree());
    }

    void garderLesDixDernieres()
    {
        PileAnnulation pile;
        // Eleven pushes go into a stack that keeps Taille entries, so the oldest value, "1", is
        // dropped.
        for (int i = 1; i <= 11; ++i)
            pile.empiler(QString::number(i), QStringLiteral("ComboMAG(24)"));
        // Entry 0 is the newest, and entry Taille - 1 is the oldest one still kept, "2".
        QCOMPARE(pile.entree(0).valeur, QStringLiteral("11"));
        QCOMPARE(pile.entree(PileAnnulation::Taille - 1).valeur, QStringLiteral("2"));
        // Exactly Taille pops empty the stack, which shows that the overflowing push left no extra
        // entry behind.
        for (int i = 0; i < PileAnnulation::Taille; ++i)
            pile.depiler();
        QVERIFY(pile.vide());
    }

    void valeurVideNEmpileRien()
    {
        PileAnnulation pile;
        // An empty value is refused: empiler returns false and the stack stays empty.
        QVERIFY(!pile.empiler(QString(), QStringLiteral("ComboMAG(24)")));
        QVERIFY(pile.vide());
    }

    void nomInconnuRetireQuandMeme()
    {
        PileAnnulation pile;
        pile.empiler(QStringLiteral("200"), QStringLiteral("ComboMAG(24)"));
        // A name that parses to no field is still pushed, and it is popped in its turn like any
        // other entry.
        pile.empiler(QStringLiteral("x"), QStringLiteral("Autre"));
        QCOMPARE(pile.depiler().nom, QStringLiteral("Autre"));
        QCOMPARE(pile.depiler().valeur, QStringLiteral("200"));
    }

    void viderEfface()
    {
        PileAnnulation pile;
        pile.empiler(QStringLiteral("200"), QStringLiteral("ComboMAG(24)"));
        pile.vider();
        QVERIFY(pile.vide());
    }

    // ComboMAG(60) is accepted and ComboMAG(61) is not, so 60 is the highest welding index that
    // parses. Combo(11), a non-numeric index and an empty name all give a default ChampAnnulation.
    void noms_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<ChampAnnulation>("champ");
        // clang-format off
        QTest::addRow("header") << "Combo(3)" << ChampAnnulation{ChampAnnulation::Combo, 3};
        QTest::addRow("welding") << "ComboMAG(24)" << ChampAnnulation{ChampAnnulation::ComboMAG, 24};
        QTest::addRow("last welding") << "ComboMAG(60)"
                                      << ChampAnnulation{ChampAnnulation::ComboMAG, 60};
        QTest::addRow("resistance") << "TB_Resistivite"
                                    << ChampAnnulation{ChampAnnulation::Resistivite};
        QTest::addRow("inductance") << "TB_Inductance"
                                    << ChampAnnulation{ChampAnnulation::Inductance};
        QTest::addRow("header out of range") << "Combo(11)" << ChampAnnulation{};
        QTest::addRow("welding out of range") << "ComboMAG(61)" << ChampAnnulation{};
        QTest::addRow("not a number") << "Combo(x)" << ChampAnnulation{};
        QTest::addRow("empty") << "" << ChampAnnulation{};
        // clang-format on
    }
    void noms()
    {
        QFETCH(QString, nom);
        QFETCH(ChampAnnulation, champ);
        QCOMPARE(champAnnulation(nom), champ);
        // Only names that parsed are turned back into text, because an Aucun result has no name to
        // round-trip.
        if (champ.genre != ChampAnnulation::Aucun)
            QCOMPARE(nomChampAnnulation(champ.genre, champ.index), nom);
    }

    void champsLiesDansLOrdreDesMemos()
    {
        // champsLies gives the fields that follow a field, in order. A field with none, such as
        // Intensite, gives an empty list.
        QCOMPARE(champsLies(ChampMAG::MarqueGenerateur), QList<int>({ChampMAG::TypeGenerateur}));
        // clang-format off
        QCOMPARE(champsLies(ChampMAG::Position), QList<int>({ChampMAG::Pente, ChampMAG::TypeJoint, ChampMAG::AngleAvance, ChampMAG::AngleSoudage}));
        QCOMPARE(champsLies(ChampMAG::TypeJoint), QList<int>({ChampMAG::Pente, ChampMAG::AngleAvance, ChampMAG::AngleSoudage}));
        // clang-format on
        QVERIFY(champsLies(ChampMAG::Intensite).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPileAnnulation)
#include "TestPileAnnulation.moc"
