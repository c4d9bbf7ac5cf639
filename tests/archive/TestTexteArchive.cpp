#include "FicheArchivee.h"
#include "archive/EnregistrementArchive.h"
#include "archive/TexteArchive.h"

#include <QTest>

namespace {

QList<QByteArray> lignes(const QByteArray &texte)
{
    QList<QByteArray> resultat;
    TexteArchive::Lecteur lecteur(texte);
    QByteArrayView ligne;
    while (lecteur.suivante(&ligne))
        resultat.append(ligne.toByteArray());
    return resultat;
}

} // namespace

class TestTexteArchive : public QObject
{
    Q_OBJECT

private slots:
    void lignes_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QList<QByteArray>>("attendues");
        // clang-format off
        QTest::addRow("empty") << QByteArray() << QList<QByteArray>{};
        QTest::addRow("records") << QByteArray("\"a;b\r\"\r\n\"c;d\r\"\r\n") << QList<QByteArray>{"\"a;b\r\"", "\"c;d\r\""};
        QTest::addRow("lone CR and LF stay") << QByteArray("a\rb\nc\r\nd") << QList<QByteArray>{"a\rb\nc", "d"};
        QTest::addRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QList<QByteArray>{"", "", "x"};
        QTest::addRow("CR at the very end") << QByteArray("x\r") << QList<QByteArray>{"x\r"};
        // clang-format on
    }
    void lignes()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QList<QByteArray>, attendues);
        QCOMPARE(::lignes(texte), attendues);
    }

    void element_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<QByteArray>("attendu");
        QTest::addRow("record") << QByteArray("\"a;b;1\r\"") << QByteArray("a;b;1\r");
        QTest::addRow("unclosed") << QByteArray("\"a;b") << QByteArray("a;b");
        QTest::addRow("after the closing quote") << QByteArray("\"a\"b;c") << QByteArray("a");
        QTest::addRow("not quoted") << QByteArray("Version 7") << QByteArray("Version 7");
        QTest::addRow("lone quote") << QByteArray("\"") << QByteArray();
    }
    void element()
    {
        QFETCH(QByteArray, ligne);
        QFETCH(QByteArray, attendu);
        QCOMPARE(TexteArchive::element(ligne).toByteArray(), attendu);
    }

    // A line's record cut straight from the line gives the fields its element gives: the next
    // double quote, CR or the line's end close the record wherever they fall in the words the
    // fields are read by, fields short and longer than a word.
    void decoupageDeLigne_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QByteArray champs;
        for (int i = 0; i < 57; ++i)
            champs += QByteArray("abcdefghijklmnopqrstu").left(i % 21) + ';';
        QTest::addRow("record") << "\"" + champs + "\r\"";
        for (const qsizetype place : {0, 1, 7, 8, 9, 15, 16, 17, 30, 100}) {
            for (const char octet : {'"', '\r'}) {
                QByteArray ligne = "\"" + champs + "\r\"";
                ligne[1 + place] = octet;
                QTest::addRow("%s at byte %lld", octet == '"' ? "double quote" : "CR", static_cast<long long>(place))
                    << ligne;
            }
        }
        QTest::addRow("unclosed") << "\"" + champs.first(40);
        QTest::addRow("not quoted") << champs.first(45);
        QTest::addRow("lone quote") << QByteArray("\"");
        QTest::addRow("empty") << QByteArray();
    }
    void decoupageDeLigne()
    {
        QFETCH(QByteArray, ligne);
        TexteArchive::Decoupage direct = TexteArchive::Decoupage::deLigne(ligne);
        TexteArchive::Decoupage parElement(TexteArchive::element(ligne));
        for (int i = 0; i < TexteArchive::NombreChampsLus; ++i)
            QCOMPARE(direct.champ(i).toByteArray(), parElement.champ(i).toByteArray());
    }

    // Cutting every field in one pass gives the fields cut one by one, from the record's start or
    // after a few fields were cut, wherever the marks fall in the blocks of sixteen bytes and in
    // the words of the record's tail.
    void couperTout_data() { decoupageDeLigne_data(); }
    void couperTout()
    {
        QFETCH(QByteArray, ligne);
        for (const int dejaCoupes : {0, 3}) {
            for (const bool deLigne : {false, true}) {
                const auto decoupage = [&] {
                    return deLigne ? TexteArchive::Decoupage::deLigne(ligne)
                                   : TexteArchive::Decoupage(TexteArchive::element(ligne));
                };
                TexteArchive::Decoupage tout = decoupage();
                TexteArchive::Decoupage unParUn = decoupage();
                if (dejaCoupes > 0)
                    tout.champ(dejaCoupes - 1);
                tout.couperTout();
                for (int i = 0; i < TexteArchive::NombreChampsLus; ++i)
                    QCOMPARE(tout.champ(i).toByteArray(), unParUn.champ(i).toByteArray());
            }
        }
    }

    // A record the archive writes reads back field for field.
    void champsDUnEnregistrement()
    {
        const EnregistrementArchive e = EnregistrementArchive::depuisFiche(ficheArchivee());
        const QByteArray texte = e.ligne();
        TexteArchive::Lecteur lecteur(texte);
        QByteArrayView ligne;
        QVERIFY(lecteur.suivante(&ligne));
        const QByteArrayView element = TexteArchive::element(ligne);
        QVERIFY(!lecteur.suivante(&ligne));
        QCOMPARE(element.toByteArray(), e.texte());
        const auto champs = TexteArchive::champs(element);
        for (int i = 0; i < EnregistrementArchive::NombreChamps; ++i)
            QCOMPARE(champs[std::size_t(i)], e.champ(i));
        QCOMPARE(champs[56], QString());
        QCOMPARE(champs[5], QStringLiteral("PA Position à Plat"));
    }

    void champsDeLignesIrregulieres_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("attendu");
        QTest::addRow("short record, missing field empty") << QByteArray("a;b\r") << 2 << "";
        QTest::addRow("CR ends the record") << QByteArray("a;b\rjunk;x") << 1 << "b";
        QTest::addRow("no CR") << QByteArray("a;b") << 1 << "b";
        QTest::addRow("empty field") << QByteArray("a;;c") << 1 << "";
        const QByteArray long57 = QByteArray("x;").repeated(56) + "last;past;more\r";
        QTest::addRow("field 56 kept") << long57 << 56 << "last";
        QTest::addRow("field 55") << long57 << 55 << "x";
    }
    void champsDeLignesIrregulieres()
    {
        QFETCH(QByteArray, element);
        QFETCH(int, rang);
        QFETCH(QString, attendu);
        QCOMPARE(TexteArchive::champs(element)[std::size_t(rang)], attendu);
    }

    // The record a line holds when it is shaped as one, a double quote inside a field allowed;
    // a whole record as the archive writes it has none.
    void enregistrement_data()
    {
        const QByteArray champs = QByteArray(55, ';').prepend("a").append("z");
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<QByteArray>("attendu"); // null: no record
        QTest::addColumn<bool>("entier");
        // clang-format off
        QTest::addRow("as written") << "\"" + champs + "\r\"" << champs << true;
        QTest::addRow("double quote inside") << "\"x\"y" + champs + "\r\"" << "x\"y" + champs << false;
        QTest::addRow("version line") << QByteArray("Version 7.2") << QByteArray() << false;
        QTest::addRow("55 fields") << "\"" + champs.sliced(2) + "\r\"" << QByteArray() << false;
        QTest::addRow("57 fields") << "\";" + champs + "\r\"" << QByteArray() << false;
        QTest::addRow("no CR") << "\"" + champs + "\"" << QByteArray() << false;
        QTest::addRow("CR inside") << "\"\r" + champs + "\r\"" << QByteArray() << false;
        QTest::addRow("LF inside") << "\"\n" + champs + "\r\"" << QByteArray() << false;
        // The fields are read a word at a time: what ends a record counts in any word, the last
        // one cut short.
        QTest::addRow("CR in a later word")
            << "\"" + champs.first(20) + "\r" + champs.sliced(20) + "\r\"" << QByteArray() << false;
        QTest::addRow("LF in the last bytes") << "\"" + champs + "\n\r\"" << QByteArray() << false;
        QTest::addRow("57th field in the last bytes") << "\"" + champs + ";\r\"" << QByteArray() << false;
        // Long records: the ";" are counted sixteen bytes at a time, a count kept in a byte.
        const QByteArray longs = QByteArray(5000, 'x') + champs + QByteArray(300, 'y');
        QTest::addRow("fields of thousands of bytes") << "\"" + longs + "\r\"" << longs << true;
        QTest::addRow("311 fields, every 16th byte a separator")
            << "\"" + QByteArray(15, 'x').append(';').repeated(311) + "\r\"" << QByteArray() << false;
        // clang-format on
    }
    void enregistrement()
    {
        QFETCH(QByteArray, ligne);
        QFETCH(QByteArray, attendu);
        QFETCH(bool, entier);
        const std::optional<QByteArrayView> e = TexteArchive::enregistrement(ligne);
        QCOMPARE(e.has_value(), !attendu.isNull());
        if (e)
            QCOMPARE(e->toByteArray(), attendu);
        QCOMPARE(TexteArchive::estEnregistrement(ligne), entier);
    }

    void ajouterLigne_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QByteArray>("attendu");
        QTest::addRow("empty database") << QByteArray() << QByteArray("\"n\r\"\r\n");
        QTest::addRow("after a record") << QByteArray("\"a\r\"\r\n") << QByteArray("\"a\r\"\r\n\"n\r\"\r\n");
        QTest::addRow("after a line without CR LF") << QByteArray("\"a\r\"") << QByteArray("\"a\r\"\r\n\"n\r\"\r\n");
    }
    void ajouterLigne()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QByteArray, attendu);
        QCOMPARE(TexteArchive::ajouterLigne(texte, "\"n\r\"\r\n"), attendu);
    }
};

QTEST_GUILESS_MAIN(TestTexteArchive)
#include "TestTexteArchive.moc"
