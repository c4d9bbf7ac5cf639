#include "platform/Chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
        QTest::addRow("exact") << QStringList{"Images/Angle0.jpg"} << "Images/Angle0.jpg" << "Images/Angle0.jpg";
        QTest::addRow("file in another case") << QStringList{"Images/Angle0.jpg"} << "Images/ANGLE0.JPG"
                                              << "Images/Angle0.jpg";
        QTest::addRow("folder and file, backslashes")
            << QStringList{"Images/imagesPDF/PA.jpg"} << "IMAGES\\ImagesPdf\\pa.jpg" << "Images/imagesPDF/PA.jpg";
        QTest::addRow("missing file keeps its name") << QStringList{"Images/Angle0.jpg"} << "images/LogoSR1"
                                                     << "Images/LogoSR1";
        QTest::addRow("missing folder keeps the path") << QStringList{} << "Fonts/Helvetica.afm"
                                                       << "Fonts/Helvetica.afm";
        QTest::addRow("two spellings: the first in name order")
            << QStringList{"Images/logo.jpg", "Images/LOGO.jpg"} << "Images/Logo.jpg" << "Images/LOGO.jpg";
    }
    void resoudreSansCasse()
    {
        QFETCH(QStringList, presents);
        QFETCH(QString, demande);
        QFETCH(QString, attendu);
        QTemporaryDir racine;
        for (const QString &fichier : std::as_const(presents)) {
            QVERIFY(QDir(racine.path()).mkpath(QFileInfo(fichier).path()));
            QFile f(racine.filePath(fichier));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(::resoudreSansCasse(racine.path() + u'/' + demande), racine.filePath(attendu));
    }
};

QTEST_GUILESS_MAIN(TestChemins)
#include "TestChemins.moc"
