/*
 * Checks that the command line, passed through ligneCommande then cheminLigneCommande, gives the
 * sheet path to open. The first argument is never part of it, split arguments are rejoined with
 * one blank, and surrounding double quotes are dropped.
 */
#include "sheetmodel/LigneCommande.h"

#include <QTest>

class TestLigneCommande : public QObject
{
    Q_OBJECT

private slots:
    void ligne_data();
    void ligne();
};

void TestLigneCommande::ligne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("chemin");
    // clang-format off
    QTest::newRow("none") << QStringList{"trevolux"} << "";
    QTest::newRow("one path") << QStringList{"trevolux", "/home/u/a.trvx"} << "/home/u/a.trvx";
    QTest::newRow("split at blanks") << QStringList{"trevolux", "/home/u/mes", "fiches/a.trvx"} << "/home/u/mes fiches/a.trvx";
    QTest::newRow("quoted, blanks inside") << QStringList{"trevolux", "\"C:\\Mes fiches\\a.trvx\""}
                                           << "C:\\Mes fiches\\a.trvx";
    // Each quoted argument loses its quotes, and the two are joined by a blank into one path
    // rather than read as two files.
    QTest::newRow("two quoted paths are one") << QStringList{"trevolux", "\"a.trvx\"", "\"b.trvx\""} << "a.trvx b.trvx";
    // clang-format on
}

void TestLigneCommande::ligne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, chemin);
    QCOMPARE(cheminLigneCommande(ligneCommande(arguments)), chemin);
}

QTEST_APPLESS_MAIN(TestLigneCommande)
#include "TestLigneCommande.moc"
