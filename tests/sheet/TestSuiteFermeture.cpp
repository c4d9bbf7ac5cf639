/*
 * Checks the decision taken when a sheet window closes. suiteFermeture turns the save question's
 * answer and whether the sheet changed into staying, finishing or saving. terminerApres says
 * whether closing may finish once a save attempt has an outcome.
 */
#include "platform/Dialogues.h"
#include "sheet/SuiteFermeture.h"

#include <QTest>

// Both enums are used as data columns, so they need registered metatypes.
Q_DECLARE_METATYPE(SuiteFermeture)
Q_DECLARE_METATYPE(IssueSauvegarde)

class TestSuiteFermeture : public QObject
{
    Q_OBJECT

private slots:
    void fermeture_data();
    void fermeture();
    void apresSauvegarde_data();
    void apresSauvegarde();
};

void TestSuiteFermeture::fermeture_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("changee");
    QTest::addColumn<SuiteFermeture>("suite");
    QTest::newRow("unchanged, no question") << int(Reponse::Aucune) << false << SuiteFermeture::Terminer;
    // A changed sheet with no answer keeps the window open rather than closing it.
    QTest::newRow("changed, no question shown") << int(Reponse::Aucune) << true << SuiteFermeture::Rester;
    QTest::newRow("No") << int(Reponse::Non) << true << SuiteFermeture::Terminer;
    QTest::newRow("Yes") << int(Reponse::Oui) << true << SuiteFermeture::Enregistrer;
    QTest::newRow("Cancel") << int(Reponse::Annuler) << true << SuiteFermeture::Rester;
}

void TestSuiteFermeture::fermeture()
{
    QFETCH(int, reponse);
    QFETCH(bool, changee);
    QFETCH(SuiteFermeture, suite);
    QCOMPARE(suiteFermeture(reponse, changee), suite);
}

void TestSuiteFermeture::apresSauvegarde_data()
{
    QTest::addColumn<IssueSauvegarde>("issue");
    QTest::addColumn<bool>("termine");
    QTest::newRow("written") << IssueSauvegarde::Enregistree << true;
    // Only a save that was written lets the close finish; a refused, cancelled or failed save
    // keeps the window open.
    QTest::newRow("refused, no parameter number") << IssueSauvegarde::Refusee << false;
    QTest::newRow("dialog cancelled") << IssueSauvegarde::Annulee << false;
    QTest::newRow("failed") << IssueSauvegarde::Echouee << false;
}

void TestSuiteFermeture::apresSauvegarde()
{
    QFETCH(IssueSauvegarde, issue);
    QFETCH(bool, termine);
    QCOMPARE(terminerApres(issue), termine);
}

QTEST_APPLESS_MAIN(TestSuiteFermeture)
#include "TestSuiteFermeture.moc"
