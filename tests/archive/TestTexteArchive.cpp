#include "FicheArchivee.h"
#include "JeuxInstructions.h"
#include "TexteEnBordure.h"
#include "archive/EnregistrementArchive.h"
#include "archive/TexteArchive.h"

#include <QTest>

namespace {

template <class Blocs = BlocOctets::Commun>
QList<QByteArray> lignes(QByteArrayView texte)
{
    QList<QByteArray> resultat;
    TexteArchive::LecteurDe<Blocs> lecteur(texte);
    QByteArrayView ligne;
    while (lecteur.suivante(&ligne))
        resultat.append(ligne.toByteArray());
    return resultat;
}

// The lines of a text read a byte at a time: a line feed ends a line when the line holds the CR
// before it.
QList<QByteArray> lignesOctetParOctet(const QByteArray &texte)
{
    QList<QByteArray> resultat;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\n' && i > debut && texte[i - 1] == '\r') {
            resultat.append(texte.sliced(debut, i - 1 - debut));
            debut = i + 1;
        }
    }
    if (debut < texte.size())
        resultat.append(texte.sliced(debut));
    return resultat;
}

// The fields of the record a line holds, read a byte at a time as the browser reads them: past an
// opening double quote the next one ends the record, as CR does.
QList<QByteArray> champsOctetParOctet(const QByteArray &ligne)
{
    const bool guillemet = ligne.startsWith('"');
    QList<QByteArray> champs(1);
    for (const char octet : ligne.sliced(guillemet ? 1 : 0)) {
        if (octet == '\r' || (guillemet && octet == '"'))
            break;
        if (octet != ';')
            champs.last() += octet;
        else if (champs.size() == TexteArchive::NombreChampsLus)
            break;
        else
            champs.append(QByteArray());
    }
    champs.resize(TexteArchive::NombreChampsLus);
    return champs;
}

// Lines whose marks fall on each side of the edges of the blocks the readers look at: fields of
// every length from 0 to 20 bytes, starting one byte further each time, so that ";", CR and the
// closing double quote each fall at every place of a block; records ended early by CR or by a
// double quote; lines without a CR, not quoted, or holding fewer or more fields than a record.
QList<std::pair<QByteArray, QByteArray>> lignesAuxBords()
{
    QList<std::pair<QByteArray, QByteArray>> lignes;
    for (int decalage = 0; decalage < 21; ++decalage) {
        QByteArray champs;
        for (int i = 0; i < 57; ++i)
            champs += QByteArray("abcdefghijklmnopqrstu").left((i + decalage) % 21) + ';';
        lignes.emplaceBack("record, fields shifted by " + QByteArray::number(decalage), "\"" + champs + "\r\"");
    }
    QByteArray champs;
    for (int i = 0; i < 57; ++i)
        champs += QByteArray("abcdefghijklmnopqrstu").left(i % 21) + ';';
    for (const qsizetype place : {0, 1, 7, 15, 16, 17, 30, 31, 32, 33, 62, 63, 64, 65, 100}) {
        for (const char octet : {'"', '\r'}) {
            QByteArray ligne = "\"" + champs + "\r\"";
            ligne[1 + place] = octet;
            lignes.append(
                {QByteArray(octet == '"' ? "double quote" : "CR") + " at byte " + QByteArray::number(place), ligne});
        }
    }
    lignes.emplaceBack("unclosed, no CR", "\"" + champs.first(40));
    lignes.emplaceBack("not quoted", champs.first(45));
    lignes.emplaceBack("not quoted, a double quote inside", "ab\"c;d;e\"f;g");
    lignes.emplaceBack("empty fields", "\";;;;;;;;;;;;\r\"");
    lignes.emplaceBack("one field", "\"M21\r\"");
    lignes.emplaceBack("three fields", "\"M21;15;1.2\r\"");
    lignes.emplaceBack("more fields than read", "\"" + QByteArray("x;").repeated(70) + "\r\"");
    lignes.emplaceBack("leading fields past a block", "\"" + QByteArray(70, 'g') + ";15;1.2;G3Si1\r\"");
    lignes.emplaceBack("not quoted, its first field past two blocks' edge",
                       QByteArray(70, 'g') + ";15;1.2;G3Si1;" + QByteArray(80, 'x'));
    lignes.emplaceBack("lone quote", "\"");
    // Lines of a block past their opening quote, looked at in one go, and of a byte fewer, cut by
    // Decoupage.
    for (const qsizetype taille : {BlocOctets::Taille, BlocOctets::Taille + 1}) {
        const QByteArray ligne = "\"" + QByteArray("ab;").repeated(30).first(taille - 3) + "\r\"";
        lignes.emplaceBack(QByteArray::number(taille) + " bytes, unclosed", ligne.chopped(2));
        lignes.emplaceBack(QByteArray::number(taille) + " bytes", ligne);
    }
    // A field across the first two blocks, in lines that hold both past their opening quote and
    // a byte fewer: the second block is looked at only where it is the line's.
    for (const qsizetype taille : {2 * BlocOctets::Taille - 1, 2 * BlocOctets::Taille}) {
        const QByteArray debut = "\"" + QByteArray("abcdef;").repeated(9);
        const QByteArray nom = QByteArray::number(taille) + " bytes, f9 across the blocks";
        lignes.emplaceBack(nom + " to the end", debut + QByteArray(taille - 63, 'x'));
        lignes.emplaceBack(nom + ", ended last", debut + QByteArray(taille - 64, 'x') + ';');
    }
    return lignes;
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

    // The lines read block by block are the lines read a byte at a time, wherever CR and LF fall
    // in the blocks: at a block's first and last bytes, a CR ending one block and its LF starting
    // the next, in the text's last bytes, lines longer than many blocks, and blocks full of line
    // ends.
    void lignesParBlocs_data()
    {
        QTest::addColumn<QByteArray>("texte");
        for (const qsizetype place : {0, 1, 2, 15, 16, 62, 63, 64, 65, 126, 127, 128, 1023, 1024, 2047, 2048}) {
            const QByteArray avant(place, 'x');
            QTest::addRow("CR LF at byte %lld", static_cast<long long>(place)) << avant + "\r\n" + QByteArray(70, 'y');
            QTest::addRow("lone LF at byte %lld", static_cast<long long>(place)) << avant + "\n" + QByteArray(70, 'y');
            QTest::addRow("CR LF ending the text at byte %lld", static_cast<long long>(place)) << avant + "\r\n";
            QTest::addRow("LF and CR at byte %lld", static_cast<long long>(place))
                << avant + "\n\r" + QByteArray(9, 'y');
            QTest::addRow("line of a CR at byte %lld", static_cast<long long>(place))
                << avant + "\r\n\r\r\n" + QByteArray(3, 'y');
        }
        QTest::addRow("LF first") << QByteArray("\nab\r\ncd");
        QTest::addRow("empty lines, every block full of them") << QByteArray("\r\n").repeated(300);
        QTest::addRow("line feeds only") << QByteArray("\n").repeated(300);
        QTest::addRow("CR only") << QByteArray("\r").repeated(300);
        QTest::addRow("text of one block") << QByteArray(62, 'z') + "\r\n";
        QTest::addRow("records and their version line")
            << QByteArray("Version 7\r\n") + QByteArray("\"a;b\r\"\r\n").repeated(50) + "\"c;d\r\"";
    }
    void lignesParBlocs()
    {
        QFETCH(QByteArray, texte);
        pourChaqueJeu([&]<class Blocs>(Blocs) {
            // Nothing may be read past the text.
            QCOMPARE(::lignes<Blocs>(TexteEnBordure(texte).vue()), lignesOctetParOctet(texte));
        });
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
        const QList<QByteArray> attendus = champsOctetParOctet(ligne);
        for (int i = 0; i < TexteArchive::NombreChampsLus; ++i) {
            QCOMPARE(direct.champ(i).toByteArray(), attendus[i]);
            QCOMPARE(parElement.champ(i).toByteArray(), attendus[i]);
        }
    }

    // Cutting every field in one pass gives the fields cut one by one, from the record's start or
    // after a few fields were cut, wherever the marks fall in the blocks of sixty-four bytes and in
    // the words of the record's tail.
    void couperTout_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        for (const auto &[nom, ligne] : lignesAuxBords())
            QTest::addRow("%s", nom.constData()) << ligne;
    }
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
                const QList<QByteArray> attendus = champsOctetParOctet(ligne);
                for (int i = 0; i < TexteArchive::NombreChampsLus; ++i) {
                    QCOMPARE(tout.champ(i).toByteArray(), attendus[i]);
                    QCOMPARE(unParUn.champ(i).toByteArray(), attendus[i]);
                }
            }
        }
    }

    // The leading fields a search compares, cut from the record's first block, are the fields
    // read a byte at a time, asked for in any order, whatever follows the line: more text,
    // nothing (its CR LF missing), its CR LF only, or a line feed alone before a record, whose
    // bytes are none of the line's.
    void debutEnregistrement_data() { couperTout_data(); }
    void debutEnregistrement()
    {
        QFETCH(QByteArray, ligne);
        const QList<QByteArray> attendus = champsOctetParOctet(ligne);
        for (const QByteArray &apres :
             {"\r\n" + QByteArray(200, ';'), QByteArray(), QByteArray("\r\n"), "\n\"" + QByteArray(200, ';')}) {
            // Nothing may be read past the text.
            const TexteEnBordure texte(ligne + apres);
            const QByteArrayView vue = texte.vue().first(ligne.size());
            pourChaqueJeu([&]<class Blocs>(Blocs) {
                for (const QList<int> &ordre :
                     {QList<int>{0, 1, 2, 5, 6, 9, 10, 11, 56}, QList<int>{10, 2, 0, 56, 6}}) {
                    TexteArchive::DebutEnregistrementDe<Blocs> debut(vue);
                    for (const int i : ordre)
                        QCOMPARE(debut.champ(i).toByteArray(), attendus[i]);
                }
            });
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
