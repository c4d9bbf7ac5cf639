/*
 * Drives the archiving question dialog as a user would and checks what it reports. Each test
 * builds a Dlg_ArchiveBase and registers a gesture through pendantQuestion before calling exec,
 * poser or Archive. The gesture runs once the dialog is modal and ends it, and the test then reads
 * reponse() and nePlusAfficher(). The last two tests go through QuestionDlgArchiveBase, which
 * answers through the same dialog, and through Archive, which is answered with OK before the
 * written database file is checked.
 */
#include "FenetreTest.h"
#include "FicheArchivee.h"

#include "archive/Archivage.h"
#include "archive/Dlg_ArchiveBase.h"
#include "archive/QuestionDlgArchiveBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Acts in the question once it is shown modally, as the user would.
void pendantQuestion(std::function<void(Dlg_ArchiveBase *)> geste)
{
    // qobject_cast yields null when the modal dialog shown is not a Dlg_ArchiveBase, and the
    // gesture then receives that null.
    pendantModale(qApp, [geste](QDialog *d) { geste(qobject_cast<Dlg_ArchiveBase *>(d)); });
}

} // namespace

// QtTest runs each slot once for every row that its _data slot adds.
class TestDlgArchiveBase : public QObject
{
    Q_OBJECT

private slots:
    void textes_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QStringList>("textes"); // title, Label1, Label2, box, Oui, Non
        // clang-format off
        QTest::addRow("design") << Langue::Autre << QStringList{"Archivage dans la base", "Voulez-vous archiver la fiche : ", "dans la base de données ?", "Ne plus afficher ce message => pas d'archivage dans la base", "Oui", "Non"};
        // The French texts differ from the design texts only by the missing blank after the colon
        // in Label1.
        QTest::addRow("French") << Langue::Fr << QStringList{"Archivage dans la base", "Voulez-vous archiver la fiche :", "dans la base de données ?", "Ne plus afficher ce message => pas d'archivage dans la base", "Oui", "Non"};
        QTest::addRow("English") << Langue::En << QStringList{"Archiving in the database", "Do you archive the data sheet:", "in the database ?", "Do not show this message => not in the database archiving", "Yes", "No"};
        // clang-format on
    }
    void textes()
    {
        QFETCH(Langue, langue);
        QFETCH(QStringList, textes);
        Dlg_ArchiveBase d;
        // The design row calls neither caption method, so it checks the texts the dialog carries
        // when it is built.
        if (langue == Langue::En)
            d.Caption_ArchiveBase_En();
        else if (langue == Langue::Fr) {
            // French is applied after English, so this row checks that Caption_ArchiveBase_Fr
            // replaces every English text.
            d.Caption_ArchiveBase_En();
            d.Caption_ArchiveBase_Fr();
        }
        // The order must match the textes column: the title, the two labels, the box, then the two
        // buttons.
        const QStringList vus = {d.windowTitle(),
                                 controle<QLabel>(&d, "Label1")->text(),
                                 controle<QLabel>(&d, "Label2")->text(),
                                 controle<QCheckBox>(&d, "Chk_AfficheArchivage")->text(),
                                 controle<QPushButton>(&d, "OKButton")->text(),
                                 controle<QPushButton>(&d, "CancelButton")->text()};
        QCOMPARE(vus, textes);
        QVERIFY(!controle<QCheckBox>(&d, "Chk_AfficheArchivage")->isChecked());
        QVERIFY(controle<QLabel>(&d, "Image2"));
        // The size is checked for every language, so neither caption method may resize the window.
        QCOMPARE(d.size(), QSize(369, 105));
    }

    void reponses_data()
    {
        // Each row carries code, which reponses runs later inside the modal loop.
        QTest::addColumn<std::function<void(Dlg_ArchiveBase *)>>("geste");
        QTest::addColumn<bool>("reponse");
        // clang-format off
        QTest::addRow("Oui") << std::function<void(Dlg_ArchiveBase *)>([](Dlg_ArchiveBase *d) { cliquer(d, "OKButton"); }) << true;
        QTest::addRow("Non") << std::function<void(Dlg_ArchiveBase *)>([](Dlg_ArchiveBase *d) { cliquer(d, "CancelButton"); }) << false;
        // Closing the window counts as a refusal, the same as Non.
        QTest::addRow("close box") << std::function<void(Dlg_ArchiveBase *)>([](Dlg_ArchiveBase *d) { d->close(); }) << false;
        // Return is sent to whatever widget has the focus when the dialog first appears, and that
        // widget must be OKButton.
        QTest::addRow("Enter on first showing") << std::function<void(Dlg_ArchiveBase *)>([](Dlg_ArchiveBase *d) {
            QWidget *focus = d->focusWidget();
            // clang-format on
            QVERIFY(focus);
            QCOMPARE(focus->objectName(), QStringLiteral("OKButton"));
            QTest::keyClick(focus, Qt::Key_Return);
        }) << true;
        // Escape is sent to the dialog itself. The dialog must stay visible, so the row still ends
        // it with OKButton and expects true.
        QTest::addRow("Escape does not close") << std::function<void(Dlg_ArchiveBase *)>([](Dlg_ArchiveBase *d) {
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(d->isVisible());
            cliquer(d, "OKButton");
        }) << true;
    }
    void reponses()
    {
        QFETCH(std::function<void(Dlg_ArchiveBase *)>, geste);
        QFETCH(bool, reponse);
        Dlg_ArchiveBase d;
        // The gesture is registered before exec because exec blocks until the gesture closes the
        // dialog.
        pendantQuestion(geste);
        d.exec();
        QCOMPARE(d.reponse(), reponse);
        // Every gesture must leave the dialog hidden once exec returns.
        QVERIFY(!d.isVisible());
    }

    // The box keeps its state from one question to the next; a click leaves the window open.
    void caseGardeSonEtat()
    {
        Dlg_ArchiveBase d;
        pendantQuestion([](Dlg_ArchiveBase *q) {
            cliquer(q, "Chk_AfficheArchivage");
            QVERIFY(q->isVisible());
            cliquer(q, "CancelButton");
        });
        d.exec();
        // The box state outlives exec and does not depend on the answer: it is checked even though
        // the answer was a refusal.
        QVERIFY(d.nePlusAfficher());
        QVERIFY(!d.reponse());
        pendantQuestion([](Dlg_ArchiveBase *q) {
            // On a second exec of the same object the box is still checked, so nothing resets it
            // between showings.
            QVERIFY(controle<QCheckBox>(q, "Chk_AfficheArchivage")->isChecked());
            cliquer(q, "OKButton");
        });
        d.exec();
        QVERIFY(d.reponse());
        QVERIFY(d.nePlusAfficher());
    }

    void questionParLaFenetre()
    {
        Dlg_ArchiveBase d;
        // poser sets the window title and the Lbl_NomFichier label from its first two arguments
        // before showing the dialog.
        QuestionDlgArchiveBase question(d);
        QString titre, nom;
        bool caseCochee = false;
        pendantQuestion([&](Dlg_ArchiveBase *q) {
            titre = q->windowTitle();
            nom = controle<QLabel>(q, "Lbl_NomFichier")->text();
            // This records the box state as the dialog is shown; the third argument of the first
            // poser call is true.
            caseCochee = controle<QCheckBox>(q, "Chk_AfficheArchivage")->isChecked();
            cliquer(q, "Chk_AfficheArchivage");
            // The box is unchecked before OK, so the result has archiver true and nePlusAfficher
            // false.
            cliquer(q, "OKButton");
        });
        const ReponseArchivage r =
            question.poser(QStringLiteral("Archivage dans la base ArchivePA.trvd"), QStringLiteral("Fiche.trvx"), true);
        QCOMPARE(titre, QStringLiteral("Archivage dans la base ArchivePA.trvd"));
        QCOMPARE(nom, QStringLiteral("Fiche.trvx"));
        QVERIFY(caseCochee);
        QVERIFY(r.archiver);
        QVERIFY(!r.nePlusAfficher);

        pendantQuestion([&](Dlg_ArchiveBase *q) {
            titre = q->windowTitle();
            cliquer(q, "CancelButton");
        });
        // Cancel gives archiver false. The empty title is checked just below.
        QVERIFY(!question.poser({}, QStringLiteral("Autre.trvx"), false).archiver);
        QCOMPARE(titre, QStringLiteral("Archivage dans la base ArchivePA.trvd")); // no title: kept
    }

    // Save of a validated sheet, answered in the real window.
    void archivageAvecLaFenetre()
    {
        // The Archives folder is created under the test environment's path before Archive writes
        // into it.
        EnvironnementTest env;
        const QString dossier = env.chemin(QStringLiteral("Archives"));
        QDir().mkpath(dossier);
        Dlg_ArchiveBase d;
        QuestionDlgArchiveBase question(d);
        bool nePlusAfficher = false;
        const ContexteArchivage contexte{dossier, QStringLiteral("Fiche PA.trvx"), Langue::Fr, false};
        pendantQuestion([](Dlg_ArchiveBase *q) { cliquer(q, "OKButton"); });
        const IssueArchivage issue = Archive(ficheArchivee(), contexte, question, nePlusAfficher);
        QCOMPARE(issue.resultat, ResultatArchivage::Archivee);
        // The file name comes from the position code of the archived sheet, PA, giving
        // ArchivePA.trvd.
        QVERIFY(QFile::exists(dossier + QStringLiteral("/ArchivePA.trvd")));
        // The message is taken in French, matching the language given in the context.
        QCOMPARE(messageArchivage(issue, Langue::Fr)->texte, QStringLiteral("Archivage terminé."));
    }
};

// QTEST_MAIN creates the QApplication that the dialogs need and runs every private slot.
QTEST_MAIN(TestDlgArchiveBase)
#include "TestDlgArchiveBase.moc"
