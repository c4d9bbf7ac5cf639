/*
 * Checks NomsPdf through table-driven cases. nomPropose builds a PDF name from the window title,
 * the sheet's path, its number and the language. cheminPdf places the PDF beside a sheet, and
 * porteNomPdf tells whether the sheet's own path already carries that PDF name.
 */
#include "sheetpdf/NomsPdf.h"

#include <QTest>

class TestNomsPdf : public QObject
{
    Q_OBJECT

private slots:
    void nomPropose_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("fiche");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("nom");
        // With this title and an empty path, the proposal comes from the number, as "Trevolux_"
        // followed by it.
        const QString nouvelle = QStringLiteral("Nouvelle Fiche - VORN International");
        // clang-format off
        QTest::addRow("new sheet") << nouvelle << "" << "12" << Langue::Fr << "Trevolux_12";
        QTest::addRow("group-task-programme") << nouvelle << "" << "1-2-3" << Langue::Fr << "Trevolux_1-2-3";
        // A letter in the number is expected in capitals: "12b" gives "Trevolux_12B".
        QTest::addRow("in capitals") << nouvelle << "" << "12b" << Langue::Fr << "Trevolux_12B";
        // An empty number gives a word in the chosen language instead of a number.
        QTest::addRow("blank, French") << nouvelle << "" << "" << Langue::Fr << "Trevolux_Vierge";
        QTest::addRow("blank, English") << "New Sheet - VORN International" << "" << "" << Langue::En << "Trevolux_Blank";
        // Once a path is given, the name is the file's base name without its extension, whatever
        // the number.
        QTest::addRow("saved sheet") << "Cordon 12.trvx - VORN International" << "C:\\Fiches\\Cordon 12.trvx" << "12"
                                     << Langue::Fr << "Cordon 12";
        // Only the last extension is dropped, matched in any letter case.
        QTest::addRow("extension in capitals") << "a.b.TRVX - VORN International" << "/home/u/a.b.TRVX" << "12" << Langue::En
                                               << "a.b";
        QTest::addRow("short name") << "a.trvx - VORN International" << "/x/a.trvx" << "12" << Langue::Fr << "a";
        // The dot in the folder name is not taken for an extension.
        QTest::addRow("no extension") << "fiche - VORN International" << "/x.d/fiche" << "12" << Langue::Fr << "fiche";
        // A title without the usual suffix and no path still gives the numbered name.
        QTest::addRow("no file") << "Fiche paramètres" << "" << "7" << Langue::Fr << "Trevolux_7";
        // clang-format on
    }
    void nomPropose()
    {
        QFETCH(QString, titre);
        QFETCH(QString, fiche);
        QFETCH(QString, numero);
        QFETCH(Langue, langue);
        QFETCH(QString, nom);
        QCOMPARE(NomsPdf::nomPropose(titre, fiche, numero, langue), nom);
    }

    void cheminPdf_data()
    {
        QTest::addColumn<QString>("fiche");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<bool>("porteNomPdf");
        // clang-format off
        QTest::addRow("sheet") << "/d/a.trvx" << "/d/a.pdf" << false;
        // The extension becomes a lower-case "pdf" whatever its case, while the base name keeps
        // its capitals.
        QTest::addRow("capitals") << "/d/A.TRVX" << "/d/A.pdf" << false;
        QTest::addRow("two dots, backslashes") << "C:\\d\\a.b.Trvx" << "C:\\d\\a.b.pdf" << false;
        QTest::addRow("no extension, dotted folder") << "/d.x/a" << "/d.x/a.pdf" << false;
        // A sheet whose extension is PDF in any letter case maps to the same name with a
        // lower-case "pdf", so porteNomPdf flags it.
        QTest::addRow("a sheet named as its PDF") << "/d/a.PDF" << "/d/a.pdf" << true;
        // clang-format on
    }
    void cheminPdf()
    {
        QFETCH(QString, fiche);
        QFETCH(QString, pdf);
        QFETCH(bool, porteNomPdf);
        QCOMPARE(NomsPdf::cheminPdf(fiche), pdf);
        QCOMPARE(NomsPdf::porteNomPdf(fiche), porteNomPdf);
    }
};

// Only strings are handled, so no GUI application object is built.
QTEST_GUILESS_MAIN(TestNomsPdf)
#include "TestNomsPdf.moc"
