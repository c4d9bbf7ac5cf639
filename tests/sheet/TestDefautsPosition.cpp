#include "sheet/DefautsPosition.h"
#include "sheet/SensSoudage.h"

#include <QTest>

using DefautsPosition::Action;

namespace {

// The fields a position choice writes, with the rules that choosing them runs, as the main window
// chains them: a direction ticked runs the direction rule; the joint type of a 45° position runs
// the joint-type rule, whose travel-angle step ticks the direction matching the angle.
struct Feuille
{
    int position = -1;
    QString angleAvance = QStringLiteral("60");
    QString angleSoudage = QStringLiteral("60");
    QString pente = QStringLiteral("Montante 90°");
    int indexPente = 0;
    int sens = -1;
    int typeJoint = -1;

    void cocher(int s)
    {
        sens = s;
        if (const auto angle = SensSoudage::regle(s, angleAvance, position).angleAvance)
            angleAvance = *angle;
    }

    // Ticks the direction that matches the travel angle, as the travel-angle picture does.
    void sensDeLAngle()
    {
        const int v = angleAvance.toInt();
        cocher(v == 90 ? SensSoudage::Neutre : v > 90 ? SensSoudage::Tire : SensSoudage::Pousse);
    }

    void defautsPA()
    {
        if (const auto d = DefautsPosition::defautTypeJointPA(typeJoint)) {
            angleAvance = d->angleAvance;
            angleSoudage = d->angleSoudage;
            indexPente = d->indexPente;
            pente = QStringLiteral("par index");
        }
        cocher(SensSoudage::Pousse);
    }

    void choisirPosition(const QString &cle, int index)
    {
        position = index;
        typeJoint = -1;
        for (const DefautsPosition::Etape &e : DefautsPosition::etapes(cle)) {
            switch (e.action) {
            case Action::CheminImage:
                break;
            case Action::AngleAvance:
                angleAvance = e.texte;
                break;
            case Action::AngleSoudage:
                angleSoudage = e.texte;
                break;
            case Action::IndexPente:
                indexPente = e.valeur;
                pente = QStringLiteral("par index");
                break;
            case Action::ViderPente:
                pente.clear();
                indexPente = -1;
                break;
            case Action::Sens:
                cocher(e.valeur);
                break;
            case Action::AucunSens:
                sens = -1;
                break;
            case Action::IndexTypeJoint:
                typeJoint = e.valeur;
                sensDeLAngle();
                break;
            case Action::AngleDefautPA:
                defautsPA();
                break;
            }
        }
    }
};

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
        QTest::addRow("PA empties") << "PA Position à Plat" << 0 << "" << "" << -1 << int(Pousse);
        QTest::addRow("PB keeps its push angle")
            << "PB Position à Plat Angle Interieur " << 1 << "75" << "45" << 16 << int(Pousse);
        QTest::addRow("PC neutral") << "PC Position Corniche " << 2 << "90" << "110" << 16
                                    << int(Neutre);
        QTest::addRow("PD") << "PD Position Plafond Angle Interieur" << 3 << "80" << "60" << 16
                            << int(Pousse);
        QTest::addRow("PE pulls to 110") << "PE Position Plafond bout à bout" << 4 << "110"
                                         << "90" << 16 << int(Tire);
        QTest::addRow("PF rises") << "PF Position Montante" << 5 << "75" << "90" << 0
                                  << int(Pousse);
        QTest::addRow("PG keeps 105") << "PG Position Descendante" << 6 << "105" << "90" << 34
                                      << int(Tire);
        QTest::addRow("H-L045 ends pushed, no angle")
            << "H-L045 Position Montante" << 7 << "" << "90" << 9 << int(Pousse);
        QTest::addRow("J-L045 keeps 110") << "J-L045 Position Descendante" << 8 << "110" << "90"
                                          << 25 << int(Tire);
    }
    void etatsFinaux()
    {
        QFETCH(QString, position);
        QFETCH(int, index);
        QFETCH(QString, avance);
        QFETCH(QString, soudage);
        QFETCH(int, pente);
        QFETCH(int, sens);
        Feuille f;
        f.choisirPosition(DefautsPosition::cle(position), index);
        QCOMPARE(f.angleAvance, avance);
        QCOMPARE(f.angleSoudage, soudage);
        QCOMPARE(f.indexPente, pente);
        QCOMPARE(f.sens, sens);
    }

    void positionInconnueNeChangeRien()
    {
        QVERIFY(DefautsPosition::etapes(QStringLiteral("PZ")).isEmpty());
        QVERIFY(DefautsPosition::etapes(QString()).isEmpty());
    }

    void imagesDesPositions()
    {
        const auto image = [](const char *cle) {
            return DefautsPosition::etapes(QString::fromLatin1(cle)).first().texte;
        };
        QCOMPARE(image("PA"), QStringLiteral("Images\\Angle PA.jpg"));
        QCOMPARE(image("H-"), QStringLiteral("Images\\Angle HL.jpg"));
        QCOMPARE(image("J-"), QStringLiteral("Images\\Angle JL.jpg"));
    }

    // Choosing a PA joint type once PA has emptied the angles.
    void typeJointPA_data()
    {
        QTest::addColumn<int>("typeJoint");
        QTest::addColumn<QString>("avance");
        QTest::addColumn<QString>("soudage");
        QTest::addColumn<int>("pente");
        QTest::addRow("1") << 1 << "75" << "45" << 18;
        QTest::addRow("11") << 11 << "70" << "90" << 16;
        QTest::addRow("15 pushed back to 70") << 15 << "70" << "90" << 18;
        QTest::addRow("16 pushed back to 70") << 16 << "70" << "90" << 16;
        QTest::addRow("none writes nothing") << -1 << "" << "" << -1;
        QTest::addRow("beyond the list") << 17 << "" << "" << -1;
    }
    void typeJointPA()
    {
        QFETCH(int, typeJoint);
        QFETCH(QString, avance);
        QFETCH(QString, soudage);
        QFETCH(int, pente);
        Feuille f;
        f.choisirPosition(QStringLiteral("PA"), 0);
        f.typeJoint = typeJoint;
        f.defautsPA();
        QCOMPARE(f.angleAvance, avance);
        QCOMPARE(f.angleSoudage, soudage);
        QCOMPARE(f.indexPente, pente);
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
        QTest::addRow("pulled, empty angle fills") << int(Tire) << "" << 1 << "105" << 105;
        QTest::addRow("pulled, 91 kept") << int(Tire) << "91" << 1 << "-" << 0;
        QTest::addRow("pulled, 90 replaced") << int(Tire) << "90" << 2 << "95" << 95;
        QTest::addRow("pushed, empty kept") << int(Pousse) << "" << 1 << "-" << 0;
        QTest::addRow("pushed, 90 replaced") << int(Pousse) << "90" << 6 << "85" << 85;
        QTest::addRow("neutral") << int(Neutre) << "70" << 0 << "90" << 90;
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
        QCOMPARE(r.angleAvance.value_or(QStringLiteral("-")), nouvelAngle);
        QCOMPARE(r.numeroImage, image);
    }

    void questionPhoto()
    {
        QCOMPARE(DefautsPosition::questionPhoto(QStringLiteral("Fr"))->titre,
                 QStringLiteral("Image existante"));
        QCOMPARE(DefautsPosition::questionPhoto(QStringLiteral("En"))->texte,
                 QStringLiteral("Would you replace the image assembly ?"));
        QVERIFY(!DefautsPosition::questionPhoto(QStringLiteral("De")));
    }
};

QTEST_GUILESS_MAIN(TestDefautsPosition)
#include "TestDefautsPosition.moc"
