/*
 * Drives ChoixFichiers through scripted steps (clicks, key codes sent to the file list, whole-list
 * choices), then checks the chosen names, their count and their quoted text. suites_data gives
 * each row's steps with the expected names and text, and suites replays them in order on a fresh
 * object. chemins checks the full paths and the emptying.
 */
#include "sheetfile/ChoixFichiers.h"

#include <QTest>

// A step: "c:<name>" a click, "k:<code>" a key down in the file list, "t:<a|b|..>" every file.
class TestChoixFichiers : public QObject
{
    Q_OBJECT

private slots:
    void suites_data()
    {
        QTest::addColumn<QStringList>("etapes");
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QString>("texte");
        // clang-format off
        QTest::addRow("one click chooses") << QStringList{"c:a.trvx"} << QStringList{"a.trvx"} << "\"a.trvx\"";
        // A click on a name already chosen takes it out, so three clicks leave only the second
        // name.
        QTest::addRow("a, b, a again leaves b") << QStringList{"c:a.trvx", "c:b.trvx", "c:a.trvx"}
                                                << QStringList{"b.trvx"} << "\"b.trvx\"";
        QTest::addRow("middle one removed") << QStringList{"c:a", "c:b", "c:c", "c:b"} << QStringList{"a", "c"}
                                            << "\"a\",\"c\"";
        // Names match whole: "a.trvx" is no match for the end of "ba.trvx", so both stay chosen.
        QTest::addRow("a name inside another is another") << QStringList{"c:ba.trvx", "c:a.trvx"}
                                                          << QStringList{"ba.trvx", "a.trvx"}
                                                          << "\"ba.trvx\",\"a.trvx\"";
        QTest::addRow("letter case counts") << QStringList{"c:a.trvx", "c:A.trvx"}
                                            << QStringList{"a.trvx", "A.trvx"} << "\"a.trvx\",\"A.trvx\"";
        // The key marks the next click so that it changes nothing: "a" is passed over and "b"
        // chosen.
        QTest::addRow("arrow down: the next click chooses nothing")
            << QStringList{"k:40", "c:a.trvx", "c:b.trvx"} << QStringList{"b.trvx"} << "\"b.trvx\"";
        // Each mark consumes one click, so neither name is chosen and the text is empty.
        QTest::addRow("up and right too") << QStringList{"k:38", "c:a", "k:39", "c:b"} << QStringList{} << "";
        QTest::addRow("left arrow is no arrow here") << QStringList{"k:37", "c:a"} << QStringList{"a"} << "\"a\"";
        // Two key presses make one mark: the first click is consumed and the second chooses "a".
        QTest::addRow("the mark waits for a click") << QStringList{"k:40", "k:40", "c:a", "c:a"}
                                                    << QStringList{"a"} << "\"a\"";
        // choisirTous replaces the earlier choice, so "x" is gone.
        QTest::addRow("every file") << QStringList{"c:x", "t:a|b|c"} << QStringList{"a", "b", "c"}
                                    << "\"a\",\"b\",\"c\"";
        // Each name is quoted, so a comma inside one does not split it.
        QTest::addRow("a comma stays in its name") << QStringList{"c:a,b.trvx"} << QStringList{"a,b.trvx"}
                                                   << "\"a,b.trvx\"";
        // clang-format on
    }
    void suites()
    {
        QFETCH(QStringList, etapes);
        QFETCH(QStringList, noms);
        QFETCH(QString, texte);
        ChoixFichiers choix;
        for (const QString &etape : etapes) {
            // The two-character prefix is dropped; any step that is not "c:" or "k:" is read as a
            // "|"-separated list.
            const QString valeur = etape.mid(2);
            if (etape.startsWith(QLatin1String("c:")))
                choix.clic(valeur);
            else if (etape.startsWith(QLatin1String("k:")))
                choix.toucheListe(valeur.toInt());
            else
                choix.choisirTous(valeur.split(QLatin1Char('|')));
        }
        QCOMPARE(choix.noms(), noms);
        QCOMPARE(choix.nombre(), noms.size());
        // Quoted names joined by commas with no spaces; an empty choice gives "".
        QCOMPARE(choix.texte(), texte);
    }

    void chemins()
    {
        ChoixFichiers choix;
        choix.clic(QStringLiteral("b.trvx"));
        choix.clic(QStringLiteral("a,1.trvx"));
        // Folder and name are joined with "/", in the order of the clicks.
        QCOMPARE(choix.chemins(QStringLiteral("/d/fiches")), (QStringList{"/d/fiches/b.trvx", "/d/fiches/a,1.trvx"}));
        choix.vider();
        QVERIFY(choix.estVide());
        // After vider, any folder gives no paths.
        QVERIFY(choix.chemins(QStringLiteral("/d")).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestChoixFichiers)
#include "TestChoixFichiers.moc"
