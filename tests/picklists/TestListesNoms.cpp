/*
 * Drives the ListesNoms calls EcrireListeNom, confirmerNom, VerifListeNom and pourActivation
 * against the approver name file and checks its bytes afterwards. Rows trace short names, names
 * that differ only by blanks or case, empty names and missing files through each call. Two further
 * tests use the verifier file to check what EcrireListeNom returns and how repeated empty names
 * from sheets behave.
 */
#include "EnvironnementTest.h"

#include "picklists/CacheListes.h"
#include "picklists/ListesNoms.h"

#include <QFile>
#include <QTest>

// The verifier's and approver's name lists: the three occasions a name joins its list, each with
// its own test for "already listed".
class TestListesNoms : public QObject
{
    Q_OBJECT

private slots:
    void ajout_data()
    {
        QTest::addColumn<QString>(
            "occasion"); // leave: a box is left; ok: OK; sheet: a sheet was read; show: the window opens
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("avant"); // null: no file
        QTest::addColumn<QByteArray>("apres");
        // A null array means the file must not exist, while QByteArray("") is non-null and means
        // an existing empty file.
        const QByteArray aucun;
        const QByteArray jean("\"Jean Dupont\"\r\n");
        // clang-format off
        QTest::addRow("leave: one letter") << "leave" << "J" << jean << jean;
        QTest::addRow("ok: one letter") << "ok" << "J" << jean << jean + "\"J\"\r\n";
        // Leaving the box treats a name that differs only by blanks as listed, while OK adds it.
        QTest::addRow("leave: only blanks differ") << "leave" << "JeanDupont" << jean << jean;
        QTest::addRow("ok: only blanks differ") << "ok" << "JeanDupont" << jean << jean + "\"JeanDupont\"\r\n";
        // Case counts, so a lower-case spelling of a listed name is added.
        QTest::addRow("leave: case differs") << "leave" << "jean dupont" << jean << jean + "\"jean dupont\"\r\n";
        QTest::addRow("ok: listed") << "ok" << "Jean Dupont" << jean << jean;
        QTest::addRow("ok: empty name") << "ok" << "" << jean << jean;
        QTest::addRow("leave: missing file created") << "leave" << "Paul" << aucun << QByteArray("\"Paul\"\r\n");
        QTest::addRow("ok: missing file created") << "ok" << "Paul" << aucun << QByteArray("\"Paul\"\r\n");
        // OK with an empty name still creates the missing file but leaves it empty.
        QTest::addRow("ok: missing file, empty name") << "ok" << "" << aucun << QByteArray("");
        QTest::addRow("sheet: missing file not created") << "sheet" << "Paul" << aucun << aucun;
        QTest::addRow("sheet: new name") << "sheet" << "Paul" << jean << jean + "\"Paul\"\r\n";
        QTest::addRow("sheet: listed without blanks") << "sheet" << "JeanDupont" << jean << jean;
        // From a sheet, an empty name is written as a bare CRLF line, unless a line of only blanks
        // is already listed.
        QTest::addRow("sheet: empty name is an empty line") << "sheet" << "" << jean << jean + "\r\n";
        QTest::addRow("sheet: empty name, blank line listed") << "sheet" << "" << QByteArray("\"  \"\r\n") << QByteArray("\"  \"\r\n");
        QTest::addRow("show: missing file holds the sheet's name") << "show" << "Paul" << aucun << QByteArray("\"Paul\"\r\n");
        QTest::addRow("show: missing file, no name") << "show" << "" << aucun << QByteArray("");
        QTest::addRow("show: existing file untouched") << "show" << "Paul" << jean << jean;
        // clang-format on
    }
    void ajout()
    {
        QFETCH(QString, occasion);
        QFETCH(QString, nom);
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, apres);
        EnvironnementTest env;
        const QString chemin = env.fichierMenu(QStringLiteral("NomApprobateur"));
        if (!avant.isNull())
            ecrireOctets(chemin, avant);
        CacheListes cache;
        // Field 2 targets NomApprobateur. The show occasion must also report the list as read.
        if (occasion == u"leave")
            ListesNoms::EcrireListeNom(2, nom, cache);
        else if (occasion == u"ok")
            QVERIFY(ListesNoms::confirmerNom(2, nom, cache));
        else if (occasion == u"sheet")
            ListesNoms::VerifListeNom(2, nom, cache);
        else
            QCOMPARE(ListesNoms::pourActivation(2, nom, cache).etat, CacheListes::Etat::Lue);
        // File existence must match whether apres is null, and then the bytes must equal apres.
        QCOMPARE(QFile::exists(chemin), !apres.isNull());
        QCOMPARE(lireOctets(chemin), apres);
    }

    // The box is offered the list again only when the name joined an existing file.
    void listeAReproposer()
    {
        // EcrireListeNom returns the full list only when the name was appended to a file that
        // already existed. Creating the file gives nullopt, "Ma rie" matches Marie without blanks
        // and adds nothing, and field 3 yields nullopt.
        EnvironnementTest env;
        CacheListes cache;
        QCOMPARE(ListesNoms::EcrireListeNom(1, QStringLiteral("Paul"), cache), std::nullopt);
        QCOMPARE(ListesNoms::EcrireListeNom(1, QStringLiteral("Marie"), cache), (QStringList{"Paul", "Marie"}));
        QCOMPARE(ListesNoms::EcrireListeNom(1, QStringLiteral("Ma rie"), cache), std::nullopt);
        QCOMPARE(ListesNoms::EcrireListeNom(3, QStringLiteral("Marie"), cache), std::nullopt);
    }

    void deuxFichesSansNoms()
    {
        EnvironnementTest env;
        const QString chemin = env.fichierMenu(QStringLiteral("NomVerificateur"));
        ecrireOctets(chemin, "\"Jean\"\r\n");
        CacheListes cache;
        // The first empty name appends an empty line and returns true; the second finds that line
        // and returns false.
        QVERIFY(ListesNoms::VerifListeNom(1, QString(), cache));
        QVERIFY(!ListesNoms::VerifListeNom(1, QString(), cache));
        QCOMPARE(lireOctets(chemin), QByteArray("\"Jean\"\r\n\r\n"));
    }
};

// Runs without a GUI application; the moc include is needed for this .cpp's Q_OBJECT class.
QTEST_GUILESS_MAIN(TestListesNoms)
#include "TestListesNoms.moc"
