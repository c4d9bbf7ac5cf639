#include "EnvironnementTest.h"
#include "LecturePdf.h"

#include <QFile>
#include <QRegularExpression>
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
        // clang-format off
        QTest::addRow("French") << "Doc/Aide.pdf" << "Trevolux - Guide de l'utilisateur" << "Démarrage";
        QTest::addRow("English") << "Doc/Aide_En.pdf" << "Trevolux - User guide" << "Starting";
        // clang-format on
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

    // After a page break the text goes on in its own size: the first line of every page is
    // taller than the footer's small print that ends the page before.
    void suiteDePageDansSaTaille_data() { guides_data(); }
    void suiteDePageDansSaTaille()
    {
        QFETCH(QString, fichier);
        EnvironnementTest env;
        const QString chemin = env.dossierProgramme() + QLatin1Char('/') + fichier;
        const QString pdftotext = programme(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        const QString boites =
            QString::fromUtf8(executer(pdftotext, {QStringLiteral("-bbox"), chemin, QStringLiteral("-")}));
        const QStringList pages = boites.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1);
        QVERIFY(pages.size() >= 3);
        static const QRegularExpression mot(QStringLiteral(R"re(yMin="([0-9.]+)"[^>]*yMax="([0-9.]+)">([^<]*)<)re"));
        for (qsizetype n = 1; n < pages.size(); ++n) {
            QList<QRegularExpressionMatch> mots;
            for (const QRegularExpressionMatch &m : mot.globalMatch(pages[n]))
                mots.append(m);
            QVERIFY(mots.size() > 2);
            const auto hauteur = [](const QRegularExpressionMatch &m) {
                return m.captured(2).toDouble() - m.captured(1).toDouble();
            };
            QVERIFY2(hauteur(mots.first()) > 1.15 * hauteur(mots.last()),
                     qPrintable(QStringLiteral("page %1 begins with %2 in the footer's size")
                                    .arg(n + 1)
                                    .arg(mots.first().captured(3))));
        }
    }
};

QTEST_GUILESS_MAIN(TestGuideUtilisateur)
#include "TestGuideUtilisateur.moc"
