#include "platform/TexteIni.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The settings file must stay one that Qt's settings class reads the same as the program, both
// ways: what earlier versions wrote through that class is read, and what the program writes is
// what that class reads.
class TestTexteIni : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dossier;

    QString fichier(const QByteArray &octets)
    {
        static int n = 0;
        const QString chemin = m_dossier.filePath(QStringLiteral("r%1.ini").arg(++n));
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
            qFatal("cannot write %s", qPrintable(chemin));
        return chemin;
    }

    // The value of G/k in these bytes is the one Qt reads there.
    void commeQt(const QByteArray &octets)
    {
        const QSettings qt(fichier(octets), QSettings::IniFormat);
        const QString cle = QStringLiteral("G/k");
        QVERIFY(qt.contains(cle));
        QCOMPARE(TexteIni(octets).valeur(cle), std::optional<QString>(qt.value(cle).toString()));
    }

    QByteArray ecritParQt(const QString &cle, const QString &valeur)
    {
        const QString chemin = m_dossier.filePath(QStringLiteral("qt.ini"));
        QFile::remove(chemin);
        {
            QSettings s(chemin, QSettings::IniFormat);
            s.setValue(cle, valeur);
        }
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("Qt wrote no settings");
        return f.readAll();
    }

private slots:
    void allerRetour_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("valeur");
        const QString recent = QStringLiteral("RecentFiles/Recent1");
        QTest::addRow("plain") << recent << QStringLiteral("/home/u/a.trvx");
        QTest::addRow("empty") << recent << QString();
        QTest::addRow("windows path") << recent << QStringLiteral("D:\\Fiches\\a b.trvx");
        QTest::addRow("comma, semicolon, equals") << recent << QStringLiteral("/a,b;c=d.trvx");
        QTest::addRow("blanks around") << recent << QStringLiteral("  a  ");
        QTest::addRow("at sign first") << recent << QStringLiteral("@Invalid()");
        QTest::addRow("two at signs") << recent << QStringLiteral("@@x");
        QTest::addRow("quotes and backslashes") << recent << QStringLiteral("a\"b\\\"c\\");
        QTest::addRow("controls then hex digits") << recent
                                                  << QStringLiteral("a\tb\nc\x01"
                                                                    "1f\x02g\r");
        QTest::addRow("nul then digits") << recent << QString(QStringLiteral("x") + QChar(0) + QStringLiteral("12"));
        QTest::addRow("accents and euro") << QStringLiteral("Paramètres/Séparateur") << QStringLiteral("é€;");
        QTest::addRow("beyond latin") << QStringLiteral("RecentFiles/日本") << QStringLiteral("日本語 🔧");
        QTest::addRow("byte order mark first") << recent << QString(QChar(0xFEFF) + QStringLiteral("v"));
        QTest::addRow("subkey with blank") << QStringLiteral("Paramètres/OptionsXLS/Col 1") << QStringLiteral("1");
        QTest::addRow("no group") << QStringLiteral("seule") << QStringLiteral("v");
        QTest::addRow("group named General") << QStringLiteral("General/x") << QStringLiteral("g");
        QTest::addRow("percent in key") << QStringLiteral("a%b/c%20d") << QStringLiteral("p");
    }
    void allerRetour()
    {
        QFETCH(QString, cle);
        QFETCH(QString, valeur);

        TexteIni ecrit;
        ecrit.poser(cle, valeur);
        const QSettings lu(fichier(ecrit.octets()), QSettings::IniFormat);
        QCOMPARE(lu.allKeys(), QStringList{cle});
        QCOMPARE(lu.value(cle).toString(), valeur);

        // What Qt wrote is read as Qt reads it back (a first U+FEFF is lost to Qt itself).
        const QByteArray octetsQt = ecritParQt(cle, valeur);
        const QString luParQt = QSettings(fichier(octetsQt), QSettings::IniFormat).value(cle).toString();
        QCOMPARE(TexteIni(octetsQt).valeur(cle), std::optional<QString>(luParQt));
    }

    // Lines the program does not know, of files written by hand or by Qt, read as Qt reads them.
    void commeQtLit_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addRow("comment after a value") << QByteArray("k=a;b");
        QTest::addRow("a list") << QByteArray("k=a,b");
        QTest::addRow("quoted and unquoted") << QByteArray("k=\"a,b\" , c");
        QTest::addRow("blanks around") << QByteArray("k =  spaced  ");
        QTest::addRow("quoted blanks") << QByteArray("k=\" q \"");
        QTest::addRow("hex escapes") << QByteArray("k=\\x41\\x42z");
        QTest::addRow("octal escape") << QByteArray("k=\\101");
        QTest::addRow("unknown escape") << QByteArray("k=a\\zb");
        QTest::addRow("line continued") << QByteArray("k=a\\\ncontinued");
        QTest::addRow("line continued after CRLF") << QByteArray("k=a\\\r\ncontinued");
        QTest::addRow("another type") << QByteArray("k=@Point(1 2)");
        QTest::addRow("invalid") << QByteArray("k=@Invalid()");
        QTest::addRow("bytes") << QByteArray("k=@ByteArray(abc)");
        QTest::addRow("raw UTF-8") << QByteArray("k=\xc3\xa9t\xc3\xa9");
        QTest::addRow("CRLF") << QByteArray("k=v\r\n");
        QTest::addRow("blanks after a closing quote") << QByteArray("k=\"a\" b");
        QTest::addRow("long hex escape") << QByteArray("k=\\x123456789");
        QTest::addRow("long octal escape") << QByteArray("k=\\1011");
        QTest::addRow("hex escape without digits") << QByteArray("k=a\\xz");
        QTest::addRow("blank before an unknown escape") << QByteArray("k=a \\z");
        QTest::addRow("at sign of no type") << QByteArray("k=@foo");
        QTest::addRow("at sign, form not closed") << QByteArray("k=@String(abc");
        QTest::addRow("byte order mark in the value") << QByteArray("k=\xef\xbb\xbfv");
    }
    void commeQtLit()
    {
        QFETCH(QByteArray, ligne);
        commeQt("[G]\n" + ligne + '\n');
    }

    // Setting values changes their lines only: the rest of the file stays byte for byte, and
    // what Qt reads of it is what it read before, with the new values.
    void autresLignesGardees()
    {
        const QByteArray avant = "\xEF\xBB\xBF; written by hand\r\n"
                                 "[Param%E8tres]\r\n"
                                 "Langue=Fr\r\n"
                                 "Couleur=@Point(1 2)\r\n"
                                 "\r\n"
                                 "[RecentFiles]\n"
                                 "Liste=a, b\n"
                                 "Recent1=/old.trvx\n"
                                 "; the end";
        TexteIni texte(avant);
        texte.poser(QStringLiteral("Paramètres/Langue"), QStringLiteral("En"));
        texte.poser(QStringLiteral("Paramètres/Séparateur"), QStringLiteral(";"));
        texte.poser(QStringLiteral("RecentFiles/Recent1"), QStringLiteral("/new.trvx"));
        texte.poser(QStringLiteral("Nouveau/Cle"), QStringLiteral("n"));
        const QByteArray apres = texte.octets();
        QCOMPARE(apres,
                 QByteArray("\xEF\xBB\xBF; written by hand\r\n"
                            "[Param%E8tres]\r\n"
                            "Langue=En\r\n"
                            "Couleur=@Point(1 2)\r\n"
                            "S%E9parateur=\";\"\n"
                            "\r\n"
                            "[RecentFiles]\n"
                            "Liste=a, b\n"
                            "Recent1=/new.trvx\n"
                            "; the end\n"
                            "\n"
                            "[Nouveau]\n"
                            "Cle=n\n"));

        const QSettings ancien(fichier(avant), QSettings::IniFormat);
        const QSettings nouveau(fichier(apres), QSettings::IniFormat);
        QStringList cles = ancien.allKeys();
        cles << QStringLiteral("Paramètres/Séparateur") << QStringLiteral("Nouveau/Cle");
        QCOMPARE(nouveau.allKeys().size(), cles.size());
        for (const QString &cle : ancien.allKeys()) {
            if (cle != QStringLiteral("Paramètres/Langue") && cle != QStringLiteral("RecentFiles/Recent1"))
                QCOMPARE(nouveau.value(cle), ancien.value(cle));
        }
        QCOMPARE(nouveau.value(QStringLiteral("Paramètres/Langue")).toString(), QStringLiteral("En"));
        QCOMPARE(nouveau.value(QStringLiteral("Paramètres/Séparateur")).toString(), QStringLiteral(";"));
        QCOMPARE(nouveau.value(QStringLiteral("RecentFiles/Recent1")).toString(), QStringLiteral("/new.trvx"));
        QCOMPARE(nouveau.value(QStringLiteral("Nouveau/Cle")).toString(), QStringLiteral("n"));
    }

    // A line a backslash continues takes one line end: the next lines are read as Qt reads them,
    // and a comment never goes on.
    void lignesPoursuivies_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addRow("continued into a blank line") << QByteArray("[G]\nj=a\\\n\nk=v\n");
        QTest::addRow("comment line ending in a backslash") << QByteArray("; C:\\dir\\\n[G]\nk=v\n");
        QTest::addRow("comment after a value") << QByteArray("[G]\nj=a ; C:\\x\\\nk=v\n");
        QTest::addRow("escaped backslash at the end") << QByteArray("[G]\nj=a\\\\\nk=v\n");
        QTest::addRow("continued value") << QByteArray("[G]\nk=a\\\nb\n");
    }
    void lignesPoursuivies()
    {
        QFETCH(QByteArray, octets);
        commeQt(octets);
    }

    // Many lines after a backslash are read in one pass over them.
    void longueSuiteDeLignes()
    {
        const QByteArray octets = "[G]\nj=a\\" + QByteArray(200000, '\n') + "k=v\n";
        QCOMPARE(TexteIni(octets).valeur(QStringLiteral("G/k")), std::optional<QString>(QStringLiteral("v")));
    }

    // A value set after a last line that a backslash continues is a line of its own, for Qt too.
    void apresUneLigneQuiSePoursuit_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addRow("in its section, no line end") << QByteArray("[RecentFiles]\nx=abc\\");
        QTest::addRow("in its section, line end") << QByteArray("[RecentFiles]\nx=abc\\\n");
        QTest::addRow("in its section, CRLF") << QByteArray("[RecentFiles]\r\nx=abc\\\r\n");
        QTest::addRow("another section") << QByteArray("[Autre]\nx=abc\\");
        QTest::addRow("a header") << QByteArray("[RecentFiles]\\");
        QTest::addRow("two backslashes: no continuation") << QByteArray("[RecentFiles]\nx=abc\\\\");
    }
    void apresUneLigneQuiSePoursuit()
    {
        QFETCH(QByteArray, avant);
        TexteIni texte(avant);
        const QString cle = QStringLiteral("RecentFiles/Recent1");
        texte.poser(cle, QStringLiteral("v"));
        QCOMPARE(TexteIni(texte.octets()).valeur(cle), std::optional<QString>(QStringLiteral("v")));
        QCOMPARE(QSettings(fichier(texte.octets()), QSettings::IniFormat).value(cle).toString(), QStringLiteral("v"));
    }

    // Section headers as Qt reads them: "General" in any case holds the keys without a group,
    // "%General" the group of that name, and a header ends at its first "]".
    void sectionsCommeQt()
    {
        const QByteArray octets = "[general]\nk=1\n[%general]\nm=2\n[a]b]\nn=3\n[GENERAL]\no=4\n";
        const QSettings qt(fichier(octets), QSettings::IniFormat);
        const TexteIni texte(octets);
        QCOMPARE(qt.allKeys().size(), 4);
        for (const QString &cle : qt.allKeys())
            QCOMPARE(texte.valeur(cle), std::optional<QString>(qt.value(cle).toString()));

        TexteIni ecrit;
        ecrit.poser(QStringLiteral("general/x"), QStringLiteral("g"));
        QCOMPARE(QSettings(fichier(ecrit.octets()), QSettings::IniFormat).value(QStringLiteral("general/x")).toString(),
                 QStringLiteral("g"));
    }

    // A key given twice, or a section given twice, reads as Qt reads it: the last one holds, and a
    // value set replaces that one.
    void dernierDonneLaValeur()
    {
        const QByteArray octets = "[R]\nk=1\n[S]\nk=x\n[R]\nk=2\n";
        const QSettings qt(fichier(octets), QSettings::IniFormat);
        TexteIni texte(octets);
        QCOMPARE(texte.valeur(QStringLiteral("R/k")),
                 std::optional<QString>(qt.value(QStringLiteral("R/k")).toString()));
        texte.poser(QStringLiteral("R/k"), QStringLiteral("3"));
        QCOMPARE(QSettings(fichier(texte.octets()), QSettings::IniFormat).value(QStringLiteral("R/k")).toString(),
                 QStringLiteral("3"));
        QCOMPARE(texte.valeur(QStringLiteral("R/absente")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestTexteIni)
#include "TestTexteIni.moc"
