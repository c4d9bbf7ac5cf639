/*
 * Checks the window title built from the sheet's language and its parameter number. A plain number
 * is appended as it is, a hyphenated number is rewritten into G, T and P parts, and a language
 * other than Fr or En gives no title.
 */
#include "sheetmodel/TitreFiche.h"

#include <QTest>

class TestTitreFiche : public QObject
{
    Q_OBJECT

private slots:
    void titre_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("titre"); // "-": unchanged
        // clang-format off
        QTest::addRow("plain number") << Langue::Fr << "12" << "FICHE PARAMETRES SOUDURE MIG/MAG 12";
        QTest::addRow("two-digit task") << Langue::Fr << "1-12-5"
                                        << "FICHE PARAMETRES SOUDURE MIG/MAG G1-T12-P5";
        QTest::addRow("one-digit task") << Langue::Fr << "1-2-5"
                                        << "FICHE PARAMETRES SOUDURE MIG/MAG G1-T2-P5";
        // A number typed only halfway, "1-1", already gives a full G1-T1-P1 title.
        QTest::addRow("while typing") << Langue::En << "1-1" << "SHEET PARAMETERS WELD MIG/MAG G1-T1-P1";
        QTest::addRow("empty") << Langue::Fr << "" << "FICHE PARAMETRES SOUDURE MIG/MAG ";
        // A lone hyphen comes out as G--T-P-.
        QTest::addRow("lone hyphen") << Langue::Fr << "-" << "FICHE PARAMETRES SOUDURE MIG/MAG G--T-P-";
        // No title is produced for other languages; the test prints the missing value as "-".
        QTest::addRow("other language") << Langue::Autre << "12" << "-";
        // clang-format on
    }
    void titre()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, numero);
        QFETCH(QString, titre);
        QCOMPARE(TitreFiche::titre(langue, numero).value_or(QStringLiteral("-")), titre);
    }
};

QTEST_GUILESS_MAIN(TestTitreFiche)
#include "TestTitreFiche.moc"
