#include "EnvironnementTest.h"
#include "LecturePdf.h"

#include <QFile>
#include <QTest>

// The user guides the build writes with the product's own writer are real documents that a
// reader opens, in the language of their file, with their chapters as bookmarks.
class TestGuideUtilisateur : public QObject
{
    Q_OBJECT

private slots:
    void guides_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("chapitre");
        QTest::addRow("French") << "Doc/Aide.pdf" << "Trevolux - Guide de l'utilisateur" << "Démarrage";
        QTest::addRow("English") << "Doc/Aide_En.pdf" << "Trevolux - User guide" << "Starting";
    }
    void guides()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, titre);
        QFETCH(QString, chapitre);
        EnvironnementTest env;
        const QString chemin = env.dossierProgramme() + QLatin1Char('/') + fichier;
        QVERIFY2(QFile::exists(chemin), qPrintable(chemin));
        VERIFIER_QPDF(chemin);
        const QString pdftotext = programme(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        const QString texte = QString::fromUtf8(executer(pdftotext, {chemin, QStringLiteral("-")}));
        QVERIFY2(texte.startsWith(titre), qPrintable(texte.left(80)));
        QVERIFY(texte.contains(chapitre));
        const QString pdfinfo = programme(QStringLiteral("pdfinfo"));
        const QString info = QString::fromUtf8(executer(pdfinfo, {chemin}));
        QVERIFY2(info.contains(QStringLiteral("Title:")) && info.contains(titre), qPrintable(info));
    }
};

QTEST_GUILESS_MAIN(TestGuideUtilisateur)
#include "TestGuideUtilisateur.moc"
