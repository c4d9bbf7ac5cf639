/*
 * Covers questionSauvegarde, which builds per command and language the Message of the save
 * question, and suiteQuestion, which turns the answer and whether the sheet changed into the next
 * step. Table rows pin the exact text, title, buttons, icon and default button. Other slots cover
 * unknown languages, the name shown for an unnamed sheet, the save and open dialog settings, the
 * extension added to a chosen path, and the texts of failed and refused sheets. No QApplication is
 * created; only strings and values are compared.
 */
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/QuestionsSauvegarde.h"
#include "sheetfile/TextesFichiers.h"

#include <QTest>

// Enums used as table columns must be declared as metatypes for QTest::addColumn and QFETCH to
// accept them.
Q_DECLARE_METATYPE(QuestionSauvegarde)
Q_DECLARE_METATYPE(SuiteQuestion)
Q_DECLARE_METATYPE(Boutons)
Q_DECLARE_METATYPE(Icone)
Q_DECLARE_METATYPE(BoutonDefaut)

using Q = QuestionSauvegarde;

// The save question of each command and what the command makes of the answer; the texts of the
// save and open dialogs and of the refusals.
class TestQuestionsSauvegarde : public QObject
{
    Q_OBJECT

private slots:
    void question_data()
    {
        QTest::addColumn<Q>("commande");
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<Boutons>("boutons");
        QTest::addColumn<Icone>("icone");
        QTest::addColumn<BoutonDefaut>("defaut");
        // question() passes this same path to questionSauvegarde, so the expected texts must hold
        // it exactly.
        const QString nom = QStringLiteral("C:\\Fiches\\Robot 12.trvx");
        // Builds an expected named text: the opening line, a blank line, the path, a blank line,
        // then the closing question, all with CRLF breaks.
        const auto nomme = [&nom](const char *debut, const char *fin) {
            return QString::fromUtf8(debut) + "\r\n\r\n" + nom + "\r\n\r\n" + QString::fromUtf8(fin);
        };
        const auto yesNoCancel = Boutons::OuiNonAnnuler;
        // clang-format off
        QTest::newRow("new fr") << Q::Nouveau << Langue::Fr << nomme("Voulez vous sauvegarder la fiche :", "Avant de charger la nouvelle ?")
                                << "Demande de sauvegarde" << yesNoCancel << Icone::Question << BoutonDefaut::Troisieme;
        QTest::newRow("open en") << Q::Ouvrir << Langue::En << nomme("Would you save the sheet :", "Before opening a file ?")
                                 << "Application backup" << yesNoCancel << Icone::Question << BoutonDefaut::Troisieme;
        QTest::newRow("recent fr") << Q::OuvrirRecent << Langue::Fr << nomme("Voulez vous sauvegarder la fiche :", "Avant d'ouvrir un fichier ?")
                                   << "Demande de sauvegarde" << yesNoCancel << Icone::Question << BoutonDefaut::Troisieme;
        QTest::newRow("close en") << Q::Fermer << Langue::En << nomme("Would you save the sheet :", "Before exiting ?")
                                  << "Application backup" << yesNoCancel << Icone::Question << BoutonDefaut::Troisieme;
        // Quitter's text holds no sheet name in either language, and its English title differs
        // from the "Application backup" of the other English rows.
        QTest::newRow("quit fr, no name") << Q::Quitter << Langue::Fr
                                          << "Voulez vous sauvegarder la fiche\r\nAvant de quitter l'application ?"
                                          << "Demande de sauvegarde" << yesNoCancel << Icone::Question << BoutonDefaut::Troisieme;
        QTest::newRow("quit en") << Q::Quitter << Langue::En << "do not you save the page before exiting?" << "Save request"
                                 << yesNoCancel << Icone::Question << BoutonDefaut::Troisieme;
        // Copier offers only two buttons with the first as default, and in English it shows the
        // critical icon instead of the question icon.
        QTest::newRow("copy fr") << Q::Copier << Langue::Fr << nomme("Voulez vous sauvegarder la fiche :", "Avant de charger la nouvelle ?")
                                 << "Demande de sauvegarde" << Boutons::OuiNon << Icone::Question << BoutonDefaut::Premier;
        QTest::newRow("copy en: stop sign") << Q::Copier << Langue::En << nomme("Would you save the sheet :", "Before loading the new one ?")
                                            << "Application backup" << Boutons::OuiNon << Icone::Critique << BoutonDefaut::Premier;
        // clang-format on
    }
    void question()
    {
        QFETCH(Q, commande);
        QFETCH(Langue, langue);
        QFETCH(QString, texte);
        QFETCH(QString, titre);
        QFETCH(Boutons, boutons);
        QFETCH(Icone, icone);
        QFETCH(BoutonDefaut, defaut);
        const auto m = questionSauvegarde(commande, langue, QStringLiteral("C:\\Fiches\\Robot 12.trvx"));
        // questionSauvegarde gives an empty result when there is no question; every row here
        // expects a message.
        QVERIFY(m);
        QCOMPARE(m->texte, texte);
        QCOMPARE(m->titre, titre);
        QCOMPARE(m->boutons, boutons);
        QCOMPARE(m->icone, icone);
        QCOMPARE(m->defaut, defaut);
    }

    void sansLangueConnue()
    {
        // Empty, lower-case and unknown codes all give a language with neither a question nor a
        // parameter-number refusal; even lower-case "fr" gives nothing.
        for (const char *langue : {"", "fr", "De"}) {
            QVERIFY(
                !questionSauvegarde(Q::Nouveau, langueDepuisTexte(QString::fromLatin1(langue)), QStringLiteral("x")));
            QVERIFY(!TextesFichiers::refusNumeroParametre(langueDepuisTexte(QString::fromLatin1(langue))));
        }
    }

    void nomFiche()
    {
        QCOMPARE(nomFicheQuestion(QStringLiteral("D:\\a.trvx"), Langue::En), QStringLiteral("D:\\a.trvx"));
        // An empty path stands for a sheet never saved and is replaced by the language's new-sheet
        // name.
        QCOMPARE(nomFicheQuestion({}, Langue::Fr), QStringLiteral("Nouvelle Fiche"));
        QCOMPARE(nomFicheQuestion({}, Langue::En), QStringLiteral("New Sheet"));
    }

    // Only an unchanged sheet, "No" or a save goes on; a changed sheet nobody could be asked about
    // is saved first, unless the program is ending.
    void suite_data()
    {
        QTest::addColumn<Q>("commande");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("changee");
        QTest::addColumn<SuiteQuestion>("suite");
        // Copier is not in this loop, so its suiteQuestion result is not checked here.
        for (Q c : {Q::Nouveau, Q::Ouvrir, Q::OuvrirRecent, Q::Quitter, Q::Fermer}) {
            // Row names carry the command's integer value, for example "0 yes", so each row name
            // stays unique across the five commands.
            const QByteArray n = QByteArray::number(int(c));
            // fin marks Quitter and Fermer, the two commands for which a changed sheet left
            // unanswered stops rather than being saved.
            const bool fin = c == Q::Quitter || c == Q::Fermer;
            // clang-format off
            QTest::addRow("%s unchanged", n.constData()) << c << int(Reponse::Aucune) << false << SuiteQuestion::Continuer;
            QTest::addRow("%s no", n.constData()) << c << int(Reponse::Non) << true << SuiteQuestion::Continuer;
            QTest::addRow("%s yes", n.constData()) << c << int(Reponse::Oui) << true << SuiteQuestion::Enregistrer;
            QTest::addRow("%s cancel", n.constData()) << c << int(Reponse::Annuler) << true << SuiteQuestion::Arreter;
            // Aucune with a changed sheet is the case where nobody was asked: for example Nouveau
            // gives Enregistrer while Quitter gives Arreter.
            QTest::addRow("%s not asked", n.constData())
                << c << int(Reponse::Aucune) << true << (fin ? SuiteQuestion::Arreter : SuiteQuestion::Enregistrer);
            // clang-format on
        }
    }
    void suite()
    {
        QFETCH(Q, commande);
        // The answer is stored and passed as an int, so each Reponse is converted in the table
        // rows.
        QFETCH(int, reponse);
        QFETCH(bool, changee);
        QFETCH(SuiteQuestion, suite);
        QCOMPARE(suiteQuestion(commande, reponse, changee), suite);
    }

    void dialogues()
    {
        const DialogueFichier e =
            TextesFichiers::dialogueEnregistrer(Langue::Fr, QStringLiteral("/d"), QStringLiteral("1-a"));
        QCOMPARE(e.sorte, DialogueFichier::Sorte::Enregistrer);
        QCOMPARE(e.titre, QStringLiteral("Sauver une Fiche Paramètre MIG/MAG"));
        // The proposed name puts the given suffix after a fixed prefix with its letters
        // upper-cased: "1-a" becomes "1-A" before the .trvx extension.
        QCOMPARE(e.nomPropose, QStringLiteral("Trevolux_1-A.trvx"));
        QCOMPARE(e.filtre, QStringLiteral("Fiche Soudure MAG Général *.trvx (*.trvx)"));
        QCOMPARE(e.suffixeDefaut, QStringLiteral("trvx"));
        QCOMPARE(e.dossierDepart, QStringLiteral("/d"));
        // The open dialog is checked only for its kind, title and filter.
        const DialogueFichier o = TextesFichiers::dialogueOuvrir(Langue::En, QStringLiteral("/d"));
        QCOMPARE(o.sorte, DialogueFichier::Sorte::Ouvrir);
        QCOMPARE(o.titre, QStringLiteral("Open a Record Setting MIG/MAG"));
        QCOMPARE(o.filtre, QStringLiteral("General file MAG Welding *.trvx (*.trvx)"));
    }

    void extension_data()
    {
        QTest::addColumn<QString>("choisi");
        QTest::addColumn<QString>("chemin");
        // clang-format off
        QTest::newRow("typed without") << "/f/Robot 12" << "/f/Robot 12.trvx";
        QTest::newRow("has it") << "/f/Robot 12.trvx" << "/f/Robot 12.trvx";
        // An extension already there is kept, never replaced by .trvx.
        QTest::newRow("another kept") << "/f/Robot.old" << "/f/Robot.old";
        // Only a dot in the last path part counts, so the dot in "v1.2" does not stop .trvx from
        // being added.
        QTest::newRow("dot in the folder only") << "C:\\v1.2\\Robot" << "C:\\v1.2\\Robot.trvx";
        // clang-format on
    }
    void extension()
    {
        QFETCH(QString, choisi);
        QFETCH(QString, chemin);
        QCOMPARE(TextesFichiers::avecExtension(choisi), chemin);
    }

    void echecsNommentFichierEtRaison()
    {
        const ErreurFiche erreur(ErreurFiche::Cause::FichierEndommage);
        const Message m = TextesFichiers::echecOuverture(Langue::En, QStringLiteral("/f/x.trvx"), erreur);
        QVERIFY(m.texte.contains(QLatin1String("/f/x.trvx")));
        // The failure text must carry both the path and the error's own message in the same
        // language.
        QVERIFY(m.texte.contains(erreur.message(Langue::En)));
        const Message e = TextesFichiers::echecEnregistrement(Langue::Autre, QStringLiteral("/f/y.trvx"), erreur);
        QVERIFY(e.texte.contains(QLatin1String("/f/y.trvx")));
        // With Langue::Autre, the saving failure must carry the French reason.
        QVERIFY(e.texte.contains(erreur.message(Langue::Fr)));
    }

    // A sheet left out of a run is named as it is, also when its name holds what a message's
    // placeholder looks like, and so is the reason that names it again.
    void refusNommeLaFicheTelleQuelle_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addRow("plain") << "/f/essai.trvx";
        QTest::addRow("%%1 in the name") << "/f/essai %1.trvx";
        QTest::addRow("%%2 in the folder") << "/f %2/essai.trvx";
    }
    void refusNommeLaFicheTelleQuelle()
    {
        QFETCH(QString, chemin);
        // The path appears both in the refusal and in the nested read error, so each expected text
        // holds it twice.
        const ErreurFiche illisible = ErreurFiche::lecture(
            Erreur::lecture(chemin, QStringLiteral("accès refusé"), Erreur::Cause::FichierIllisible));
        const Erreur refus = TextesFichiers::refusOuverture(chemin, illisible);
        // The expected text is built by plain concatenation, so a "%1" or "%2" in the path must
        // come through unchanged, not be filled in.
        QCOMPARE(refus.message(Langue::Fr),
                 QStringLiteral("Le fichier ne peut pas être ouvert : ") + chemin
                     + QStringLiteral(" (Lecture impossible : ") + chemin + QStringLiteral(" (accès refusé))"));
        QCOMPARE(refus.message(Langue::En),
                 QStringLiteral("The file cannot be opened: ") + chemin + QStringLiteral(" (Cannot read: ") + chemin
                     + QStringLiteral(" (accès refusé))"));
    }
};

QTEST_APPLESS_MAIN(TestQuestionsSauvegarde)
#include "TestQuestionsSauvegarde.moc"
