/*
 * Checks NomFichierEnCours, which stores the last part of a path in the caller's string and
 * returns it followed by TitreFenetre::Suffixe. It also checks TitreFenetre::nouvelleFiche, which
 * gives the title of an unnamed sheet in each language.
 */
#include "sheetmodel/TitreFenetre.h"

#include <QTest>

class TestTitreFenetre : public QObject
{
    Q_OBJECT

private slots:
    void nomFichierEnCours_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("nom");
        // clang-format off
        QTest::addRow("windows path") << "D:\\Fiches\\Robot 12.trvx" << "Robot 12.trvx";
        QTest::addRow("unix path") << "/home/u/Trevolux_125.trvx" << "Trevolux_125.trvx";
        QTest::addRow("bare name") << "Robot.trvx" << "Robot.trvx";
        // Backslash counts as a separator, so a trailing one leaves an empty name and a title of
        // only the suffix.
        QTest::addRow("trailing backslash") << "D:\\Fiches\\" << "";
        QTest::addRow("empty") << "" << "";
        // clang-format on
    }
    void nomFichierEnCours()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, nom);
        // Seeded with another value to show that the call overwrites it, even with an empty name.
        QString memoire = QStringLiteral("ancien");
        QCOMPARE(NomFichierEnCours(chemin, &memoire), nom + QStringLiteral(" - VORN International"));
        QCOMPARE(memoire, nom);
    }

    void suffixeDeVingtEtUnCaracteres() { QCOMPARE(TitreFenetre::Suffixe.size(), 21); }

    void nouvelleFiche_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("titre");
        QTest::addRow("French") << Langue::Fr << "Nouvelle Fiche - VORN International";
        QTest::addRow("English") << Langue::En << "New Sheet - VORN International";
        // Any other language gets a bare title without the suffix.
        QTest::addRow("other language") << Langue::Autre << "Fiche paramètres";
    }
    void nouvelleFiche()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, titre);
        QCOMPARE(TitreFenetre::nouvelleFiche(langue), titre);
    }
};

QTEST_GUILESS_MAIN(TestTitreFenetre)
#include "TestTitreFenetre.moc"
