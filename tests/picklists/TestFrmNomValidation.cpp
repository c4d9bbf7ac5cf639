/*
 * Tests the names window on its own, built on a Dlg_Liste list editor, with EnvironnementTest
 * supplying the Menu folder. Each test queues steps through pendant, then calls choisirNoms with
 * the sheet's names and a background colour; the queued steps run while the window is open.
 * choisirNoms returns the names after OK, and std::nullopt after Annuler or the close box. Lists
 * are written as they change, so a name can join its file even when the window is then cancelled.
 */
#include "Clavier.h"
#include "FenetreTest.h"

#include "picklists/Dlg_Liste.h"
#include "picklists/Frm_NomValidation.h"
#include "widgets/BoiteCombo.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The names window: what may be typed, when a name joins its list, and what reaches the sheet.
class TestFrmNomValidation : public QObject
{
    Q_OBJECT

    static QStringList items(QComboBox *boite)
    {
        // Collects every item of the box in its current order.
        QStringList textes;
        for (int i = 0; i < boite->count(); ++i)
            textes.append(boite->itemText(i));
        return textes;
    }

    void pendant(std::function<void()> etapes)
    {
        // Wraps steps that do not need the dialog pointer into pendantModale.
        pendantModale(this, [etapes](QDialog *) { etapes(); });
    }

    // Both windows read the language through lambdas that return this field.
    Langue m_langue = Langue::Fr;

private slots:
    void saisieFiltree_data()
    {
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<QString>("texte");
        // clang-format off
        QTest::addRow("letters, blank and dash") << "Jean-Paul Dupont" << "Jean-Paul Dupont";
        // The digit, the accented letter, the apostrophe and the semicolon are all dropped,
        // leaving "Abc".
        QTest::addRow("digit, accent, apostrophe, semicolon") << "Ab1é';c" << "Abc";
        // Only 20 characters are accepted, so the 21st letter "u" is dropped.
        QTest::addRow("21st character") << "abcdefghijklmnopqrstu" << "abcdefghijklmnopqrst";
        // clang-format on
    }
    void saisieFiltree()
    {
        QFETCH(QString, frappe);
        QFETCH(QString, texte);
        EnvironnementTest env;
        Dlg_Liste listes(nullptr, [this] { return m_langue; });
        Frm_NomValidation frm(listes, [this] { return m_langue; });
        QString obtenu;
        pendant([&] {
            BoiteCombo *boite = frm.boite(1);
            boite->setFocus();
            // The text is sent key by key, so the box's filter sees each character.
            Clavier::frapper(boite, frappe);
            obtenu = boite->currentText();
            cliquer(&frm, "Cmd_Annuler");
        });
        // Annuler gives std::nullopt. The filtered text was read while the window was open.
        QCOMPARE(frm.choisirNoms({}, Qt::yellow), std::nullopt);
        QCOMPARE(obtenu, texte);
    }

    // Leaving a box adds a name of two letters or more; Annuler keeps the sheet's names.
    void quitterLaBoitePuisAnnuler()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("NomVerificateur")), "\"JeanDupont\"\r\n");
        Dlg_Liste listes(nullptr, [this] { return m_langue; });
        Frm_NomValidation frm(listes, [this] { return m_langue; });
        QStringList offerts;
        pendant([&] {
            BoiteCombo *boite = frm.boite(1);
            boite->setFocus();
            // The box is cleared before typing, so "Marie" does not append to the sheet's name.
            boite->clearEditText();
            Clavier::frapper(boite, QStringLiteral("Marie"));
            // Tab leaves the box, and "Marie" has at least two letters, so it joins the list at
            // once.
            QTest::keyClick(boite, Qt::Key_Tab);
            offerts = items(boite);
            // "P" has one letter, so leaving its box adds nothing to NomApprobateur.
            frm.boite(2)->setEditText(QStringLiteral("P"));
            frm.boite(2)->setFocus();
            QTest::keyClick(frm.boite(2), Qt::Key_Tab);
            cliquer(&frm, "Cmd_Annuler");
        });
        // Annuler returns std::nullopt even though "Marie" was already written to the list.
        QCOMPARE(frm.choisirNoms({QStringLiteral("Jean Dupont"), QString()}, Qt::yellow), std::nullopt);
        QCOMPARE(offerts, (QStringList{"JeanDupont", "Marie"}));
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("NomVerificateur"))),
                 QByteArray("\"JeanDupont\"\r\n\"Marie\"\r\n"));
        // Opening the window created NomApprobateur empty, and "P" did not join it.
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("NomApprobateur"))), QByteArray(""));
    }

    void okPasseLesNoms_data()
    {
        QTest::addColumn<QString>("verificateur");
        QTest::addColumn<QString>("approbateur");
        QTest::addColumn<QByteArray>("listeVerificateur");
        // clang-format off
        QTest::addRow("unchanged names") << "Jean Dupont" << "" << QByteArray("\"Jean Dupont\"\r\n");
        // A one-letter name that would not join on leaving its box does join when OK is clicked.
        QTest::addRow("one letter joins on OK") << "J" << "" << QByteArray("\"Jean Dupont\"\r\n\"J\"\r\n");
        // "JeanDupont" differs from "Jean Dupont" only by a blank, yet on OK it is added as a new
        // entry.
        QTest::addRow("blanks differ: joins on OK") << "JeanDupont" << "Paul" << QByteArray("\"Jean Dupont\"\r\n\"JeanDupont\"\r\n");
        // clang-format on
    }
    void okPasseLesNoms()
    {
        QFETCH(QString, verificateur);
        QFETCH(QString, approbateur);
        QFETCH(QByteArray, listeVerificateur);
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("NomVerificateur")), "\"Jean Dupont\"\r\n");
        Dlg_Liste listes(nullptr, [this] { return m_langue; });
        Frm_NomValidation frm(listes, [this] { return m_langue; });
        const NomsValidation fiche{QStringLiteral("Jean Dupont"), QString()};
        pendant([&] {
            // Box 1 opens showing the sheet's verifier.
            QCOMPARE(frm.boite(1)->currentText(), fiche.verificateur);
            frm.boite(1)->setEditText(verificateur);
            frm.boite(2)->setEditText(approbateur);
            cliquer(&frm, "Cmd_OK");
        });
        const auto noms = frm.choisirNoms(fiche, Qt::yellow);
        QVERIFY(noms.has_value());
        QCOMPARE(noms->verificateur, verificateur);
        QCOMPARE(noms->approbateur, approbateur);
        // Two NomsValidation values are equal only when both the verifier and the approver match.
        QCOMPARE(*noms == fiche, verificateur == fiche.verificateur && approbateur == fiche.approbateur);
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("NomVerificateur"))), listeVerificateur);
    }

    // OK passes the names even when their list cannot be written.
    void okMalgreUneListeEnEchec()
    {
        EnvironnementTest env;
        Dlg_Liste listes(nullptr, [this] { return m_langue; });
        Frm_NomValidation frm(listes, [this] { return m_langue; });
        pendant([&] {
            // The approver file is replaced by a folder while the window is open, so writing to it
            // on OK fails.
            QFile::remove(env.fichierMenu(QStringLiteral("NomApprobateur")));
            QDir().mkpath(env.fichierMenu(QStringLiteral("NomApprobateur")));
            frm.boite(2)->setEditText(QStringLiteral("Paul"));
            cliquer(&frm, "Cmd_OK");
        });
        const auto noms = frm.choisirNoms({}, Qt::yellow);
        QVERIFY(noms.has_value());
        QCOMPARE(noms->approbateur, QStringLiteral("Paul"));
        // The failure shows one message, and OK still returns the names.
        QCOMPARE(env.dialogues.messages().size(), 1);
    }

    void fermerCommeAnnuler_data()
    {
        QTest::addColumn<int>("touche");
        // 0 means no key is pressed, and the window is closed directly.
        QTest::addRow("close box") << 0;
        QTest::addRow("Escape does nothing") << int(Qt::Key_Escape);
        QTest::addRow("Enter does nothing") << int(Qt::Key_Return);
    }
    void fermerCommeAnnuler()
    {
        QFETCH(int, touche);
        EnvironnementTest env;
        Dlg_Liste listes(nullptr, [this] { return m_langue; });
        Frm_NomValidation frm(listes, [this] { return m_langue; });
        bool ouverte = false;
        pendant([&] {
            frm.boite(1)->setEditText(QStringLiteral("Marie"));
            if (touche) {
                frm.boite(1)->setFocus();
                // With focus in the box, neither Escape nor Return closes the window; this is
                // recorded as ouverte.
                QTest::keyClick(frm.boite(1), Qt::Key(touche));
                ouverte = frm.isVisible();
            }
            // Closing the window acts like Annuler.
            frm.close();
        });
        QCOMPARE(frm.choisirNoms({}, Qt::yellow), std::nullopt);
        QCOMPARE(ouverte, touche != 0);
        QVERIFY(!frm.isVisible());
    }

    // A first opening creates both lists, each holding the sheet's name when it has one.
    void premiereOuverture()
    {
        EnvironnementTest env;
        Dlg_Liste listes(nullptr, [this] { return m_langue; });
        Frm_NomValidation frm(listes, [this] { return m_langue; });
        QStringList verificateurs;
        QColor fond;
        pendant([&] {
            verificateurs = items(frm.boite(1));
            fond = controle<QLabel>(&frm, "Label1")->palette().color(QPalette::Window);
            cliquer(&frm, "Cmd_Annuler");
        });
        // With no list files, the verifier list is created holding "Paul". The approver list is
        // created empty, since the sheet has no approver.
        frm.choisirNoms({QStringLiteral("Paul"), QString()}, QColor(0, 255, 0));
        QCOMPARE(verificateurs, QStringList{"Paul"});
        QCOMPARE(fond, QColor(0, 255, 0));
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("NomVerificateur"))), QByteArray("\"Paul\"\r\n"));
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("NomApprobateur"))), QByteArray(""));
    }

    void ficheLue()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("NomVerificateur")), "\"Jean\"\r\n");
        Dlg_Liste listes(nullptr, [this] { return m_langue; });
        Frm_NomValidation frm(listes, [this] { return m_langue; });
        // The box is filled by hand, because the window was never opened.
        frm.boite(1)->addItem(QStringLiteral("Jean"));
        // "Paul" joins both the box and the NomVerificateur file.
        frm.VerifListeNom(1, QStringLiteral("Paul"));
        // "Pa ul" matches "Paul" once blanks are ignored, so nothing is added.
        frm.VerifListeNom(1, QStringLiteral("Pa ul"));
        // NomApprobateur does not exist, so "Marie" is not added to the file or to box 2.
        frm.VerifListeNom(2, QStringLiteral("Marie"));
        QCOMPARE(items(frm.boite(1)), (QStringList{"Jean", "Paul"}));
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("NomVerificateur"))),
                 QByteArray("\"Jean\"\r\n\"Paul\"\r\n"));
        QVERIFY(!QFile::exists(env.fichierMenu(QStringLiteral("NomApprobateur"))));
        QVERIFY(items(frm.boite(2)).isEmpty());
    }

    void ficheValideeVerrouille()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("NomVerificateur")), "\"Jean\"\r\n\"Paul\"\r\n");
        Dlg_Liste listes(nullptr, [this] { return m_langue; });
        Frm_NomValidation frm(listes, [this] { return m_langue; });
        // Locking comes before opening. The typed "x" and the Down key must then change nothing,
        // and OK returns the sheet's names as given.
        frm.verrouiller(true);
        const NomsValidation fiche{QStringLiteral("Jean"), QStringLiteral("Marie")};
        pendant([&] {
            frm.boite(1)->setFocus();
            Clavier::frapper(frm.boite(1), QStringLiteral("x"));
            QTest::keyClick(frm.boite(1), Qt::Key_Down);
            cliquer(&frm, "Cmd_OK");
        });
        const auto noms = frm.choisirNoms(fiche, Qt::yellow);
        QVERIFY(noms.has_value());
        QCOMPARE(*noms, fiche);
    }

    // The list commands open the list editor on the name list; the window then shows the list
    // as edited and the sheet's name again.
    void modifierListe()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("NomVerificateur")), "\"Jean\"\r\n\"Paul\"\r\n");
        ecrireOctets(env.fichierMenu(QStringLiteral("NomApprobateur")), "");
        Dlg_Liste listes(nullptr, [this] { return m_langue; });
        Frm_NomValidation frm(listes, [this] { return m_langue; });
        QStringList apres;
        QString texte;
        QString titre;
        pendant([&] {
            frm.boite(1)->setEditText(QStringLiteral("Typed"));
            // The timer fires once the editor opens modally from the trigger below. It checks row
            // 0, "Jean", applies the removal and presses OK.
            QTimer::singleShot(0, this, [&] {
                auto *dlg = qobject_cast<Dlg_Liste *>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                titre = dlg->windowTitle();
                dlg->findChild<QListWidget *>(QStringLiteral("List_Actuelle"))->item(0)->setCheckState(Qt::Checked);
                QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Cmd_Charger")), Qt::LeftButton);
                QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
            });
            frm.findChild<QAction *>(QStringLiteral("mnuNomVerificateur"))->trigger();
            // After editing, box 1 offers "" and "Paul", and its text goes back to the sheet's
            // "Jean" rather than "Typed".
            apres = items(frm.boite(1));
            texte = frm.boite(1)->currentText();
            // The approver list is empty, so the command shows "Liste vide" titled "Liste
            // NomApprobateur" instead of opening the editor.
            frm.findChild<QAction *>(QStringLiteral("mnuNomApprobateur"))->trigger();
            cliquer(&frm, "Cmd_Annuler");
        });
        frm.choisirNoms({QStringLiteral("Jean"), QString()}, Qt::yellow);
        QCOMPARE(titre, QStringLiteral("Suppression des données dans la liste : Nom Vérificateur"));
        QCOMPARE(apres, (QStringList{"", "Paul"}));
        QCOMPARE(texte, QStringLiteral("Jean"));
        QCOMPARE(env.dialogues.dernierTexte(), QStringLiteral("Liste vide"));
        QCOMPARE(env.dialogues.messages().last().titre, QStringLiteral("Liste NomApprobateur"));
    }
};

QTEST_MAIN(TestFrmNomValidation)
#include "TestFrmNomValidation.moc"
