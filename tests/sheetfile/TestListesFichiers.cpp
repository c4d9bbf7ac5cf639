/*
 * Drives a ListesFichiers widget with Qt Test against a scratch folder of sheet files. Each init
 * builds a fresh environment holding three .trvx files whose extension case differs, a text file,
 * and a subfolder with one more sheet, then shows the widget in a window. The slots check which
 * folder activer settles on from a remembered path, what File1 and Dir1 list, and how clicks and
 * keys change the choice and its quoted text. They also check how ticking Check_Tous chooses every
 * sheet and disables the list.
 */
#include "EnvironnementTest.h"

#include "sheetfile/ListesFichiers.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// Gathers the item texts in row order, so a whole list can be checked in one QCOMPARE.
QStringList textes(const QListWidget &liste)
{
    QStringList t;
    for (int i = 0; i < liste.count(); ++i)
        t.append(liste.item(i)->text());
    return t;
}

} // namespace

class TestListesFichiers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<EnvironnementTest>();
        m_dossier = m_env->chemin(QStringLiteral("fiches"));
        // Names that differ in extension case, plus one file that is not a sheet, let
        // listeDesFiches check both filtering and name order; each file holds the single byte "x".
        for (const char *nom : {"b.trvx", "A.TRVX", "c.trvx", "notes.txt"})
            ecrireOctets(m_dossier + QLatin1Char('/') + QLatin1String(nom), "x");
        QDir().mkpath(m_dossier + QStringLiteral("/sous"));
        ecrireOctets(m_dossier + QStringLiteral("/sous/d.trvx"), "x");
        m_fenetre = std::make_unique<QWidget>();
        // Created with the window as parent; the test never deletes it, and cleanup resets only
        // the window and the environment.
        m_listes = new ListesFichiers(m_fenetre.get());
        // The window is shown so that isVisible can be true and mouse clicks reach the list's
        // viewport.
        m_fenetre->show();
    }
    void cleanup()
    {
        // The window goes first, so the widget is destroyed while the environment's folders still
        // exist.
        m_fenetre.reset();
        m_env.reset();
    }

    void activationDepuisUnCheminMemorise_data()
    {
        QTest::addColumn<QString>("memorise");
        QTest::addColumn<QString>("dossier"); // "<D>" the sheets' folder, "<P>" the program folder
        // clang-format off
        QTest::addRow("a sheet path") << "<D>/b.trvx" << "<D>";
        QTest::addRow("a folder path gives its parent") << "<D>/sous" << "<D>";
        QTest::addRow("a missing folder gives the program folder") << "<D>/absent/x.trvx" << "<P>";
        QTest::addRow("backslashes") << "<D>\\b.trvx" << "<D>";
        // clang-format on
    }
    void activationDepuisUnCheminMemorise()
    {
        QFETCH(QString, memorise);
        QFETCH(QString, dossier);
        // Replaces both placeholders in a row: for example "<D>/sous" becomes the fiches folder
        // followed by /sous, which activer must resolve to the fiches folder itself.
        const auto remplacer = [this](QString t) {
            return t.replace(QLatin1String("<D>"), m_dossier).replace(QLatin1String("<P>"), m_env->dossierProgramme());
        };
        m_listes->activer(remplacer(memorise));
        // The expected folder goes through QDir::absolutePath, the form dossier() is compared in.
        QCOMPARE(m_listes->dossier(), QDir(remplacer(dossier)).absolutePath());
        // Activating only settles a folder: no sheet is chosen yet, and the file list is shown.
        QVERIFY(m_listes->choix().estVide());
        QVERIFY(m_listes->File1->isVisible());
    }

    // Sheets whatever the letter case of their extension, in name order; nothing else.
    void listeDesFiches()
    {
        m_listes->allerA(m_dossier);
        QCOMPARE(textes(*m_listes->File1), (QStringList{"A.TRVX", "b.trvx", "c.trvx"}));
        // Dir1's last entry must end with sous, the only subfolder created.
        QVERIFY(textes(*m_listes->Dir1).last().endsWith(QLatin1String("sous")));
    }

    void clicsEtFleches()
    {
        m_listes->allerA(m_dossier);
        QSignalSpy change(m_listes, &ListesFichiers::choixChange);
        QListWidget *liste = m_listes->File1;
        // Clicks the centre of a row's rectangle in the viewport, which is where a QListWidget
        // receives mouse events.
        const auto cliquer = [liste](int ligne) {
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->visualItemRect(liste->item(ligne)).center());
        };
        // Rows are in name order, so row 1 is b.trvx and row 2 is c.trvx.
        cliquer(1);
        cliquer(2);
        cliquer(2); // the one selected, clicked again, is unchosen
        QCOMPARE(m_listes->choix().noms(), QStringList{"b.trvx"});
        // The chosen name is shown in double quotes.
        QCOMPARE(m_listes->Text1->toPlainText(), QStringLiteral("\"b.trvx\""));
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Up); // moves to A.TRVX and chooses nothing
        QCOMPARE(liste->currentRow(), 1);
        QCOMPARE(m_listes->choix().noms(), QStringList{"b.trvx"});
        QTest::keyClick(liste, Qt::Key_Home); // other keys that move choose
        QCOMPARE(m_listes->choix().noms(), (QStringList{"b.trvx", "A.TRVX"}));
        // Only a lower bound is checked: the clicks and the Home key each changed the choice.
        QVERIFY(change.count() >= 4);
        // chemins joins each chosen name to the folder in the order of choosing, not in name
        // order.
        QCOMPARE(m_listes->chemins(),
                 (QStringList{QDir(m_dossier).filePath("b.trvx"), QDir(m_dossier).filePath("A.TRVX")}));
    }

    void tous()
    {
        m_listes->allerA(m_dossier);
        // Ticking the box chooses all three sheets at once and disables File1.
        m_listes->Check_Tous->click();
        QCOMPARE(m_listes->choix().nombre(), 3);
        QVERIFY(!m_listes->File1->isEnabled());
        // Another folder: nothing chosen, the box stays ticked and the list disabled.
        m_listes->allerA(m_dossier + QStringLiteral("/sous"));
        QVERIFY(m_listes->choix().estVide());
        QVERIFY(m_listes->Check_Tous->isChecked());
        QVERIFY(!m_listes->File1->isEnabled());
        // A run with the box ticked takes every file shown now.
        QCOMPARE(m_listes->chemins(), QStringList{QDir(m_dossier + "/sous").filePath("d.trvx")});
        // decocherTous unticks the box from code; the list comes back enabled with nothing chosen.
        m_listes->decocherTous();
        QVERIFY(m_listes->File1->isEnabled());
        QVERIFY(m_listes->choix().estVide());
    }

    void tousSurUnDossierSansFiche()
    {
        const QString vide = m_env->chemin(QStringLiteral("vide"));
        QDir().mkpath(vide);
        m_listes->allerA(vide);
        // In a folder without sheets, the box still ticks but chooses nothing and leaves the list
        // enabled.
        m_listes->Check_Tous->click();
        QVERIFY(m_listes->Check_Tous->isChecked());
        QVERIFY(m_listes->choix().estVide());
        QVERIFY(m_listes->File1->isEnabled());
    }

private:
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_fenetre;
    ListesFichiers *m_listes = nullptr;
    QString m_dossier;
};

QTEST_MAIN(TestListesFichiers)
#include "TestListesFichiers.moc"
