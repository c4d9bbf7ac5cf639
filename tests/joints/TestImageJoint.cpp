/*
 * Checks, through table-driven Qt tests, the two rules that pick a joint sketch. choixImageJoint
 * takes a position key from clePosition, a joint-type index and an orientation, and returns the
 * sheet window's file together with the orientation the sheet keeps. fichierImagePageJoint takes
 * the same inputs and returns the printed sheet's file, or nothing. Each _data slot builds rows
 * that QtTest feeds one at a time to the slot of the same name, which fetches the columns by the
 * names they were added under. The tests share no state.
 */
#include "joints/ImageJoint.h"
#include "joints/ImagePageJoint.h"
#include "joints/TypesJoint.h"

#include <QTest>

using namespace Joint;

class TestImageJoint : public QObject
{
    Q_OBJECT

private slots:
    // The sketch of the sheet window and the orientation the sheet keeps.
    void choix_data()
    {
        // Columns: the full position text as the field shows it, the selected row of the
        // joint-type list, the orientation asked for, the expected file and the orientation the
        // sheet keeps after the choice.
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("retenue");
        // clang-format off
        QTest::addRow("empty position") << "" << 3 << "+10°" << "Images\\AS_PB00P00.jpg" << "";
        QTest::addRow("unknown key") << "pa Position à Plat" << 0 << "0°" << "Images\\AS_PB00P00.jpg" << "";
        QTest::addRow("PA butt +05") << "PA Position à Plat" << 0 << "+05°" << "Images\\AS_PA00P05.jpg" << "+05°";
        QTest::addRow("PA butt -10") << "PA Position à Plat" << 0 << "-10°" << "Images\\AS_PA00M10.jpg" << "-10°";
        // An orientation the row does not accept, such as +15° or an empty string on row 0, is
        // replaced by 0° and the P00 file.
        QTest::addRow("PA butt not permitted") << "PA Position à Plat" << 0 << "+15°" << "Images\\AS_PA00P00.jpg" << "0°";
        QTest::addRow("PA butt empty") << "PA Position à Plat" << 0 << "" << "Images\\AS_PA00P00.jpg" << "0°";
        QTest::addRow("PA corner +80") << "PA Position à Plat" << 4 << "+80°" << "Images\\AS_PA03P80.jpg" << "+80°";
        QTest::addRow("PA corner group 06") << "PA Position à Plat" << 8 << "+20°" << "Images\\AS_PA06P20.jpg" << "+20°";
        // Row 1 at +80° is not reset to zero. Both the file and the kept value become +45°.
        QTest::addRow("PA lap +80 not permitted") << "PA Position à Plat" << 1 << "+80°" << "Images\\AS_PA01P45.jpg" << "+45°";
        QTest::addRow("PA own group") << "PA Position à Plat" << 13 << "+60°" << "Images\\AS_PA13P60.jpg" << "+60°";
        // Some rows force 0° whatever is asked, as with -10° on row 11 here and the PB tubes, PF,
        // PG and H- rows below.
        QTest::addRow("PA tubes") << "PA Position à Plat" << 11 << "-10°" << "Images\\AS_PA11P00.jpg" << "0°";
        QTest::addRow("PB corner -30") << "PB Position à Plat Angle Interieur " << 2 << "-30°" << "Images\\AS_PB00M30.jpg" << "-30°";
        QTest::addRow("PB group 03 +15") << "PB Position à Plat Angle Interieur " << 5 << "+15°" << "Images\\AS_PB03P15.jpg" << "+15°";
        QTest::addRow("PB perpendicular -10") << "PB Position à Plat Angle Interieur " << 10 << "-10°" << "Images\\AS_PB10P00.jpg" << "0°";
        QTest::addRow("PB tubes -20") << "PB Position à Plat Angle Interieur " << 9 << "-20°" << "Images\\AS_PB09P00.jpg" << "0°";
        QTest::addRow("PC lap +75") << "PC Position Corniche " << 1 << "+75°" << "Images\\AS_PC01P75.jpg" << "+75°";
        QTest::addRow("PC own -20") << "PC Position Corniche " << 12 << "-20°" << "Images\\AS_PC12M20.jpg" << "-20°";
        QTest::addRow("PD tubes -25") << "PD Position Plafond Angle Interieur" << 8 << "-25°" << "Images\\AS_PD08M25.jpg" << "-25°";
        QTest::addRow("PE +25") << "PE Position Plafond bout à bout" << 5 << "+25°" << "Images\\AS_PE05P25.jpg" << "+25°";
        // The file group need not equal the index: PF row 4 uses group 03, and row 10 uses group
        // 00.
        QTest::addRow("PF corner +20") << "PF Position Montante" << 4 << "+20°" << "Images\\AS_PF03P00.jpg" << "0°";
        QTest::addRow("PF slot shares 00") << "PF Position Montante" << 10 << "0°" << "Images\\AS_PF00P00.jpg" << "0°";
        QTest::addRow("PG own group") << "PG Position Descendante" << 11 << "-45°" << "Images\\AS_PG11P00.jpg" << "0°";
        QTest::addRow("H- any orientation") << "H-L045 Position Montante" << 0 << "+20°" << "Images\\AS_HL00P00.jpg" << "0°";
        QTest::addRow("J-") << "J-L045 Position Descendante" << 0 << "" << "Images\\AS_JL00P00.jpg" << "0°";
        // A single-digit angle such as -5° is not a recognised orientation and falls back to 0°.
        QTest::addRow("one digit") << "PA Position à Plat" << 0 << "-5°" << "Images\\AS_PA00P00.jpg" << "0°";
        // clang-format on
    }
    void choix()
    {
        QFETCH(QString, position);
        QFETCH(int, index);
        QFETCH(QString, orientation);
        QFETCH(QString, fichier);
        QFETCH(QString, retenue);
        // The optional must hold a value on every row, even for unknown positions, because each
        // row expects a file.
        const auto image = choixImageJoint(clePosition(position), index, orientation);
        QVERIFY(image);
        QCOMPARE(image->fichier, fichier);
        QCOMPARE(image->orientation, retenue);
    }

    // Without a group the sketch and the remembered orientation are left as they were.
    void sansGroupe_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<int>("index");
        QTest::addRow("PA none selected") << "PA" << -1;
        QTest::addRow("PD none selected") << "PD" << -1;
        QTest::addRow("PE beyond its list") << "PE" << 6;
        QTest::addRow("H- second entry") << "H-" << 1;
    }
    void sansGroupe()
    {
        QFETCH(QString, cle);
        QFETCH(int, index);
        // An index of -1 (no selection), one past the end of the position's list, or any row but
        // the first for H- yields std::nullopt rather than a default sketch.
        QCOMPARE(choixImageJoint(cle, index, QStringLiteral("0°")), std::nullopt);
    }

    // Every joint type of every list has a sketch.
    void chaqueTypeAUnGroupe()
    {
        // Each row of each key's joint-type list, asked with an empty orientation, must give a
        // sketch. The failure message names the key and the row.
        for (const QString &cle : Cles) {
            for (int i = 0; i < typesJoint(cle)->size(); ++i)
                QVERIFY2(choixImageJoint(cle, i, QString()), qPrintable(cle + QString::number(i)));
        }
    }

    // The printed sheet's sketch: any orientation the position accepts, whatever the group.
    void page_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("fichier"); // empty: the picture is missing
        // clang-format off
        QTest::addRow("PA group 03") << "PA" << 5 << "+45°" << "images\\imagesPDF\\PA\\AS_PA03P45.jpg";
        QTest::addRow("PA group 06") << "PA" << 8 << "+70°" << "images\\imagesPDF\\PA\\AS_PA06P70.jpg";
        QTest::addRow("PA butt at a gutter angle") << "PA" << 0 << "+45°" << "images\\imagesPDF\\PA\\AS_PA00P45.jpg";
        QTest::addRow("PA +75") << "PA" << 3 << "+75°" << "";
        QTest::addRow("PA +15") << "PA" << 0 << "+15°" << "";
        QTest::addRow("PA none selected") << "PA" << -1 << "0°" << "";
        QTest::addRow("PB shares 00") << "PB" << 2 << "0°" << "images\\imagesPDF\\PB\\AS_PB00P00.jpg";
        QTest::addRow("PB -15") << "PB" << 4 << "-15°" << "images\\imagesPDF\\PB\\AS_PB03M15.jpg";
        QTest::addRow("PB +20") << "PB" << 14 << "+20°" << "images\\imagesPDF\\PB\\AS_PB14P20.jpg";
        // Some groups have no printed sketch even at 0°: PB 16, PD 10 and PF 12 give nothing.
        QTest::addRow("PB group 16") << "PB" << 16 << "0°" << "";
        QTest::addRow("PC +75") << "PC" << 13 << "+75°" << "images\\imagesPDF\\PC\\AS_PC13P75.jpg";
        QTest::addRow("PD -10") << "PD" << 4 << "-10°" << "images\\imagesPDF\\PD\\AS_PD03M10.jpg";
        QTest::addRow("PD group 10") << "PD" << 10 << "0°" << "";
        QTest::addRow("PE +25") << "PE" << 5 << "+25°" << "images\\imagesPDF\\PE\\AS_PE05P25.jpg";
        QTest::addRow("PE +30") << "PE" << 5 << "+30°" << "";
        QTest::addRow("PF slot") << "PF" << 10 << "+45°" << "images\\imagesPDF\\PF\\AS_PF00P00.jpg";
        QTest::addRow("PF corner") << "PF" << 5 << "" << "images\\imagesPDF\\PF\\AS_PF03P00.jpg";
        QTest::addRow("PF 12") << "PF" << 12 << "0°" << "";
        QTest::addRow("PG tubes") << "PG" << 7 << "0°" << "images\\imagesPDF\\PG\\AS_PG06P00.jpg";
        QTest::addRow("H-") << "H-" << 0 << "+20°" << "images\\imagesPDF\\HL\\AS_HL00P00.jpg";
        QTest::addRow("J-") << "J-" << 0 << "0°" << "images\\imagesPDF\\JL\\AS_JL00P00.jpg";
        QTest::addRow("J- none selected") << "J-" << -1 << "0°" << "";
        // Malformed orientations (one digit, no sign, empty) and an empty position all yield no
        // file.
        QTest::addRow("one digit") << "PB" << 0 << "-5°" << "";
        QTest::addRow("no sign") << "PB" << 0 << "05°" << "";
        QTest::addRow("empty orientation") << "PB" << 0 << "" << "";
        QTest::addRow("empty position") << "" << 0 << "0°" << "";
        // clang-format on
    }
    void page()
    {
        QFETCH(QString, position);
        QFETCH(int, index);
        QFETCH(QString, orientation);
        QFETCH(QString, fichier);
        // value_or(QString()) turns std::nullopt into an empty string, so rows that expect no
        // picture compare against an empty fichier.
        QCOMPARE(fichierImagePageJoint(clePosition(position), index, orientation).value_or(QString()), fichier);
    }
};

// No application object is created, since these tests only call functions that return strings and
// optionals.
QTEST_APPLESS_MAIN(TestImageJoint)
#include "TestImageJoint.moc"
