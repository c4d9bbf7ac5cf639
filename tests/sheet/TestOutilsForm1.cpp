/*
 * Tests free helper functions used around the main form. They cover how texteHeure writes a time,
 * which language codes marquesDate knows, and how a file path is rebuilt from command-line
 * arguments. They also cover the choice suiteFermeture makes from the save question's answer and
 * whether terminerApres ends after each save outcome.
 */
#include "platform/Dialogues.h"
#include "sheet/DateFiche.h"
#include "sheet/LigneCommande.h"
#include "sheet/SuiteFermeture.h"

#include <QTest>

// These declarations let the enum types be used as QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(SuiteFermeture)
Q_DECLARE_METATYPE(IssueSauvegarde)

class TestOutilsForm1 : public QObject
{
    Q_OBJECT

private slots:
    void heure_data();
    void heure();
    void marques();
    void ligne_data();
    void ligne();
    void fermeture_data();
    void fermeture();
    void apresSauvegarde_data();
    void apresSauvegarde();
};

void TestOutilsForm1::heure_data()
{
    QTest::addColumn<QTime>("heure");
    QTest::addColumn<QString>("texte");
    // Seconds are dropped, the hour is not padded and the minutes always take two digits.
    QTest::newRow("five past nine") << QTime(9, 5, 59) << "9:05";
    QTest::newRow("after midnight") << QTime(0, 7) << "0:07";
    QTest::newRow("afternoon") << QTime(14, 30, 1) << "14:30";
}

void TestOutilsForm1::heure()
{
    QFETCH(QTime, heure);
    QFETCH(QString, texte);
    QCOMPARE(texteHeure(heure), texte);
}

void TestOutilsForm1::marques()
{
    QCOMPARE(marquesDate(QStringLiteral("Fr"))->annee, QStringLiteral("aaaa"));
    QCOMPARE(marquesDate(QStringLiteral("En"))->jour, QStringLiteral("dd"));
    QCOMPARE(marquesDate(QStringLiteral("En"))->mois, QStringLiteral("mm"));
    // The language code match is case-sensitive: lowercase "fr" and an empty code both give no
    // result.
    QVERIFY(!marquesDate(QStringLiteral("fr")));
    QVERIFY(!marquesDate(QString()));
}

void TestOutilsForm1::ligne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("chemin");
    QTest::newRow("none") << QStringList{"trevolux"} << "";
    QTest::newRow("one path") << QStringList{"trevolux", "/home/u/a.trvx"} << "/home/u/a.trvx";
    // Arguments after the program name are joined with single blanks, rebuilding a path the shell
    // split at its spaces.
    QTest::newRow("split at blanks") << QStringList{"trevolux", "/home/u/mes", "fiches/a.trvx"} << "/home/u/mes fiches/a.trvx";
    QTest::newRow("quoted, blanks inside") << QStringList{"trevolux", "\"C:\\Mes fiches\\a.trvx\""}
                                           << "C:\\Mes fiches\\a.trvx";
    // Quotes are removed throughout, so two quoted paths become one path joined by a blank.
    QTest::newRow("two quoted paths are one") << QStringList{"trevolux", "\"a.trvx\"", "\"b.trvx\""} << "a.trvx b.trvx";
}

void TestOutilsForm1::ligne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, chemin);
    QCOMPARE(cheminLigneCommande(ligneCommande(arguments)), chemin);
}

void TestOutilsForm1::fermeture_data()
{
    // The answer is stored as a plain int, as suiteFermeture receives it.
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("changee");
    QTest::addColumn<SuiteFermeture>("suite");
    QTest::newRow("unchanged, no question") << int(Reponse::Aucune) << false << SuiteFermeture::Terminer;
    // A changed sheet with no answer to the question keeps the window open.
    QTest::newRow("changed, no question shown") << int(Reponse::Aucune) << true << SuiteFermeture::Rester;
    QTest::newRow("No") << int(Reponse::Non) << true << SuiteFermeture::Terminer;
    QTest::newRow("Yes") << int(Reponse::Oui) << true << SuiteFermeture::Enregistrer;
    QTest::newRow("Cancel") << int(Reponse::Annuler) << true << SuiteFermeture::Rester;
}

void TestOutilsForm1::fermeture()
{
    QFETCH(int, reponse);
    QFETCH(bool, changee);
    QFETCH(SuiteFermeture, suite);
    QCOMPARE(suiteFermeture(reponse, changee), suite);
}

void TestOutilsForm1::apresSauvegarde_data()
{
    QTest::addColumn<IssueSauvegarde>("issue");
    QTest::addColumn<bool>("termine");
    // Only a save that was written lets closing go on; each other outcome keeps the window.
    QTest::newRow("written") << IssueSauvegarde::Enregistree << true;
    QTest::newRow("refused, no parameter number") << IssueSauvegarde::Refusee << false;
    QTest::newRow("dialog cancelled") << IssueSauvegarde::Annulee << false;
    QTest::newRow("failed") << IssueSauvegarde::Echouee << false;
}

void TestOutilsForm1::apresSauvegarde()
{
    QFETCH(IssueSauvegarde, issue);
    QFETCH(bool, termine);
    QCOMPARE(terminerApres(issue), termine);
}

// QTEST_APPLESS_MAIN creates no application object, so these helpers are exercised without one.
QTEST_APPLESS_MAIN(TestOutilsForm1)
#include "TestOutilsForm1.moc"
