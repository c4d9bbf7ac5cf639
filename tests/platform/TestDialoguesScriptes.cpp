/*
 * Tests DialoguesScriptes, which stands in for the program's dialogs while it lives: making one
 * makes dialogues() return it, and destroying it puts back the one before. Message boxes take the
 * answers queued with repondre, in order, and give the default button's answer once none are left.
 * File dialogs take the choices queued with choisir, where an empty path or an empty queue means
 * cancelled. Each message and file dialog is recorded for the checks. Save dialogs that want an
 * existing folder refuse a name in a missing one with messageDossierIntrouvable and take the next
 * choice.
 */
#include "archive/ExportBaseArchive.h"
#include "compare/TextesCompareCopie.h"
#include "export/TextesExport.h"
#include "platform/DialoguesScriptes.h"
#include "sheetfile/TextesFichiers.h"
#include "sheetpdf/TextesFichePdf.h"

#include <QTemporaryDir>
#include <QTest>

// Lets DialogueFichier be a column of the test data.
Q_DECLARE_METATYPE(DialogueFichier)

class TestDialoguesScriptes : public QObject
{
    Q_OBJECT

private slots:
    void reponseParDefaut_data()
    {
        QTest::addColumn<Boutons>("boutons");
        QTest::addColumn<BoutonDefaut>("defaut");
        QTest::addColumn<int>("reponse");
        // clang-format off
        QTest::addRow("OK") << Boutons::OK << BoutonDefaut::Premier << int(Reponse::OK);
        QTest::addRow("Yes No Cancel, Cancel default") << Boutons::OuiNonAnnuler << BoutonDefaut::Troisieme << int(Reponse::Annuler);
        QTest::addRow("Yes No Cancel, Yes default") << Boutons::OuiNonAnnuler << BoutonDefaut::Premier << int(Reponse::Oui);
        QTest::addRow("Yes No, No default") << Boutons::OuiNon << BoutonDefaut::Deuxieme << int(Reponse::Non);
        // OKAnnuler has two buttons, so a third default cannot apply and the answer is OK, the
        // first button's.
        QTest::addRow("OK Cancel, third default falls back") << Boutons::OKAnnuler << BoutonDefaut::Troisieme << int(Reponse::OK);
        QTest::addRow("Retry Cancel") << Boutons::ReessayerAnnuler << BoutonDefaut::Premier << int(Reponse::Reessayer);
        // clang-format on
    }
    void reponseParDefaut()
    {
        QFETCH(Boutons, boutons);
        QFETCH(BoutonDefaut, defaut);
        QFETCH(int, reponse);
        // Only made so that dialogues() returns it for the lifetime of the scope.
        DialoguesScriptes d;
        QCOMPARE(dialogues().message(QStringLiteral("?"), boutons, Icone::Question, {}, defaut), reponse);
    }

    void repondEtEnregistre()
    {
        DialoguesScriptes d;
        // Queued in order: the first message gets Non, the second Oui.
        d.repondre(Reponse::Non);
        d.repondre(Reponse::Oui);
        QCOMPARE(dialogues().message(QStringLiteral("Premier"), Boutons::OuiNon, Icone::Question,
                                     QStringLiteral("Titre"), BoutonDefaut::Deuxieme),
                 int(Reponse::Non));
        QCOMPARE(dialogues().message(QStringLiteral("Second"), Boutons::OuiNonAnnuler, Icone::Exclamation),
                 int(Reponse::Oui));
        QCOMPARE(d.reponsesRestantes(), 0);
        QCOMPARE(d.messages().size(), 2);
        // The first message keeps the text, title, buttons, icon and default it was shown with.
        const Message &premier = d.messages().first();
        QCOMPARE(premier.texte, QStringLiteral("Premier"));
        QCOMPARE(premier.titre, QStringLiteral("Titre"));
        QCOMPARE(premier.boutons, Boutons::OuiNon);
        QCOMPARE(premier.icone, Icone::Question);
        QCOMPARE(premier.defaut, BoutonDefaut::Deuxieme);
        QCOMPARE(d.dernierTexte(), QStringLiteral("Second"));
    }

    void dialoguesDeFichiers()
    {
        DialoguesScriptes d;
        // Three choices queued: a path, an empty string that cancels, and a list of two for a
        // multiple-file dialog.
        d.choisir(QStringLiteral("/tmp/a.trvx"));
        d.choisir(QString());
        d.choisir(QStringList{QStringLiteral("/tmp/b.trvx"), QStringLiteral("/tmp/c.trvx")});
        // clang-format off
        DialogueFichier ouvrir{DialogueFichier::Sorte::Ouvrir, QStringLiteral("Ouvrir"), QStringLiteral("/tmp"),
                               {}, QStringLiteral("Fiche (*.trvx)")};
        // clang-format on
        QCOMPARE(dialogues().fichier(ouvrir), QStringLiteral("/tmp/a.trvx"));
        // The second choice is the empty string, so this dialog is cancelled.
        QCOMPARE(dialogues().fichier(ouvrir), QString());
        ouvrir.sorte = DialogueFichier::Sorte::OuvrirPlusieurs;
        // The list is taken whole by the dialog for several files.
        QCOMPARE(dialogues().fichiers(ouvrir).size(), 2);
        QCOMPARE(dialogues().fichier(ouvrir), QString()); // nothing scripted: cancelled
        // All four dialogs are recorded, the cancelled and the unscripted ones included.
        QCOMPARE(d.dialoguesFichier().size(), 4);
        QCOMPARE(d.dialoguesFichier().first().dossierDepart, QStringLiteral("/tmp"));
    }

    // The program's save dialogs refuse a name in a folder that does not exist, as the dialog
    // itself: its message, then the next choice. Other dialogs take the name as it is.
    void dossierInexistant_data()
    {
        QTest::addColumn<DialogueFichier>("dialogue");
        QTest::addColumn<bool>("refuse");
        const Langue fr = Langue::Fr;
        const QString dossier = QStringLiteral("/tmp");
        // clang-format off
        QTest::addRow("sheet save") << TextesFichiers::dialogueEnregistrer(fr, dossier, QStringLiteral("12")) << true;
        QTest::addRow("sheet PDF") << TextesFichePdf::dialogueEnregistrer(fr, dossier, QStringLiteral("Trevolux_12")) << true;
        QTest::addRow("copy destination") << TextesCompareCopie::dialogueDestinationCopie(fr, dossier, QStringLiteral("12")) << true;
        // The database export dialog is built from the file name and the folder, without a
        // language.
        QTest::addRow("database export") << ExportBaseArchive::dialogue(QStringLiteral("BasePA.trvd"), dossier) << true;
        QTest::addRow("CSV export") << TextesExport::dialogueCsv() << true;
        QTest::addRow("workbook export") << TextesExport::dialogueXLS() << true;
        QTest::addRow("sheet open") << TextesFichiers::dialogueOuvrir(fr, dossier) << false;
        // clang-format on
        DialogueFichier sansRegle;
        sansRegle.sorte = DialogueFichier::Sorte::Enregistrer;
        QTest::addRow("save dialog without the rule") << sansRegle << false;
    }
    void dossierInexistant()
    {
        QFETCH(DialogueFichier, dialogue);
        QFETCH(bool, refuse);
        QTemporaryDir dossier;
        // absent lies in a subfolder that is never made; present lies in the temporary folder
        // itself.
        const QString absent = dossier.filePath(QStringLiteral("absent/fiche.trvx"));
        const QString present = dossier.filePath(QStringLiteral("fiche.trvx"));
        DialoguesScriptes d;
        d.choisir(absent);
        d.choisir(present);
        // Refusing rows pass over the absent choice and return present; the others return absent
        // at once.
        QCOMPARE(dialogues().fichier(dialogue), refuse ? present : absent);
        QCOMPARE(d.messages().size(), refuse ? 1 : 0);
        if (refuse) {
            QCOMPARE(d.dernierTexte(), messageDossierIntrouvable(absent));
            // The message names the missing folder's path.
            QVERIFY(d.dernierTexte().contains(dossier.filePath(QStringLiteral("absent"))));
            // The refusal's message box carries the dialog's own title.
            QCOMPARE(d.messages().first().titre, dialogue.titre);
            // Nothing else chosen: the dialog ends cancelled.
            d.choisir(absent);
            // After the refusal no choice is left, so the dialog ends with an empty path.
            QCOMPARE(dialogues().fichier(dialogue), QString());
        }
    }

    void remetLesDialoguesPrecedents()
    {
        // Whatever dialogs were in place before this test.
        Dialogues *avant = &dialogues();
        {
            DialoguesScriptes exterieur;
            {
                DialoguesScriptes interieur;
                QCOMPARE(&dialogues(), &interieur);
            }
            // Destroying the inner one puts back the outer, not the first, so nested ones unwind
            // in order.
            QCOMPARE(&dialogues(), &exterieur);
        }
        QCOMPARE(&dialogues(), avant);
    }
};

QTEST_GUILESS_MAIN(TestDialoguesScriptes)
#include "TestDialoguesScriptes.moc"
