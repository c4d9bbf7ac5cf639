/*
 * Tests the recent-files settings in two ways. AffectFichierRecent is called directly on four
 * Recent slots and the Ouvrir key, and LireFichiersRecents must return the first four. A separate
 * program is then given a settings file and a series of commands, killed with SIGKILL, and the
 * file is read back to show which commands' values survived.
 */
#include "EnvironnementTest.h"
#include "ProgrammeExterne.h"

#include "platform/ReglagesRegistre.h"
#include "sheetfile/FichiersRecents.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestFichiersRecents : public QObject
{
    Q_OBJECT

private slots:
    void affecter_data()
    {
        QTest::addColumn<QStringList>("avant"); // Recent1..4, then Ouvrir
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QStringList>("apres");
        // clang-format off
        QTest::addRow("first save ever") << QStringList{"", "", "", "", ""} << "D:\\Fiches\\a.trvx"
                                         << QStringList{"D:\\Fiches\\a.trvx", "", "", "", "D:\\Fiches\\a.trvx"};
        // E enters at Recent1, A to C move down one slot, D falls off the end, and Ouvrir becomes
        // E.
        QTest::addRow("full list drops the oldest") << QStringList{"A", "B", "C", "D", "D"} << "E"
                                                    << QStringList{"E", "A", "B", "C", "E"};
        // A file already listed moves nothing, and Ouvrir keeps X rather than taking C.
        QTest::addRow("listed file stays in place") << QStringList{"A", "B", "C", "D", "X"} << "C"
                                                    << QStringList{"A", "B", "C", "D", "X"};
        // a.trvx and A.trvx count as two files, so A.trvx is pushed in front of a.trvx.
        QTest::addRow("letter case counts") << QStringList{"a.trvx", "", "", "", "a.trvx"} << "A.trvx"
                                            << QStringList{"A.trvx", "a.trvx", "", "", "A.trvx"};
        // clang-format on
    }
    void affecter()
    {
        QFETCH(QStringList, avant);
        QFETCH(QString, fichier);
        QFETCH(QStringList, apres);
        EnvironnementTest env;
        const QStringList cles = {CleRegistre::Recent1, CleRegistre::Recent2, CleRegistre::Recent3,
                                  CleRegistre::Recent4, CleRegistre::Ouvrir};
        for (int i = 0; i < cles.size(); ++i) {
            // Empty values are never written, so those keys stay absent, and reading them gives
            // the "" that apres expects.
            if (!avant[i].isEmpty())
                ReglagesRegistre::ecrire(cles[i], avant[i]);
        }
        AffectFichierRecent(fichier);
        QStringList lu;
        for (const QString &cle : cles)
            lu << ReglagesRegistre::lire(cle);
        QCOMPARE(lu, apres);
        const auto liste = LireFichiersRecents();
        // Only Recent1 to Recent4 are compared, in slot order; Ouvrir is not part of the list.
        QCOMPARE(QStringList(liste.begin(), liste.end()), apres.mid(0, 4));
    }

    // The program killed outright once commands have returned: the settings file holds all they
    // entered; a command still under way when the kill comes leaves the file as the last finished
    // command left it, none of its values in it. Files are named by letter; "" is an empty value.
    void tueApresCommandes_data()
    {
        QTest::addColumn<QStringList>("finies");
        QTest::addColumn<QString>("enCours");   // "" : none
        QTest::addColumn<QStringList>("apres"); // Recent1..4, then Ouvrir
        QTest::addRow("one command") << QStringList{"a"} << QString() << QStringList{"a", "", "", "", "a"};
        QTest::addRow("five commands") << QStringList{"a", "b", "c", "d", "e"} << QString()
                                       << QStringList{"e", "d", "c", "b", "e"};
        QTest::addRow("killed inside a command") << QStringList{"a", "b"} << "c" << QStringList{"b", "a", "", "", "b"};
    }
    void tueApresCommandes()
    {
        QFETCH(QStringList, finies);
        QFETCH(QString, enCours);
        QFETCH(QStringList, apres);
        QTemporaryDir dossier;
        const QString reglages = dossier.filePath(QStringLiteral("reglages.ini"));
        // The arguments run: settings path, then --en-cours if a command is to be left unfinished,
        // then the finished files, then the unfinished one last.
        QStringList arguments{reglages};
        if (!enCours.isEmpty())
            arguments << QStringLiteral("--en-cours");
        arguments << finies;
        if (!enCours.isEmpty())
            arguments << enCours;

        ProgrammeExterne programme(QStringLiteral(TREVOLUX_COMMANDES_RECENTES), arguments);
        // One line is expected per command, counting the unfinished one, each awaited up to 10000
        // ms. The kill comes only after every line has arrived; for "killed inside a command" that
        // is three lines.
        const qsizetype annonces = finies.size() + (enCours.isEmpty() ? 0 : 1);
        qsizetype lignes = 0;
        while (lignes < annonces && programme.ligne(10000))
            ++lignes;
        QCOMPARE(lignes, annonces);
        programme.tuer();
        QVERIFY(programme.attendre(10000));
        // The program must have ended by the kill signal, not by exiting on its own.
        QCOMPARE(programme.signal(), SIGKILL);

        // The values are read straight from the file the killed program wrote, by its path.
        const QSettings stockes(reglages, QSettings::IniFormat);
        QStringList lu;
        for (const QString &cle : {CleRegistre::Recent1, CleRegistre::Recent2, CleRegistre::Recent3,
                                   CleRegistre::Recent4, CleRegistre::Ouvrir})
            lu << stockes.value(cle).toString();
        QCOMPARE(lu, apres);
    }
};

QTEST_GUILESS_MAIN(TestFichiersRecents)
#include "TestFichiersRecents.moc"
