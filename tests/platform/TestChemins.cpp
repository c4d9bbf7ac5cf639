/*
 * Tests the lookup of a path whose letters may be in another case than on disk, and the check
 * whether two paths reach one file, each against real files made in a fresh temporary folder. The
 * data rows of resoudreSansCasse give the files to make, the path asked for (in any case and with
 * either separator) and the path expected back. The test checks both resoudreSansCasse and
 * trouverSansCasse, and the state trouverSansCasse gives with its path. changementsDuDossierVus
 * changes one folder between lookups, and memeFichier builds a file with a copy, symbolic links
 * and a hard link to it.
 */
#include "platform/Chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <system_error>

// The program's own names are spelt two ways; on a file system that tells letter cases apart the
// path must still reach the file that is there.
class TestChemins : public QObject
{
    Q_OBJECT

private slots:
    void resoudreSansCasse_data()
    {
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<QString>("demande");
        QTest::addColumn<QString>("attendu");
        // clang-format off
        QTest::addRow("exact") << QStringList{"Images/Angle0.jpg"} << "Images/Angle0.jpg" << "Images/Angle0.jpg";
        QTest::addRow("file in another case") << QStringList{"Images/Angle0.jpg"} << "Images/ANGLE0.JPG"
                                              << "Images/Angle0.jpg";
        QTest::addRow("folder and file, backslashes")
            << QStringList{"Images/imagesPDF/PA.jpg"} << "IMAGES\\ImagesPdf\\pa.jpg" << "Images/imagesPDF/PA.jpg";
        // The folder is matched in its own case while the missing last name is kept as asked:
        // "images/LogoSR1" gives "Images/LogoSR1".
        QTest::addRow("missing file keeps its name") << QStringList{"Images/Angle0.jpg"} << "images/LogoSR1"
                                                     << "Images/LogoSR1";
        // With no folder at all the whole path comes back as it was asked.
        QTest::addRow("missing folder keeps the path") << QStringList{} << "Fonts/Helvetica.afm"
                                                       << "Fonts/Helvetica.afm";
        // A file where a folder is expected is not gone into, so the path stays unchanged.
        QTest::addRow("a file in the place of a folder") << QStringList{"Images/Angle0.jpg"} << "Images/Angle0.jpg/x"
                                                         << "Images/Angle0.jpg/x";
        // Two names that differ only in case; in code point order 'L' (0x4C) comes before 'l'
        // (0x6C), so "LOGO.jpg" is the one expected.
        QTest::addRow("two spellings: the first in name order")
            << QStringList{"Images/logo.jpg", "Images/LOGO.jpg"} << "Images/Logo.jpg" << "Images/LOGO.jpg";
        // clang-format on
    }
    void resoudreSansCasse()
    {
        QFETCH(QStringList, presents);
        QFETCH(QString, demande);
        QFETCH(QString, attendu);
        // Each row gets its own temporary folder, removed at the end of the scope, so no row sees
        // another's files.
        QTemporaryDir racine;
        for (const QString &fichier : std::as_const(presents)) {
            // Makes the file's folders first, e.g. "Images/imagesPDF" for PA.jpg.
            QVERIFY(QDir(racine.path()).mkpath(QFileInfo(fichier).path()));
            QFile f(racine.filePath(fichier));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Sizes of their own, so that one file's state is not taken for another's.
            QVERIFY(f.write(fichier.toUtf8()) > 0);
        }
        // The expected path is built with forward slashes, so a request written with backslashes
        // must come back with '/'.
        QCOMPARE(::resoudreSansCasse(racine.path() + u'/' + demande), racine.filePath(attendu));
        // The state given with the path is that of the file found, and none for a missing one.
        const CheminTrouve trouve = trouverSansCasse(racine.path() + u'/' + demande);
        QCOMPARE(trouve.chemin, racine.filePath(attendu));
        // For the rows of a missing file, attendu is not among presents, so the state must be
        // empty; for found files it must be there.
        QCOMPARE(trouve.etat.has_value(), presents.contains(attendu));
        // Compares the whole optional, so the state given matches a fresh look at the path found,
        // for both present and missing files.
        QVERIFY(trouve.etat == etatFichier(trouve.chemin));
    }

    // A name that comes, goes or changes its case right after a look in its folder is seen at
    // the next look, however soon.
    void changementsDuDossierVus()
    {
        QTemporaryDir racine;
        QVERIFY(QDir(racine.path()).mkpath(QStringLiteral("Images")));
        const auto creer = [&](const QString &nom) {
            QFile f(racine.filePath(nom));
            return f.open(QIODevice::WriteOnly);
        };
        const QString demande = racine.filePath(QStringLiteral("Images/ANGLE1.JPG"));
        QVERIFY(creer(QStringLiteral("Images/Angle0.jpg")));
        // Only Angle0.jpg exists, so ANGLE1.JPG matches nothing and is returned as asked.
        QCOMPARE(::resoudreSansCasse(demande), demande);
        QVERIFY(creer(QStringLiteral("Images/Angle1.jpg")));
        QCOMPARE(::resoudreSansCasse(demande), racine.filePath(QStringLiteral("Images/Angle1.jpg")));
        // Renaming to another case alone must change what the next lookup returns.
        QVERIFY(QFile::rename(racine.filePath(QStringLiteral("Images/Angle1.jpg")),
                              racine.filePath(QStringLiteral("Images/aNGLE1.jpg"))));
        QCOMPARE(::resoudreSansCasse(demande), racine.filePath(QStringLiteral("Images/aNGLE1.jpg")));
        QVERIFY(QFile::remove(racine.filePath(QStringLiteral("Images/aNGLE1.jpg"))));
        // Once the file is gone, the path asked for comes back unchanged again.
        QCOMPARE(::resoudreSansCasse(demande), demande);
    }

    // One file, whatever reaches it; two files, however alike their paths.
    void memeFichier_data()
    {
        QTest::addColumn<QString>("autre");
        QTest::addColumn<bool>("meme");
        QTest::addRow("the same path") << "d/a.trvd" << true;
        // "d/../d/.//a.trvd" names d/a.trvd once the dots and the doubled separator are taken out.
        QTest::addRow("dots and doubled separators") << "d/../d/.//a.trvd" << true;
        QTest::addRow("backslashes") << "d\\a.trvd" << true;
        QTest::addRow("a symbolic link") << "lien" << true;
        QTest::addRow("a symbolic link to the folder") << "dossier-lien/a.trvd" << true;
        // A hard link is a second name for the same file, with a path that shares nothing with the
        // first.
        QTest::addRow("a hard link") << "dur" << true;
        // The copy has the same, empty, contents but is another file, so equal contents are not
        // enough.
        QTest::addRow("a copy") << "copie" << false;
        QTest::addRow("a missing file") << "absent" << false;
    }
    void memeFichier()
    {
        QFETCH(QString, autre);
        QFETCH(bool, meme);
        QTemporaryDir racine;
        QVERIFY(QDir(racine.path()).mkpath(QStringLiteral("d")));
        const QString fichier = racine.filePath(QStringLiteral("d/a.trvd"));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(QFile::copy(fichier, racine.filePath(QStringLiteral("copie"))));
        QVERIFY(QFile::link(fichier, racine.filePath(QStringLiteral("lien"))));
        QVERIFY(QFile::link(racine.filePath(QStringLiteral("d")), racine.filePath(QStringLiteral("dossier-lien"))));
        std::error_code ec;
        // The error_code overload reports a failure in ec instead of throwing; the next check
        // fails the test on it.
        std::filesystem::create_hard_link(fichier.toStdString(), racine.filePath(QStringLiteral("dur")).toStdString(),
                                          ec);
        QVERIFY(!ec);
        QCOMPARE(::memeFichier(fichier, racine.path() + u'/' + autre), meme);
        // The same pair in the other order must give the same answer.
        QCOMPARE(::memeFichier(racine.path() + u'/' + autre, fichier), meme);
    }
};

QTEST_GUILESS_MAIN(TestChemins)
#include "TestChemins.moc"
