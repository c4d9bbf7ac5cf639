/*
 * Checks the list file format handled by FichierListe: how lire splits raw bytes into items, and
 * the exact bytes produced by ligne, ligneNom, contenu and avecLigne, with a round trip between
 * them. It also checks the list lookup estDansListe under its three comparison modes, the
 * upper-casing done by enMajuscules, and which values peutEntrerDansListe accepts. Every case is a
 * data row fed to a short comparing slot.
 */
#include "picklists/CleListe.h"
#include "picklists/FichierListe.h"

#include <QTest>

// The list file format: what the reader makes of every line it can meet, and the exact bytes the
// writers produce.
class TestFichierListe : public QObject
{
    Q_OBJECT

private slots:
    void lire_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("items");
        // clang-format off
        QTest::addRow("zero bytes") << QByteArray() << QStringList();
        QTest::addRow("quoted items, final CR LF") << QByteArray("\"GAZ A\"\r\n\"GAZ B\"\r\n") << QStringList{"GAZ A", "GAZ B"};
        QTest::addRow("no final line end") << QByteArray("\"A\"\r\n\"B\"") << QStringList{"A", "B"};
        QTest::addRow("quoted comma is one item") << QByteArray("\"AlMG 4,5 Mn\"\r\n") << QStringList{"AlMG 4,5 Mn"};
        // Without quotes a comma separates items and surrounding blanks are trimmed.
        QTest::addRow("unquoted comma splits") << QByteArray("AlMG 4,5 Mn\r\n") << QStringList{"AlMG 4", "5 Mn"};
        QTest::addRow("first line empty quotes") << QByteArray("\"\"\r\n\"X\"\r\n") << QStringList{"", "X"};
        QTest::addRow("blank item kept") << QByteArray("\" \"\r\n") << QStringList{" "};
        QTest::addRow("empty line in the middle") << QByteArray("\"A\"\r\n\r\n\"B\"\r\n") << QStringList{"A", "", "B"};
        QTest::addRow("empty line at the end") << QByteArray("\"A\"\r\n\r\n") << QStringList{"A", ""};
        // Blanks after the last line end count as one more empty item.
        QTest::addRow("blanks after the last line") << QByteArray("\"A\"\r\n   ") << QStringList{"A", ""};
        QTest::addRow("two commas") << QByteArray("A,,B") << QStringList{"A", "", "B"};
        QTest::addRow("trailing comma") << QByteArray("A,") << QStringList{"A", ""};
        QTest::addRow("blanks around unquoted") << QByteArray("   ab c   \r\n") << QStringList{"ab c"};
        QTest::addRow("blanks inside quotes kept") << QByteArray("  \"  ab  \"\r\n") << QStringList{"  ab  "};
        // Text after a closing quote is dropped up to the next comma or line end.
        QTest::addRow("text after closing quote dropped") << QByteArray("\"A\"xyz,\"B\"\r\n") << QStringList{"A", "B"};
        // An unclosed quote runs only to its line end, so the next line is read on its own.
        QTest::addRow("unclosed quote ends with its line") << QByteArray("\"A\r\n\"B\"\r\n") << QStringList{"A", "B"};
        QTest::addRow("duplicates kept") << QByteArray("\"A\"\r\n\"A\"\r\n") << QStringList{"A", "A"};
        QTest::addRow("LF alone ends a line") << QByteArray("\"A\"\n\"B\"\n") << QStringList{"A", "B"};
        // Bytes are decoded as Windows-1252, so 0xE9 reads as é.
        QTest::addRow("Windows-1252") << QByteArray("\"I3 15% Argon 85% H\xe9lium\"\r\n") << QStringList{QStringLiteral("I3 15% Argon 85% Hélium")};
        QTest::addRow("number unquoted stays text") << QByteArray("1.50\r\n") << QStringList{"1.50"};
        // clang-format on
    }
    void lire()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, items);
        QCOMPARE(FichierListe::lire(octets), items);
    }

    void ecrire_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QByteArray>("attendu");
        // clang-format off
        QTest::addRow("item") << FichierListe::ligne(QStringLiteral("Hélium")) << QByteArray("\"H\xe9lium\"\r\n");
        QTest::addRow("empty item") << FichierListe::ligne(QString()) << QByteArray("\"\"\r\n");
        QTest::addRow("blank item") << FichierListe::ligne(FichierListe::ItemBlanc) << QByteArray("\" \"\r\n");
        // ligne removes double quotes and control characters rather than escaping them, and
        // encodes in Windows-1252.
        QTest::addRow("double quote left out") << FichierListe::ligne(QStringLiteral("12\" TUBE")) << QByteArray("\"12 TUBE\"\r\n");
        QTest::addRow("control characters left out") << FichierListe::ligne(QStringLiteral("A\r\nB\tC\x01" "D\u0081"))
                                                      << QByteArray("\"ABCD\"\r\n");
        QTest::addRow("list of items with line breaks") << FichierListe::contenu({QStringLiteral("X\nY"), QStringLiteral("Z")})
                                                        << QByteArray("\"XY\"\r\n\"Z\"\r\n");
        // An empty name gives a bare line end, unlike ligne(QString()), which gives an empty
        // quoted line.
        QTest::addRow("empty name") << FichierListe::ligneNom(QString()) << QByteArray("\r\n");
        QTest::addRow("name") << FichierListe::ligneNom(QStringLiteral("Jean Dupont")) << QByteArray("\"Jean Dupont\"\r\n");
        QTest::addRow("append after CR LF") << FichierListe::avecLigne("\"A\"\r\n", "\"B\"\r\n") << QByteArray("\"A\"\r\n\"B\"\r\n");
        // avecLigne adds the missing CR LF before appending, and adds nothing to an empty file.
        QTest::addRow("append after unterminated line") << FichierListe::avecLigne("\"A\"", "\"B\"\r\n") << QByteArray("\"A\"\r\n\"B\"\r\n");
        QTest::addRow("append to empty file") << FichierListe::avecLigne({}, "\"B\"\r\n") << QByteArray("\"B\"\r\n");
        // clang-format on
    }
    void ecrire()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QByteArray, attendu);
        QCOMPARE(octets, attendu);
    }

    void relireCeQueLonEcrit()
    {
        const QStringList items = {QString(), QStringLiteral(" "), QStringLiteral("AlMG 4,5 Mn"),
                                   QStringLiteral("  x  ")};
        // The items cover an empty one, a blank one, a quoted comma and padding, all of which must
        // survive a write and a read.
        QCOMPARE(FichierListe::lire(FichierListe::contenu(items)), items);
    }

    void comparer_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<int>("comparaison");
        QTest::addColumn<bool>("trouve");
        // The modes are passed as ints because the data column is declared int.
        const int sansBlancs = int(Comparaison::SansBlancs);
        const int sansCasse = int(Comparaison::SansBlancsNiCasse);
        const int exacte = int(Comparaison::Exacte);
        QTest::addRow("blanks ignored") << QStringList{"JEANDUPONT"} << "JEAN DUPONT" << sansBlancs << true;
        QTest::addRow("case counts") << QStringList{"Jean"} << "JEAN" << sansBlancs << false;
        QTest::addRow("case ignored") << QStringList{"ARGON"} << "argon" << sansCasse << true;
        QTest::addRow("accents ignored in case") << QStringList{"HÉLIUM"} << "hélium" << sansCasse << true;
        QTest::addRow("exact needs blanks") << QStringList{"JEANDUPONT"} << "JEAN DUPONT" << exacte << false;
        QTest::addRow("exact") << QStringList{"Jean Dupont"} << "Jean Dupont" << exacte << true;
        // An empty value matches a line made only of blanks once blanks are ignored.
        QTest::addRow("empty matches blank line") << QStringList{"   "} << "" << sansBlancs << true;
    }
    void comparer()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, valeur);
        QFETCH(int, comparaison);
        QFETCH(bool, trouve);
        QCOMPARE(estDansListe(items, valeur, Comparaison(comparaison)), trouve);
    }

    void majuscules_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::addRow("accents") << QStringLiteral("acier inoxydable é") << QStringLiteral("ACIER INOXYDABLE É");
        // ÿ is upper-cased because Ÿ exists in Windows-1252.
        QTest::addRow("y diaeresis has a capital in 1252") << QStringLiteral("ÿ") << QStringLiteral("Ÿ");
        // µ and ß stay as they are, which keeps them writable in Windows-1252.
        QTest::addRow("micro sign stays writable") << QStringLiteral("5µm") << QStringLiteral("5µM");
        QTest::addRow("sharp s stays") << QStringLiteral("straße") << QStringLiteral("STRAßE");
    }
    void majuscules()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(enMajuscules(texte), attendu);
    }

    void valeursRefusees_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<bool>("admise");
        QTest::addRow("plain") << QStringLiteral("ACIER") << true;
        QTest::addRow("double quote") << QStringLiteral("TUBE 2\"") << false;
        // Ω cannot be written in Windows-1252, so it is refused, as are double quotes, line
        // breaks, NUL and C1 controls.
        QTest::addRow("outside 1252") << QStringLiteral("Ω") << false;
        QTest::addRow("line break") << QStringLiteral("AR\r\nGON") << false;
        QTest::addRow("NUL") << QString(QStringLiteral("AR")).append(QChar(0)) << false;
        QTest::addRow("C1 control") << QStringLiteral("A\u0090") << false;
    }
    void valeursRefusees()
    {
        QFETCH(QString, valeur);
        QFETCH(bool, admise);
        QCOMPARE(peutEntrerDansListe(valeur), admise);
    }
};

// Runs the test object without creating a GUI application.
QTEST_GUILESS_MAIN(TestFichierListe)
#include "TestFichierListe.moc"
