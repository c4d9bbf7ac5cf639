#include "EnvironnementTest.h"

#include "platform/LargeurTitre.h"
#include "sheetfile/ListesFichiers.h"
#include "sheetpdf/Dlg_PDF.h"
#include "widgets/Etiquette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

class TestDlgPdf : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<EnvironnementTest>();
        m_dossier = m_env->chemin(QStringLiteral("fiches"));
        for (const char *nom : {"a.trvx", "B.TRVX", "c.trvx", "notes.txt"})
            ecrireOctets(m_dossier + u'/' + QLatin1String(nom), "x");
        m_langue = Langue::Fr;
        m_parent = std::make_unique<QWidget>();
        m_dialogue = new Dlg_PDF([this] { return m_langue; }, m_parent.get());
    }
    void cleanup()
    {
        m_parent.reset();
        m_env.reset();
    }

    // Each choice shows the count at once; OK needs a file and gives the files in the order chosen.
    void choixFichierParFichier()
    {
        QStringList comptes;
        const QStringList chemins = choisir([&](Dlg_PDF &d) {
            QListWidget *liste = d.listes()->File1;
            QVERIFY(!d.OKButton->isEnabled());
            comptes << d.Lbl_NbrFichier->text();
            for (int ligne : {2, 0, 1, 0}) { // c, a, B, a again: a is unchosen
                liste->setCurrentRow(ligne);
                comptes << d.Lbl_NbrFichier->text();
            }
            QVERIFY(d.OKButton->isEnabled());
            QCOMPARE(d.listes()->Text1->toPlainText(), QStringLiteral("\"c.trvx\",\"B.TRVX\""));
            d.OKButton->click();
        });
        // clang-format off
        QCOMPARE(comptes, (QStringList{"Nombre de fichiers à convertir : 0", "Nombre de fichiers à convertir : 1",
                                       "Nombre de fichiers à convertir : 2", "Nombre de fichiers à convertir : 3",
                                       "Nombre de fichiers à convertir : 2"}));
        // clang-format on
        QCOMPARE(chemins, (QStringList{m_dossier + QStringLiteral("/c.trvx"), m_dossier + QStringLiteral("/B.TRVX")}));
        QVERIFY(!m_dialogue->isVisible());
    }

    // "Toutes" takes every sheet the folder holds when OK is pressed, and holds the file list.
    void toutes()
    {
        const QStringList chemins = choisir([&](Dlg_PDF &d) {
            d.listes()->Check_Tous->setChecked(true);
            QCOMPARE(d.Lbl_NbrFichier->text(), QStringLiteral("Nombre de fichiers à convertir : 3"));
            QVERIFY(!d.listes()->File1->isEnabled());
            ecrireOctets(m_dossier + QStringLiteral("/d.trvx"), "x");
            d.OKButton->click();
        });
        QCOMPARE(chemins.size(), 4);
        QCOMPARE(chemins.last(), m_dossier + QStringLiteral("/d.trvx"));
    }

    // "Annuler" gives nothing and empties the choice; "Toutes" stays ticked until the next showing,
    // which starts afresh.
    void annuler()
    {
        const QStringList chemins = choisir([](Dlg_PDF &d) {
            d.listes()->Check_Tous->setChecked(true);
            d.CancelButton->click();
        });
        QVERIFY(chemins.isEmpty());
        QVERIFY(m_dialogue->listes()->Check_Tous->isChecked());
        QVERIFY(m_dialogue->listes()->choix().estVide());
        QCOMPARE(m_dialogue->Lbl_NbrFichier->text(), QStringLiteral("Nombre de fichiers à convertir : 0"));
        QVERIFY(!m_dialogue->OKButton->isEnabled());

        bool coche = true;
        choisir([&coche](Dlg_PDF &d) {
            coche = d.listes()->Check_Tous->isChecked();
            d.CancelButton->click();
        });
        QVERIFY(!coche);
    }

    void textesDesLangues()
    {
        m_langue = Langue::En;
        m_dialogue->Caption_Dlg_PDF_En();
        QCOMPARE(m_dialogue->windowTitle(), QStringLiteral("Creating sheets parameters in size *.pdf"));
        QCOMPARE(m_dialogue->CancelButton->text(), QStringLiteral("Cancel"));
        QString compte;
        choisir([&compte](Dlg_PDF &d) {
            d.listes()->File1->setCurrentRow(0);
            compte = d.Lbl_NbrFichier->text();
            d.CancelButton->click();
        });
        QCOMPARE(compte, QStringLiteral("Number of files to be converted : 1"));
        m_dialogue->Caption_Dlg_PDF_Fr();
        QCOMPARE(m_dialogue->Label1->text(),
                 QStringLiteral("Sélectionner une ou plusieurs fiches à convertir en fichier pdf."));
        QCOMPARE(m_dialogue->listes()->Check_Tous->text(), QStringLiteral("Toutes"));
    }

    // The controls stand at their design places (twips, 15 to a pixel); the window is as tall as
    // its design, and as wide, or wider where the title bar needs it for its title.
    void disposition()
    {
        QCOMPARE(m_dialogue->height(), 504);
        QCOMPARE(m_dialogue->width(), std::max(402, largeurTitre(m_dialogue->windowTitle())));
        QCOMPARE(m_dialogue->listes()->Drive1->geometry(), QRect(16, 8, 369, 21));
        QCOMPARE(m_dialogue->listes()->File1->geometry(), QRect(16, 176, 369, 253));
        QCOMPARE(m_dialogue->listes()->Check_Tous->geometry(), QRect(328, 146, 65, 25));
        QCOMPARE(m_dialogue->OKButton->geometry(), QRect(16, 472, 81, 25));
        QCOMPARE(m_dialogue->Lbl_NbrFichier->geometry(), QRect(104, 480, 193, 17));
        QCOMPARE(m_dialogue->CancelButton->geometry(), QRect(304, 472, 81, 25));
    }

private:
    // Shows the dialog at the sheets' folder and runs `pendant` while it is shown.
    QStringList choisir(const std::function<void(Dlg_PDF &)> &pendant)
    {
        QTimer::singleShot(0, m_dialogue, [this, pendant] {
            pendant(*m_dialogue);
            if (m_dialogue->isVisible())
                m_dialogue->reject();
        });
        return m_dialogue->choisir(m_dossier + QStringLiteral("/a.trvx"));
    }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_parent;
    Dlg_PDF *m_dialogue = nullptr;
    QString m_dossier;
    Langue m_langue = Langue::Fr;
};

QTEST_MAIN(TestDlgPdf)
#include "TestDlgPdf.moc"
