/*
 * Checks the joint-type lists per position and the orientation helpers. clePosition turns a
 * position label into a key, and that key drives typesJoint, indexTypeJoint, codeFichierPosition
 * and remplissageOrientation. Each *_data table feeds the slot of the same name, which fetches the
 * columns by name, so column names and types must match exactly. Orientation text is tested both
 * ways: degrees are formatted and the text is parsed back, and malformed strings must give no
 * value.
 */
#include "joints/Orientation.h"
#include "joints/TypesJoint.h"

#include <QTest>

using namespace Joint;

class TestTypesJoint : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a full position label, the expected size of its list, and the list's first
    // and last entries. The H-L045 and J-L045 labels resolve to lists that hold a single tube
    // entry.
    void listeParPosition_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("dernier");
        // clang-format off
        QTest::addRow("PA") << "PA Position à Plat" << 17 << "Tôles bout à bout" << "Tôle bord relevé/Tube";
        // The trailing space in the PB, PC and PF-style labels is part of the data, and those
        // labels must still resolve to a list.
        QTest::addRow("PB") << "PB Position à Plat Angle Interieur " << 16
                            << "Tôles Angle intérieur en bord horizontal" << "Tôles à clin en bord vertical";
        QTest::addRow("PC") << "PC Position Corniche " << 14 << "Tôles bout à bout" << "Tôle bord relevé/Tube";
        QTest::addRow("PD") << "PD Position Plafond Angle Interieur" << 10
                            << "Tôles Angle intérieur en bord horizontal" << "Tubes Perpendiculaire Angle intérieur";
        QTest::addRow("PE") << "PE Position Plafond bout à bout" << 6 << "Tôles bout à bout" << "Tôle bord relevé/Tube";
        QTest::addRow("PF") << "PF Position Montante" << 12 << "Tôles bout à bout" << "Soudure bouchon verticale";
        QTest::addRow("PG") << "PG Position Descendante" << 12 << "Tôles bout à bout" << "Soudure bouchon verticale";
        QTest::addRow("H-") << "H-L045 Position Montante" << 1 << "Tubes bout à bout" << "Tubes bout à bout";
        QTest::addRow("J-") << "J-L045 Position Descendante" << 1 << "Tubes bout à bout" << "Tubes bout à bout";
        // clang-format on
    }
    void listeParPosition()
    {
        QFETCH(QString, position);
        QFETCH(int, nombre);
        QFETCH(QString, premier);
        QFETCH(QString, dernier);
        // typesJoint returns a pointer that is null for a key with no list. QVERIFY ends the slot
        // before the dereferences below could touch null.
        const QStringList *liste = typesJoint(clePosition(position));
        QVERIFY(liste);
        QCOMPARE(liste->size(), nombre);
        QCOMPARE(liste->first(), premier);
        QCOMPARE(liste->last(), dernier);
    }

    void positionSansListe_data()
    {
        QTest::addColumn<QString>("position");
        // Lookup is case-sensitive: the lower-case "pa" label fails like the empty string and an
        // unknown code.
        QTest::addRow("empty") << "";
        QTest::addRow("lower case") << "pa Position à Plat";
        QTest::addRow("other") << "XX";
    }
    void positionSansListe()
    {
        QFETCH(QString, position);
        // An unknown key must fail the same way in all three lookups: a null list, index -1 and an
        // empty file code.
        QCOMPARE(typesJoint(clePosition(position)), nullptr);
        QCOMPARE(indexTypeJoint(clePosition(position), QStringLiteral("Tôles bout à bout")), -1);
        QCOMPARE(codeFichierPosition(clePosition(position)), QString());
    }

    void partageDesListes()
    {
        // QCOMPARE on the dereferenced lists compares their contents, not their addresses.
        QCOMPARE(*typesJoint(QStringLiteral("PF")), *typesJoint(QStringLiteral("PG")));
        QCOMPARE(*typesJoint(QStringLiteral("H-")), *typesJoint(QStringLiteral("J-")));
        // PD repeats the first eight joint types of PB.
        QCOMPARE(typesJoint(QStringLiteral("PD"))->mid(0, 8), typesJoint(QStringLiteral("PB"))->mid(0, 8));
    }

    void index_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("index");
        // clang-format off
        QTest::addRow("butt plates in PA") << "PA" << "Tôles bout à bout" << 0;
        QTest::addRow("butt plates in PF") << "PF" << "Tôles bout à bout" << 0;
        QTest::addRow("tubes in PA") << "PA" << "Tubes bout à bout" << 11;
        QTest::addRow("tubes in PG") << "PG" << "Tubes bout à bout" << 8;
        QTest::addRow("tubes in H-") << "H-" << "Tubes bout à bout" << 0;
        // A text present in some lists is absent from others, as in PB and PE here, and absence
        // gives -1.
        QTest::addRow("tubes in PB") << "PB" << "Tubes bout à bout" << -1;
        QTest::addRow("tubes in PE") << "PE" << "Tubes bout à bout" << -1;
        QTest::addRow("lap in PE") << "PE" << "Tôles à clin" << 1;
        QTest::addRow("old lap in PA") << "PA" << "Tôles à clin" << -1;
        QTest::addRow("slot in PC") << "PC" << "Joint en entaille (trou oblong)" << 11;
        QTest::addRow("plug in PC") << "PC" << "Soudure bouchon verticale" << 12;
        // Matching is exact: one trailing blank or a different letter case is enough to give -1.
        QTest::addRow("trailing blank") << "PA" << "Tôles bout à bout " << -1;
        QTest::addRow("other case") << "PA" << "tôles bout à bout" << -1;
        // As the row name says, this shortened wording belongs only to PA's list, so PB gives -1.
        QTest::addRow("short form is PA only") << "PB" << "Tôles Angle int en bord horizontal gouttière" << -1;
        // clang-format on
    }
    void index()
    {
        QFETCH(QString, cle);
        QFETCH(QString, texte);
        QFETCH(int, index);
        QCOMPARE(indexTypeJoint(cle, texte), index);
    }

    void codesFichier()
    {
        QCOMPARE(codeFichierPosition(QStringLiteral("PA")), QStringLiteral("PA"));
        // The file code differs from the key only for H- and J-, whose dash becomes L. PA comes
        // back unchanged.
        QCOMPARE(codeFichierPosition(QStringLiteral("H-")), QStringLiteral("HL"));
        QCOMPARE(codeFichierPosition(QStringLiteral("J-")), QStringLiteral("JL"));
    }

    // The rows show the format: zero is a bare "0°", and any other value has an explicit sign and
    // two digits, so 5 gives "+05°" and -45 gives "-45°".
    void texteOrientation_data()
    {
        QTest::addColumn<int>("degres");
        QTest::addColumn<QString>("texte");
        QTest::addRow("zero") << 0 << "0°";
        QTest::addRow("five") << 5 << "+05°";
        QTest::addRow("minus five") << -5 << "-05°";
        QTest::addRow("eighty") << 80 << "+80°";
        QTest::addRow("minus forty-five") << -45 << "-45°";
    }
    void texteOrientation()
    {
        QFETCH(int, degres);
        QFETCH(QString, texte);
        QCOMPARE(Joint::texteOrientation(degres), texte);
        // Each text must parse back to exactly the degrees it came from, so formatting and parsing
        // make a round trip.
        QCOMPARE(degresOrientation(texte), std::optional<int>(degres));
    }

    void orientationMalEcrite_data()
    {
        QTest::addColumn<QString>("texte");
        // Each rejected form breaks one rule of that format: a missing sign or degree mark, a
        // single digit, a signed or unsigned zero written out, a stray letter or a space. The raw
        // text is also the row's name.
        for (const char *t : {"", "-5°", "5°", "+5°", "+05", "05°", "+00°", "-00°", "+0°", "0", "+1a°", "+ 5°"})
            QTest::addRow("%s", t) << QString::fromUtf8(t);
    }
    void orientationMalEcrite()
    {
        QFETCH(QString, texte);
        QCOMPARE(degresOrientation(texte), std::nullopt);
    }

    void listeOrientations_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QStringList>("liste"); // empty: not refilled
        // Each row has a key, the selected index in that key's list (-1 for none), whether an
        // image is chosen, and the expected orientations. An empty list stands for "no list" and
        // is checked through has_value.
        QTest::addRow("PA butt") << "PA" << 0 << true << orientations(-10, 10);
        QTest::addRow("PA lap gutter") << "PA" << 1 << true << orientations(20, 70);
        QTest::addRow("PA corner") << "PA" << 5 << true << orientations(20, 70);
        QTest::addRow("PA tube on plate") << "PA" << 9 << true << orientations(30, 60);
        QTest::addRow("PA tubes") << "PA" << 11 << true << orientations(-5, 5);
        QTest::addRow("PA plug") << "PA" << 15 << true << orientations(-10, 10);
        // For PA, PB and PC, an invalid index gives neither image nor list. Both -1 and 17 are
        // invalid, since 17 is one past PA's indices 0 to 16.
        QTest::addRow("PA none selected") << "PA" << -1 << false << QStringList();
        QTest::addRow("PA beyond the list") << "PA" << 17 << false << QStringList();
        QTest::addRow("PB corner") << "PB" << 3 << true << orientations(-30, 15);
        QTest::addRow("PB lap") << "PB" << 15 << true << orientations(-30, 15);
        QTest::addRow("PB tubes") << "PB" << 8 << true << orientations(-15, 15);
        QTest::addRow("PB perpendicular tubes") << "PB" << 10 << true << orientations(-5, 5);
        QTest::addRow("PB flanged tube") << "PB" << 12 << true << orientations(-20, 20);
        QTest::addRow("PB none selected") << "PB" << -1 << false << QStringList();
        QTest::addRow("PC butt") << "PC" << 0 << true << orientations(-10, 10);
        QTest::addRow("PC lap") << "PC" << 1 << true << orientations(-20, 20);
        QTest::addRow("PC flanged tube") << "PC" << 13 << true << orientations(-20, 20);
        QTest::addRow("PC none selected") << "PC" << -1 << false << QStringList();
        // PD and PG give their range even with no index selected, so there the list depends only
        // on the position. PF shares PG's -45 to +45 range.
        QTest::addRow("PD none selected") << "PD" << -1 << true << orientations(-25, 25);
        QTest::addRow("PE") << "PE" << 3 << true << orientations(-25, 25);
        QTest::addRow("PF") << "PF" << 2 << true << orientations(-45, 45);
        QTest::addRow("PG none selected") << "PG" << -1 << true << orientations(-45, 45);
        // The tube positions offer the single entry "0°".
        QTest::addRow("H-") << "H-" << 0 << true << QStringList{QStringLiteral("0°")};
        QTest::addRow("J-") << "J-" << -1 << true << QStringList{QStringLiteral("0°")};
        // An empty key still asks for an image but gives no list.
        QTest::addRow("unknown position") << "" << 0 << true << QStringList();
    }
    void listeOrientations()
    {
        QFETCH(QString, cle);
        QFETCH(int, index);
        QFETCH(bool, image);
        QFETCH(QStringList, liste);
        const RemplissageOrientation r = remplissageOrientation(cle, index);
        QCOMPARE(r.choisirImage, image);
        // value_or alone cannot tell an absent list from an empty one, so has_value is also
        // checked against the expectation.
        QCOMPARE(r.liste.value_or(QStringList()), liste);
        QCOMPARE(r.liste.has_value(), !liste.isEmpty());
    }

    void bornesDesListes()
    {
        // orientations(a, b) steps by 5 degrees from a to b with both bounds included, so -10 to
        // 10 gives five entries.
        QCOMPARE(orientations(-10, 10),
                 (QStringList{QStringLiteral("-10°"), QStringLiteral("-05°"), QStringLiteral("0°"),
                              QStringLiteral("+05°"), QStringLiteral("+10°")}));
    }
};

// QTEST_APPLESS_MAIN runs the slots without an application object, which these pure lookups do not
// use.
QTEST_APPLESS_MAIN(TestTypesJoint)
#include "TestTypesJoint.moc"
