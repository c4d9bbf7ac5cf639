/*
 * Checks the key and paste filters of the sheet's fields through Qt Test data-driven slots, where
 * each `_data` slot adds rows that QTest runs one at a time through the matching slot's QFETCH. A
 * field is described by a tag such as "A15" or "V4". VerifCaractere::filtrer takes one key, the
 * field's current text and its ChampMAG index, and returns either the character to insert or
 * VerifCaractere::Refus. VerifCaractere::filtrerCollage does the same for a paste over a
 * selection. ToucheComboMAG applies the welding fields' own rules and then defers to that filter.
 */
#include "sheet/ToucheComboMAG.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/VerifCaractere.h"

#include <QTest>

namespace {

// Builds a one-character string from a UTF-16 code unit, so that control keys such as car(8) and
// lone surrogate halves can be written into rows, and so that results can be compared as strings.
QString car(char16_t c)
{
    return QString(QChar(c));
}

} // namespace

class TestVerifCaractere : public QObject
{
    Q_OBJECT

private slots:
    // The rows show that the length is read from the digits right after the tag's first character
    // and stops at the first non-digit. "V4x2" gives 4, while "*x5", a lone letter and an empty
    // tag all give 0.
    void longueurMaxi_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("longueur");
        QTest::addRow("A15") << "A15" << 15;
        QTest::addRow("N0") << "N0" << 0;
        QTest::addRow("letter only") << "V" << 0;
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("no digit after class") << "*x5" << 0;
        QTest::addRow("digits stop") << "V4x2" << 4;
    }
    void longueurMaxi()
    {
        QFETCH(QString, tag);
        QFETCH(int, longueur);
        QCOMPARE(VerifCaractere::longueurMaxi(tag), longueur);
    }

    // One key typed into a field holding `texte`; `attendu` empty means refused.
    void filtrer_data()
    {
        // The index is a ChampMAG field where the rule depends on the field, and a plain number
        // such as 0 or 999 in the other rows.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("touche");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("attendu");

        // clang-format off
        QTest::addRow("no Tag: digit") << "" << "" << "5" << 0 << "";
        // With an empty tag a digit is refused, yet Backspace passes. Control keys pass before the
        // length is checked, so the full "*3" field below still takes Backspace.
        QTest::addRow("no Tag: Backspace") << "" << "" << car(8) << 0 << car(8);
        QTest::addRow("N0: Enter") << "N0" << "" << car(13) << ChampMAG::OrientationJoint << car(13);
        QTest::addRow("full field: Backspace") << "*3" << "abc" << car(8) << 0 << car(8);
        // The field already holds the 15 characters that longueurMaxi reads from "*15", so any
        // printable key is refused.
        QTest::addRow("full field refuses") << "*15" << "ABCDEFGHIJKLMNO" << "x" << 0 << "";
        // Semicolon and double quote are refused in both free-text (*) and T fields.
        QTest::addRow("semicolon in free text") << "*15" << "" << ";" << 0 << "";
        QTest::addRow("semicolon in T") << "T10" << "" << ";" << 0 << "";
        QTest::addRow("double quote") << "*15" << "" << "\"" << 0 << "";
        // Code units outside Windows-1252 are refused, while the euro sign, which that code page
        // holds, passes.
        QTest::addRow("not in Windows-1252") << "*15" << "" << car(0x20AC + 1) << 0 << "";
        QTest::addRow("euro is in Windows-1252") << "*15" << "" << "€" << 0 << "€";
        // A lone surrogate half is refused even in a T field, which otherwise takes an accented
        // letter (see the "T: anything" row).
        QTest::addRow("surrogate half") << "T10" << "" << car(0xD83D) << 0 << "";

        // A fields take ASCII letters of either case, hyphen and space, and refuse accented
        // letters, digits and control code 3. The # and * rows further down let codes 3 and 22
        // through.
        QTest::addRow("A: lower-case letter") << "A15" << "" << "e" << 0 << "e";
        QTest::addRow("A: upper-case letter") << "A15" << "" << "E" << 0 << "E";
        QTest::addRow("A: hyphen") << "A15" << "" << "-" << 0 << "-";
        QTest::addRow("A: space") << "A15" << "" << " " << 0 << " ";
        QTest::addRow("A: accented") << "A15" << "" << "é" << 0 << "";
        QTest::addRow("A: digit") << "A15" << "" << "3" << 0 << "";
        QTest::addRow("A: Ctrl+C") << "A15" << "" << car(3) << 0 << "";

        // "D1" holds one character: dollar, pound and a letter pass, and the euro is refused. Once
        // "$" fills the field, "k" is refused.
        QTest::addRow("D: dollar") << "D1" << "" << "$" << 999 << "$";
        QTest::addRow("D: pound") << "D1" << "" << "£" << 999 << "£";
        QTest::addRow("D: letter") << "D1" << "" << "k" << 999 << "k";
        QTest::addRow("D: euro refused") << "D1" << "" << "€" << 999 << "";
        QTest::addRow("D: full") << "D1" << "$" << "k" << 999 << "";

        // V fields take digits and one separator up to the length, so "1.52" fills V4. For Tension
        // a typed point stays a point and a comma is refused. For VitesseSoudage and the 999 row,
        // a point becomes a comma and a typed comma is refused. A second separator is refused in
        // either form, so "1,5" refuses ".".
        QTest::addRow("V: digit after 1.5") << "V4" << "1.5" << "2" << ChampMAG::Tension << "2";
        QTest::addRow("V: second point") << "V4" << "1.5" << "." << ChampMAG::Tension << "";
        QTest::addRow("V: full") << "V4" << "1.52" << "3" << ChampMAG::Tension << "";
        QTest::addRow("V: point stays point") << "V4" << "1" << "." << ChampMAG::Tension << ".";
        QTest::addRow("V: comma typed") << "V4" << "1" << "," << ChampMAG::Tension << "";
        QTest::addRow("V: travel speed point to comma") << "V5" << "1" << "." << ChampMAG::VitesseSoudage << ",";
        QTest::addRow("V: travel speed comma typed") << "V5" << "1" << "," << ChampMAG::VitesseSoudage << "";
        QTest::addRow("V: travel speed second") << "V5" << "1,5" << "." << ChampMAG::VitesseSoudage << "";
        QTest::addRow("V: price point to comma") << "V5" << "6" << "." << 999 << ",";
        QTest::addRow("V: Ctrl+V") << "V5" << "" << car(22) << 0 << "";

        // N fields take digits only, with no separator.
        QTest::addRow("N: digit") << "N3" << "20" << "0" << ChampMAG::Intensite << "0";
        QTest::addRow("N: point") << "N3" << "20" << "." << ChampMAG::Intensite << "";

        // R fields take a minus only into an empty field, and only once. A point is refused when
        // the text already has a point, yet "1,5" still takes ".".
        QTest::addRow("R: minus when empty") << "R5" << "" << "-" << ChampMAG::Burnback << "-";
        QTest::addRow("R: second minus") << "R5" << "-" << "-" << ChampMAG::Burnback << "";
        QTest::addRow("R: minus before a digit") << "R5" << "5" << "-" << ChampMAG::Burnback << "";
        QTest::addRow("R: second point") << "R5" << "-1.5" << "." << ChampMAG::Burnback << "";
        QTest::addRow("R: point beside a comma") << "R5" << "1,5" << "." << ChampMAG::Burnback << ".";
        QTest::addRow("R: Ctrl+X") << "R5" << "" << car(24) << ChampMAG::Burnback << "";

        // Z fields take a leading minus but refuse a point.
        QTest::addRow("Z: minus when empty") << "Z3" << "" << "-" << 0 << "-";
        QTest::addRow("Z: point") << "Z3" << "" << "." << 0 << "";

        // # fields turn a space into an underscore and let control code 3 through.
        QTest::addRow("#: space to underscore") << "#30" << "ISO" << " " << ChampMAG::Norme << "_";
        QTest::addRow("#: Ctrl+C passes") << "#30" << "" << car(3) << ChampMAG::Norme << car(3);
        QTest::addRow("T: anything") << "T10" << "" << "é" << 0 << "é";
        QTest::addRow("*: Ctrl+V passes") << "*15" << "" << car(22) << 0 << car(22);
        // clang-format on
    }
    // Only the first code unit of touche is sent. A Refus result maps to an empty string, which is
    // how rows write a refusal.
    void filtrer()
    {
        QFETCH(QString, tag);
        QFETCH(QString, texte);
        QFETCH(QString, touche);
        QFETCH(int, index);
        QFETCH(QString, attendu);
        const char16_t r = VerifCaractere::filtrer(tag, texte, touche.front().unicode(), index);
        QCOMPARE(r == VerifCaractere::Refus ? QString() : car(r), attendu);
    }

    // Keys fed one by one show that filtrer judges each key against the text built so far. In V4,
    // "1.527" stops at "1.52" because the fifth key meets a full field.
    void saisieSuccessive_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("touches");
        QTest::addColumn<QString>("texte");
        // clang-format off
        QTest::addRow("travel speed") << "V5" << ChampMAG::VitesseSoudage << "1.5" << "1,5";
        QTest::addRow("standard") << "#30" << ChampMAG::Norme << "ISO 9606" << "ISO_9606";
        QTest::addRow("V4 stops at four") << "V4" << ChampMAG::VitesseFil << "1.527" << "1.52";
        // clang-format on
    }
    // Appends only accepted characters, as a field with its caret at the end would.
    void saisieSuccessive()
    {
        QFETCH(QString, tag);
        QFETCH(int, index);
        QFETCH(QString, touches);
        QFETCH(QString, texte);
        QString champ;
        for (QChar c : touches) {
            const char16_t r = VerifCaractere::filtrer(tag, champ, c.unicode(), index);
            if (r != VerifCaractere::Refus)
                champ += QChar(r);
        }
        QCOMPARE(champ, texte);
    }

    // debut and longueur give the selection that the paste replaces, insere is the text kept, and
    // refus says whether the drop is reported. Quote, semicolon and characters outside
    // Windows-1252 set refus, while line breaks, DEL and controls from 0x80 to 0x9F are dropped
    // with refus false.
    void collage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("debut");
        QTest::addColumn<int>("longueur");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("insere");
        QTest::addColumn<bool>("refus");
        // clang-format off
        QTest::addRow("speed point becomes comma")
            << "V5" << "" << 0 << 0 << "12.5" << ChampMAG::VitesseSoudage << "12,5" << false;
        QTest::addRow("quote and semicolon dropped")
            << "*25" << "" << 0 << 0 << "a\"b;c" << 0 << "abc" << true;
        QTest::addRow("outside Windows-1252 dropped")
            << "*25" << "" << 0 << 0 << QStringLiteral("Ar→He") << 0 << "ArHe" << true;
        QTest::addRow("line break dropped quietly")
            << "N3" << "" << 0 << 0 << "230\r\n" << ChampMAG::Intensite << "230" << false;
        // A sheet holding one of these could not be opened again.
        QTest::addRow("delete character dropped quietly")
            << "*25" << "" << 0 << 0 << QStringLiteral("Ar\u007FHe") << 0 << "ArHe" << false;
        QTest::addRow("control of the upper half dropped quietly")
            << "*25" << "" << 0 << 0 << QStringLiteral("Ar\u0081He\u009D") << 0 << "ArHe" << false;
        // "12345" into an empty N3 keeps "123" and reports refus.
        QTest::addRow("cut at the length")
            << "N3" << "" << 0 << 0 << "12345" << ChampMAG::Intensite << "123" << true;
        // Replacing all three characters of a full N3 field frees room, so "230" fits without
        // refus.
        QTest::addRow("selection replaced makes room")
            << "N3" << "200" << 0 << 3 << "230" << ChampMAG::Intensite << "230" << false;
        // Pasting ".2" at the end of "1.5" drops the point because the text already holds one,
        // keeps "2" and reports refus.
        QTest::addRow("second separator against the rest")
            << "V4" << "1.5" << 3 << 0 << ".2" << ChampMAG::VitesseFil << "2" << true;
        // A selection from 5 of length 9 on the two-character "20" is clamped, and "1" still fits
        // in N3.
        QTest::addRow("selection outside the text clamped")
            << "N3" << "20" << 5 << 9 << "1" << ChampMAG::Intensite << "1" << false;
        // clang-format on
    }
    void collage()
    {
        QFETCH(QString, tag);
        QFETCH(QString, texte);
        QFETCH(int, debut);
        QFETCH(int, longueur);
        QFETCH(QString, colle);
        QFETCH(int, index);
        QFETCH(QString, insere);
        QFETCH(bool, refus);
        const VerifCaractere::Collage c = VerifCaractere::filtrerCollage(tag, texte, debut, longueur, colle, index);
        QCOMPARE(c.texte, insere);
        QCOMPARE(c.refus, refus);
    }

    // The welding fields' own rules before the filter.
    void toucheComboMAG_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("unite");
        QTest::addColumn<QString>("touche");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<bool>("vide");
        // clang-format off
        QTest::addRow("arc correction without unit")
            << ChampMAG::CorrectionArc << "R5" << "" << "" << "5" << "" << false;
        QTest::addRow("arc correction with percent") << ChampMAG::CorrectionArc << "R5" << "" << "%" << "5" << "5" << false;
        QTest::addRow("slope letter") << ChampMAG::Pente << "A1" << "" << "" << "m" << "m" << false;
        QTest::addRow("slope other letter") << ChampMAG::Pente << "A1" << "" << "" << "x" << "" << false;
        QTest::addRow("slope when full") << ChampMAG::Pente << "A1" << "Horizontale" << "" << "m" << ""
                                         << false;
        QTest::addRow("slope Backspace") << ChampMAG::Pente << "A1" << "Horizontale" << "" << car(8)
                                         << car(8) << false;
        QTest::addRow("joint type letter") << ChampMAG::TypeJoint << "A1" << "" << "" << "a" << "" << false;
        QTest::addRow("joint type Backspace") << ChampMAG::TypeJoint << "A1" << "Tubes" << "" << car(8) << car(8)
                                              << false;
        QTest::addRow("orientation empties") << ChampMAG::OrientationJoint << "N0" << "+05°" << "" << "5" << ""
                                             << true;
        QTest::addRow("separator first, point") << ChampMAG::Tension << "V4" << "" << "" << "." << "" << false;
        QTest::addRow("separator first, free text")
            << ChampMAG::Designation << "*30" << "" << "" << "," << "" << false;
        QTest::addRow("separator later") << ChampMAG::Designation << "*30" << "a" << "" << "," << "," << false;
        QTest::addRow("filter gets own index") << ChampMAG::VitesseSoudage << "V5" << "1" << "" << "." << ","
                                               << false;
        // clang-format on
    }
    void toucheComboMAG()
    {
        QFETCH(int, index);
        QFETCH(QString, tag);
        QFETCH(QString, texte);
        QFETCH(QString, unite);
        QFETCH(QString, touche);
        QFETCH(QString, attendu);
        QFETCH(bool, vide);
        // Both parts of Resultat are compared: the character, or Refus, and the empty-field flag.
        const ToucheComboMAG::Resultat r = ToucheComboMAG::filtrer(index, tag, texte, unite, touche.front().unicode());
        QCOMPARE(r.caractere == VerifCaractere::Refus ? QString() : car(r.caractere), attendu);
        QCOMPARE(r.viderChamp, vide);
    }

    // An empty texte from coller means nothing is inserted. The same "-5" into R5 is refused with
    // no unit and kept with "V", and a leading separator is stripped.
    void collageComboMAG()
    {
        QCOMPARE(ToucheComboMAG::coller(56, u"A1", u"", 0, 0, u"", u"a").texte, QString());
        QCOMPARE(ToucheComboMAG::coller(60, u"N0", u"0°", 0, 2, u"", u"5").texte, QString());
        QCOMPARE(ToucheComboMAG::coller(25, u"R5", u"", 0, 0, u"", u"-5").texte, QString());
        QCOMPARE(ToucheComboMAG::coller(25, u"R5", u"", 0, 0, u"V", u"-5").texte, QStringLiteral("-5"));
        // A pasted value that starts with a separator loses it, as typing it would.
        QCOMPARE(ToucheComboMAG::coller(27, u"V4", u"", 0, 0, u"", u".5").texte, QStringLiteral("5"));
    }
};

// QTEST_GUILESS_MAIN builds main on a QCoreApplication. The .moc include is needed because this
// Q_OBJECT class is declared in the .cpp.
QTEST_GUILESS_MAIN(TestVerifCaractere)
#include "TestVerifCaractere.moc"
