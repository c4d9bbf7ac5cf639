/*
 * Checks file-path helpers against a real temporary tree. ExistFichier, ExistRepertoire and
 * RepertoireExiste are tried on an existing file, a hidden file and a folder, while
 * ExtraireNomFichier and RepertoireFichier split path text. init builds a fresh EnvironnementTest
 * before every test function and cleanup deletes it afterwards. Data rows are written with
 * placeholders that remplacer swaps for the real paths.
 */
#include "EnvironnementTest.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QDir>
#include <QTest>

class TestUtilitairesFichier : public QObject
{
    Q_OBJECT

    EnvironnementTest *m_env = nullptr;
    QString m_fichier; // an existing file
    QString m_cache;   // an existing hidden file
    QString m_dossier; // an existing folder

    // Replaces <F>, <H> and <D> in that order. modele is taken by value, so the caller's string is
    // left untouched.
    QString remplacer(QString modele) const
    {
        return modele.replace(QStringLiteral("<F>"), m_fichier)
            .replace(QStringLiteral("<H>"), m_cache)
            .replace(QStringLiteral("<D>"), m_dossier);
    }

private slots:
    void init()
    {
        m_env = new EnvironnementTest;
        m_dossier = m_env->chemin(QStringLiteral("Fiches"));
        m_fichier = m_dossier + QStringLiteral("/Robot 12.trvx");
        // The hidden case is a name starting with a dot, placed in the Menu folder of the program
        // directory.
        m_cache = m_env->dossierProgramme() + QStringLiteral("/Menu/.Usine");
        ecrireOctets(m_fichier, "x");
        ecrireOctets(m_cache, "\"\"\r\n");
    }
    void cleanup() { delete m_env; }

    // <F> an existing file, <H> a hidden one, <D> an existing folder.
    void existences_data()
    {
        QTest::addColumn<QString>("modele");
        QTest::addColumn<bool>("fichier");        // ExistFichier
        QTest::addColumn<bool>("repertoire");     // ExistRepertoire
        QTest::addColumn<bool>("repertoireBrut"); // RepertoireExiste
        QTest::addColumn<QString>("nettoye");     // the caller's text after the quote removal
        QTest::addRow("file") << "<F>" << true << false << false << "<F>";
        QTest::addRow("quoted file") << "\"<F>\"" << true << false << false << "<F>";
        // The quote inside the path is removed, so the text then names the existing file.
        QTest::addRow("quote inside") << "<D>/Robot \"12.trvx" << true << false << false << "<F>";
        QTest::addRow("hidden file") << "<H>" << true << false << false << "<H>";
        QTest::addRow("folder") << "<D>" << false << true << true << "<D>";
        QTest::addRow("folder with trailing separator") << "<D>/" << false << true << true << "<D>/";
        // ExistRepertoire strips the quotes and finds the folder, whereas RepertoireExiste
        // receives the raw text with its quotes and does not find it.
        QTest::addRow("quoted folder") << "\"<D>\"" << false << true << false << "<D>";
        // A file path with a trailing separator matches neither a file nor a folder.
        QTest::addRow("file with trailing separator") << "<F>/" << false << false << false << "<F>/";
        QTest::addRow("missing") << "<D>/absent.trvx" << false << false << false << "<D>/absent.trvx";
        QTest::addRow("empty") << "" << false << false << false << "";
        // Backslashes are accepted as separators here, and the text is left as it was.
        QTest::addRow("windows separators") << "<D>\\Robot 12.trvx" << true << false << false << "<D>\\Robot 12.trvx";
    }
    void existences()
    {
        QFETCH(QString, modele);
        QFETCH(bool, fichier);
        QFETCH(bool, repertoire);
        QFETCH(bool, repertoireBrut);
        QFETCH(QString, nettoye);
        const QString texte = remplacer(modele);

        // ExistFichier and ExistRepertoire take their argument by reference and strip quotes from
        // it, so each one gets its own copy for the checks below.
        QString a = texte, c = texte;
        QCOMPARE(ExistFichier(a), fichier);
        QCOMPARE(ExistRepertoire(c), repertoire);
        // RepertoireExiste gets the unmodified text, so it still sees any quotes.
        QCOMPARE(RepertoireExiste(texte), repertoireBrut);
        QCOMPARE(a, remplacer(nettoye));
        QCOMPARE(c, remplacer(nettoye));
    }

    void partiesDeChemin_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("repertoire");
        // clang-format off
        QTest::addRow("windows path") << "D:\\Fiches\\Robot 12.trvx" << "Robot 12.trvx" << "D:\\Fiches";
        QTest::addRow("under a drive root") << "C:\\x.trvx" << "x.trvx" << "C:";
        // A trailing backslash gives an empty name, and the folder part drops that separator.
        QTest::addRow("trailing backslash") << "D:\\Fiches\\" << "" << "D:\\Fiches";
        QTest::addRow("only a leading backslash") << "\\x.trvx" << "x.trvx" << "";
        // Text with no separator has neither a name nor a folder, because the name is only taken
        // after a separator.
        QTest::addRow("bare name") << "x.trvx" << "" << "";
        QTest::addRow("empty") << "" << "" << "";
        QTest::addRow("unix path") << "/home/u/a.trvx" << "a.trvx" << "/home/u";
        // Both kinds of separator split the path, and the last one decides where the name begins.
        QTest::addRow("mixed separators") << "D:\\Fiches/sous\\b.trvx" << "b.trvx" << "D:\\Fiches/sous";
        // clang-format on
    }
    void partiesDeChemin()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, nom);
        QFETCH(QString, repertoire);
        QCOMPARE(ExtraireNomFichier(chemin), nom);
        QCOMPARE(RepertoireFichier(chemin), repertoire);
    }
};

QTEST_GUILESS_MAIN(TestUtilitairesFichier)
#include "TestUtilitairesFichier.moc"
