/*
 * Tests lireMetriquesAfm, which turns AFM text into a width table indexed by byte code, against
 * the published font files and small made-up ones. codagePolice picks how glyphs map to codes.
 * WinAnsi fonts go by glyph name, so each Cp1252 character lands on its byte, while symbol fonts
 * keep the codes written in the file. Refused inputs must give no table and a non-empty error.
 */
#include "pdf/MetriquesAfm.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray afmPublie(const QString &nom)
{
    // A missing file gives an empty array, and the empty row of fichiersRefuses shows that reading
    // it fails.
    QFile f(QStringLiteral(TREVOLUX_AFM_DIR "/") + nom + QStringLiteral(".afm"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int octet(const QString &caractere)
{
    // Returns the character's Cp1252 byte as unsigned, so that codes above 127 index the table
    // correctly; for example é gives 0xE9.
    return static_cast<unsigned char>(Cp1252::encode(caractere).at(0));
}

QByteArray afm(const QByteArray &caracteres)
{
    // Wraps the given C lines in a minimal AFM. The declared count stays 3 whatever lines follow,
    // and the two-line case below shows the count need not match.
    return "StartFontMetrics 4.1\nFontName Essai\nStartCharMetrics 3\n" + caracteres
        + "EndCharMetrics\nEndFontMetrics\n";
}

} // namespace

class TestMetriquesAfm : public QObject
{
    Q_OBJECT

private slots:
    // The published files give accented letters and a few signs no code, only a glyph name.
    void largeursParNomDeGlyphe_data()
    {
        QTest::addColumn<QString>("police");
        QTest::addColumn<QString>("caractere");
        QTest::addColumn<int>("largeur");
        QTest::addRow("e acute") << QStringLiteral("Helvetica") << QStringLiteral("é") << 556;
        QTest::addRow("e grave") << QStringLiteral("Helvetica") << QStringLiteral("è") << 556;
        QTest::addRow("a grave") << QStringLiteral("Helvetica") << QStringLiteral("à") << 556;
        QTest::addRow("c cedilla") << QStringLiteral("Helvetica") << QStringLiteral("ç") << 500;
        QTest::addRow("degree") << QStringLiteral("Helvetica") << QStringLiteral("°") << 400;
        QTest::addRow("squared") << QStringLiteral("Helvetica") << QStringLiteral("²") << 333;
        QTest::addRow("euro") << QStringLiteral("Helvetica") << QStringLiteral("€") << 556;
        QTest::addRow("no-break space") << QStringLiteral("Helvetica") << QStringLiteral("\u00A0") << 278;
        // WinAnsi and the files' own codes differ for the quote and the grave accent.
        QTest::addRow("single quote") << QStringLiteral("Helvetica") << QStringLiteral("'") << 191;
        QTest::addRow("grave accent") << QStringLiteral("Helvetica") << QStringLiteral("`") << 333;
        QTest::addRow("bold E acute") << QStringLiteral("Helvetica-Bold") << QStringLiteral("É") << 667;
        QTest::addRow("Courier") << QStringLiteral("Courier") << QStringLiteral("ù") << 600;
        // A code with no glyph keeps width 0.
        QTest::addRow("tab has no glyph") << QStringLiteral("Helvetica") << QStringLiteral("\t") << 0;
    }
    void largeursParNomDeGlyphe()
    {
        QFETCH(QString, police);
        QFETCH(QString, caractere);
        QFETCH(int, largeur);
        const auto largeurs = lireMetriquesAfm(afmPublie(police), codagePolice(police));
        QVERIFY(largeurs);
        // Widths are whole numbers read at the character's byte code.
        QCOMPARE(int((*largeurs)[octet(caractere)]), largeur);
    }

    // The symbol families keep their own encoding, so their widths go by code.
    void policesSymboles()
    {
        QCOMPARE(codagePolice(u"Symbol"), CodagePolice::Propre);
        QCOMPARE(codagePolice(u"ZapfDingbats-Bold"), CodagePolice::Propre);
        QCOMPARE(codagePolice(u"Helvetica"), CodagePolice::WinAnsi);
        const auto symbol = lireMetriquesAfm(afmPublie(QStringLiteral("Symbol")), CodagePolice::Propre);
        QVERIFY(symbol);
        QCOMPARE(int((*symbol)[0x61]), 631); // alpha
        const auto zapf = lireMetriquesAfm(afmPublie(QStringLiteral("ZapfDingbats")), CodagePolice::Propre);
        QVERIFY(zapf);
        QCOMPARE(int((*zapf)[0x21]), 974); // a1
    }

    void finsDeLigne()
    {
        const QByteArray lf = afmPublie(QStringLiteral("Helvetica"));
        QByteArray crlf = lf;
        // CR LF line ends must give the same table as LF.
        crlf.replace("\n", "\r\n");
        QCOMPARE(lireMetriquesAfm(crlf, CodagePolice::WinAnsi), lireMetriquesAfm(lf, CodagePolice::WinAnsi));
    }

    // Only the fields count: "-1 ;" closing a bounding box ends nothing.
    void boiteEnglobanteAvecMoinsUn()
    {
        // The bounding box ends in "-1 ;", yet each width must still come from its line's WX
        // field.
        const auto largeurs = lireMetriquesAfm(afm("C 65 ; WX 600 ; N A ; B 10 -20 30 -1 ;\n"
                                                   "C 66 ; WX 700 ; N B ; B 0 0 0 0 ;\n"),
                                               CodagePolice::WinAnsi);
        QVERIFY(largeurs);
        QCOMPARE(int((*largeurs)['A']), 600);
        QCOMPARE(int((*largeurs)['B']), 700);
    }

    void fichiersRefuses_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("no metrics section") << QByteArray("StartFontMetrics 4.1\nFontName X\n");
        QTest::addRow("section without end") << QByteArray("StartCharMetrics 1\nC 65 ; WX 600 ; N A ;\n");
        QTest::addRow("line without width") << afm("C 65 ; N A ;\n");
        QTest::addRow("width not a number") << afm("C 65 ; WX six ; N A ;\n");
        // A negative width is refused just like a missing or non-numeric one.
        QTest::addRow("negative width") << afm("C 65 ; WX -5 ; N A ;\n");
    }
    void fichiersRefuses()
    {
        QFETCH(QByteArray, contenu);
        QString erreur;
        QVERIFY(!lireMetriquesAfm(contenu, CodagePolice::WinAnsi, &erreur));
        QVERIFY(!erreur.isEmpty());
    }

    // Codes outside a byte, fractional widths and the other width keys are read without harm.
    void lignesInhabituelles()
    {
        // Code 300 does not fit a byte and is ignored without an error. 612.9 comes back as 612. A
        // CH hex code with a W pair sets C's width from the pair's first number.
        const auto largeurs = lireMetriquesAfm(afm("C 300 ; WX 100 ; N zzz ;\n"
                                                   "C 66 ; WX 612.9 ; N B ;\n"
                                                   "CH <43> ; W 500 0 ; N C ;\n"),
                                               CodagePolice::Propre);
        QVERIFY(largeurs);
        QCOMPARE(int((*largeurs)['B']), 612);
        QCOMPARE(int((*largeurs)['C']), 500);
    }
};

// Runs the tests with a core application only, since they just read files.
QTEST_GUILESS_MAIN(TestMetriquesAfm)
#include "TestMetriquesAfm.moc"
