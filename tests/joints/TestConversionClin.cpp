/*
 * Checks conversionClin, which takes an old lap-joint sheet's position key, joint type,
 * orientation and work angle and may return a new position, joint type and, when they change,
 * orientation and work angle. conversion_data lists each case as strings, and conversion fetches
 * one row, calls conversionClin and compares the fields. An empty expected position means no
 * conversion, and an empty orientation or angle means the field is left unset. Each result must
 * also name a joint type that its new position's list holds.
 */
#include "joints/ConversionClin.h"
#include "joints/TypesJoint.h"

#include <QTest>

using namespace Joint;

class TestConversionClin : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("position"); // empty: nothing is converted
        QTest::addColumn<QString>("nouveauType");
        QTest::addColumn<QString>("nouvelleOrientation"); // empty: kept
        QTest::addColumn<QString>("nouvelAngle");         // empty: kept
        const QString pb = QStringLiteral("PB Position à Plat Angle Interieur");
        const QString pa = QStringLiteral("PA Position à Plat");
        const QString corniche = QStringLiteral("Tôles corniche à clin");
        // clang-format off
        QTest::addRow("PA lap") << "PA" << "Tôles à clin" << "0°" << "45" << pb << "Tôles à clin en bord horizontal" << "" << "";
        // A PA lap sheet converts whatever its orientation, and even with no angle, and no angle
        // is carried over.
        QTest::addRow("PA lap any orientation") << "PA" << "Tôles à clin" << "+60°" << "" << pb << "Tôles à clin en bord horizontal" << "" << "";
        // clang-format on
        for (const char *o : {"-25°", "-05°", "0°", "+15°"})
            // clang-format off
            QTest::addRow("PC %s", o) << "PC" << corniche << QString::fromUtf8(o) << "45" << pb << "Tôles à clin en bord vertical" << "" << "";
        // clang-format on
        for (const char *o : {"+20°", "+45°", "+70°"})
            // clang-format off
            QTest::addRow("PC %s", o) << "PC" << corniche << QString::fromUtf8(o) << "45" << pa << "Tôles à clin gouttière" << "" << "";
        // -30° lies outside the -25° to +15° rows, yet still goes to the vertical edge, with its
        // orientation rewritten to +15°.
        QTest::addRow("PC -30") << "PC" << corniche << "-30°" << "45" << pb << "Tôles à clin en bord vertical" << "+15°" << "";
        // At +75° the work angle becomes its distance from 90: 120 gives 30, 60 gives 30, 90 gives
        // 0 and 67.5 gives 22.5.
        QTest::addRow("PC +75 angle 120") << "PC" << corniche << "+75°" << "120" << pb << "Tôles à clin en bord horizontal" << "+15°" << "30";
        QTest::addRow("PC +75 angle 60") << "PC" << corniche << "+75°" << "60" << pb << "Tôles à clin en bord horizontal" << "+15°" << "30";
        QTest::addRow("PC +75 angle 90") << "PC" << corniche << "+75°" << "90" << pb << "Tôles à clin en bord horizontal" << "+15°" << "0";
        QTest::addRow("PC +75 angle 67.5") << "PC" << corniche << "+75°" << "67.5" << pb << "Tôles à clin en bord horizontal" << "+15°" << "22.5";
        // With no angle, or one that is not a number, the sheet is still converted but gets no new
        // angle.
        QTest::addRow("PC +75 no angle") << "PC" << corniche << "+75°" << "" << pb << "Tôles à clin en bord horizontal" << "+15°" << "";
        QTest::addRow("PC +75 angle not a number") << "PC" << corniche << "+75°" << "abc" << pb << "Tôles à clin en bord horizontal" << "+15°" << "";
        // No conversion happens for +80°, an empty orientation, the one-digit "-5°" (unlike
        // "-05°"), a lower-case type, position PE, or a type already in its new form.
        QTest::addRow("PC +80") << "PC" << corniche << "+80°" << "45" << "" << "" << "" << "";
        QTest::addRow("PC empty orientation") << "PC" << corniche << "" << "45" << "" << "" << "" << "";
        QTest::addRow("PC one digit") << "PC" << corniche << "-5°" << "45" << "" << "" << "" << "";
        QTest::addRow("PA lower case") << "PA" << "tôles à clin" << "0°" << "45" << "" << "" << "" << "";
        QTest::addRow("PE lap is current") << "PE" << "Tôles à clin" << "0°" << "45" << "" << "" << "" << "";
        QTest::addRow("PC other type") << "PC" << "Tôles à clin en bord vertical" << "0°" << "45" << "" << "" << "" << "";
        // clang-format on
    }
    void conversion()
    {
        QFETCH(QString, cle);
        QFETCH(QString, type);
        QFETCH(QString, orientation);
        QFETCH(QString, angle);
        QFETCH(QString, position);
        QFETCH(QString, nouveauType);
        QFETCH(QString, nouvelleOrientation);
        QFETCH(QString, nouvelAngle);
        const auto c = conversionClin(cle, type, orientation, angle);
        // Rows with an empty position therefore test that the conversion is refused.
        QCOMPARE(c.has_value(), !position.isEmpty());
        if (!c)
            return;
        QCOMPARE(c->position, position);
        QCOMPARE(c->typeJoint, nouveauType);
        // value_or(QString()) lets an empty expected value stand for an unset optional.
        QCOMPARE(c->orientation.value_or(QString()), nouvelleOrientation);
        QCOMPARE(c->angleSoudage.value_or(QString()), nouvelAngle);
        // The converted sheet opens with a joint type its new position offers.
        QVERIFY(indexTypeJoint(clePosition(c->position), c->typeJoint) >= 0);
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestConversionClin)
#include "TestConversionClin.moc"
