/*
 * Checks DefautsPosition, which sets the angles, slope, direction, image and sometimes the joint
 * type of a sheet when a welding position is chosen. It also checks SensSoudage::regle, which
 * adjusts the push angle for a direction. Every case starts from a CibleMemoire sheet with both
 * angles at 60 and a slope typed, so a field the position leaves alone still shows its start
 * value. appliquer is then run, and the resulting fields, image and direction are compared. Some
 * cases then choose a joint type, which writes its own values.
 */
#include "CibleMemoire.h"

#include <QTest>

namespace {

// A sheet with angles and a slope typed, in which a position is chosen.
CibleMemoire feuilleRemplie(const QString &position, int index)
{
    // Both angles start at 60, a value none of the expected results contain, so an angle left
    // untouched would show up.
    CibleMemoire f;
    f.ecrireTexte(ChampMAG::AngleAvance, QStringLiteral("60"));
    f.ecrireTexte(ChampMAG::AngleSoudage, QStringLiteral("60"));
    // The slope is set directly with list index 0, so a slope left untouched reads back as index 0
    // through indexListe.
    f.champs[ChampMAG::Pente] = {QStringLiteral("Montante 90°"), 0};
    // The position text and its list index are both given; the rows pass matching pairs.
    f.choisirPosition(position, index);
    return f;
}

} // namespace

class TestDefautsPosition : public QObject
{
    Q_OBJECT

private slots:
    void etatsFinaux_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("avance");
        QTest::addColumn<QString>("soudage");
        QTest::addColumn<int>("pente");
        QTest::addColumn<int>("sens");
        using namespace SensSoudage;
        // clang-format off
        QTest::addRow("PA empties") << "PA Position à Plat" << 0 << "" << "" << -1 << int(Pousse);
        QTest::addRow("PB keeps its push angle")
            << "PB Position à Plat Angle Interieur " << 1 << "75" << "45" << 16 << int(Pousse);
        QTest::addRow("PC neutral") << "PC Position Corniche " << 2 << "90" << "110" << 16
                                    << int(Neutre);
        QTest::addRow("PD") << "PD Position Plafond Angle Interieur" << 3 << "80" << "60" << 16
                            << int(Pousse);
        // PE and PG end pulled, PC ends neutral, and the other positions end pushed.
        QTest::addRow("PE pulls to 110") << "PE Position Plafond bout à bout" << 4 << "110"
                                         << "90" << 16 << int(Tire);
        QTest::addRow("PF rises") << "PF Position Montante" << 5 << "75" << "90" << 0
                                  << int(Pousse);
        QTest::addRow("PG keeps 105") << "PG Position Descendante" << 6 << "105" << "90" << 34
                                      << int(Tire);
        // The 45° position H-L045 clears only the push angle and moves the slope to index 9.
        QTest::addRow("H-L045 ends pushed, no angle")
            << "H-L045 Position Montante" << 7 << "" << "90" << 9 << int(Pousse);
        QTest::addRow("J-L045 keeps 110") << "J-L045 Position Descendante" << 8 << "110" << "90"
                                          << 25 << int(Tire);
        // clang-format on
    }
    void etatsFinaux()
    {
        QFETCH(QString, position);
        QFETCH(int, index);
        QFETCH(QString, avance);
        QFETCH(QString, soudage);
        QFETCH(int, pente);
        QFETCH(int, sens);
        CibleMemoire f = feuilleRemplie(position, index);
        DefautsPosition::appliquer(f, false);
        QCOMPARE(f.texte(ChampMAG::AngleAvance), avance);
        QCOMPARE(f.texte(ChampMAG::AngleSoudage), soudage);
        QCOMPARE(f.indexListe(ChampMAG::Pente), pente);
        QCOMPARE(f.sens, sens);
    }

    void positionInconnueNeChangeRien()
    {
        // An unknown or null position has no steps.
        QVERIFY(DefautsPosition::etapes(QStringLiteral("PZ")).isEmpty());
        QVERIFY(DefautsPosition::etapes(QString()).isEmpty());
    }

    void imagesDesPositions_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("image");
        // clang-format off
        QTest::addRow("PA") << "PA Position à Plat" << "Images\\Angle PA.jpg";
        // The 45° positions use the HL and JL images; an unknown position leaves the image empty.
        QTest::addRow("H-") << "H-L045 Position Montante" << "Images\\Angle HL.jpg";
        QTest::addRow("J-") << "J-L045 Position Descendante" << "Images\\Angle JL.jpg";
        QTest::addRow("unknown") << "PZ" << "";
        // clang-format on
    }
    void imagesDesPositions()
    {
        QFETCH(QString, position);
        QFETCH(QString, image);
        // Index 0 is passed for every row, even where the position's own index differs.
        CibleMemoire f = feuilleRemplie(position, 0);
        DefautsPosition::appliquer(f, false);
        QCOMPARE(f.image, image);
    }

    // The 45° positions choose their one joint type, which survives the rebuilt joint list.
    void typeJointChoisi_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("choisi");
        QTest::addRow("H-") << "H-L045 Position Montante" << 7 << true;
        QTest::addRow("J-") << "J-L045 Position Descendante" << 8 << true;
        QTest::addRow("PB") << "PB Position à Plat Angle Interieur" << 1 << false;
    }
    void typeJointChoisi()
    {
        QFETCH(QString, position);
        QFETCH(int, index);
        QFETCH(bool, choisi);
        CibleMemoire f = feuilleRemplie(position, index);
        // appliquer returns the joint type it chose, if it chose one.
        const auto typeJoint = DefautsPosition::appliquer(f, false);
        QCOMPARE(typeJoint.has_value(), choisi);
        if (choisi)
            QCOMPARE(*typeJoint, f.texte(ChampMAG::TypeJoint));
    }

    // Choosing a PA joint type once PA has emptied the angles.
    void typeJointPA_data()
    {
        QTest::addColumn<int>("typeJoint");
        QTest::addColumn<QString>("avance");
        QTest::addColumn<QString>("soudage");
        QTest::addColumn<int>("pente");
        // clang-format off
        QTest::addRow("1") << 1 << "75" << "45" << 18;
        QTest::addRow("11") << 11 << "70" << "90" << 16;
        // Types 15 and 16 also end with a push angle of 70, with slopes 18 and 16.
        QTest::addRow("15 pushed back to 70") << 15 << "70" << "90" << 18;
        QTest::addRow("16 pushed back to 70") << 16 << "70" << "90" << 16;
        // No choice (-1) and index 17, past the list, leave the fields as PA emptied them.
        QTest::addRow("none writes nothing") << -1 << "" << "" << -1;
        QTest::addRow("beyond the list") << 17 << "" << "" << -1;
        // clang-format on
    }
    void typeJointPA()
    {
        QFETCH(int, typeJoint);
        QFETCH(QString, avance);
        QFETCH(QString, soudage);
        QFETCH(int, pente);
        CibleMemoire f = feuilleRemplie(QStringLiteral("PA Position à Plat"), 0);
        DefautsPosition::appliquer(f, false);
        f.choisirIndex(ChampMAG::TypeJoint, typeJoint);
        QCOMPARE(f.texte(ChampMAG::AngleAvance), avance);
        QCOMPARE(f.texte(ChampMAG::AngleSoudage), soudage);
        QCOMPARE(f.indexListe(ChampMAG::Pente), pente);
        // The direction stays pushed whichever joint type is chosen.
        QCOMPARE(f.sens, int(SensSoudage::Pousse));
    }

    void regleSens_data()
    {
        QTest::addColumn<int>("sens");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("nouvelAngle"); // "-": unchanged
        QTest::addColumn<int>("image");
        using namespace SensSoudage;
        // Pulled with an empty angle, 105 is written and image 105 is chosen.
        QTest::addRow("pulled, empty angle fills") << int(Tire) << "" << 1 << "105" << 105;
        // A pulled angle of 91 is left with image 0, while 90 is replaced, becoming 95 at position
        // 2.
        QTest::addRow("pulled, 91 kept") << int(Tire) << "91" << 1 << "-" << 0;
        QTest::addRow("pulled, 90 replaced") << int(Tire) << "90" << 2 << "95" << 95;
        QTest::addRow("pushed, empty kept") << int(Pousse) << "" << 1 << "-" << 0;
        // Pushed, an empty angle is kept, but 90 becomes 85 at position 6.
        QTest::addRow("pushed, 90 replaced") << int(Pousse) << "90" << 6 << "85" << 85;
        QTest::addRow("neutral") << int(Neutre) << "70" << 0 << "90" << 90;
        // Position 7, a 45° one, and no position (-1) both empty the angle whatever the direction.
        QTest::addRow("45 degree position empties") << int(Tire) << "70" << 7 << "" << 0;
        QTest::addRow("no position empties") << int(Pousse) << "100" << -1 << "" << 0;
    }
    void regleSens()
    {
        QFETCH(int, sens);
        QFETCH(QString, angle);
        QFETCH(int, position);
        QFETCH(QString, nouvelAngle);
        QFETCH(int, image);
        const SensSoudage::Resultat r = SensSoudage::regle(sens, angle, position);
        // An absent angleAvance means the angle is left as it was; it is shown as - for the
        // comparison.
        QCOMPARE(r.angleAvance.value_or(QStringLiteral("-")), nouvelAngle);
        QCOMPARE(r.numeroImage, image);
    }

    void questionPhoto()
    {
        QCOMPARE(DefautsPosition::questionPhoto(Langue::Fr)->titre, QStringLiteral("Image existante"));
        QCOMPARE(DefautsPosition::questionPhoto(Langue::En)->texte,
                 QStringLiteral("Would you replace the image assembly ?"));
        // Another language has no photo question.
        QVERIFY(!DefautsPosition::questionPhoto(Langue::Autre));
    }
};

QTEST_GUILESS_MAIN(TestDefautsPosition)
#include "TestDefautsPosition.moc"
