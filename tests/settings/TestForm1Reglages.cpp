/*
 * Drives the main window's settings command end to end. Each test builds a Banc, whose FenetreTest
 * runs preparer on a fresh test environment so that an archive folder, the colour "vert" and a
 * price file are already stored when the main window starts; the Banc then waits for Timer2 to
 * stop. dansLaFenetre queues the test's actions on the event loop and triggers the colour menu
 * item, so the actions run while the settings window is modal, and the window is closed before the
 * command returns. Checks then read the main window through SondeForm1, the settings store through
 * ReglagesRegistre, and the messages recorded by the environment's dialogues.
 */
#include "DisquePlein.h"
#include "FenetreTest.h"
#include "TubeNomme.h"

#include "platform/ReglagesRegistre.h"
#include "settings/ConfigurationPrix.h"
#include "settings/Frm_Options.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A program folder and settings as a user left them, and the main window started on them.
struct Banc
{
    // With dossierExistant false, the stored archive folder names a path that is never made, so
    // the database menus start disabled. dossierArchive passes !existe so that each of its rows
    // starts in the opposite state.
    explicit Banc(bool dossierExistant = true)
        : fenetre([dossierExistant](EnvironnementTest &e) {
            preparer(e, dossierExistant);
            return QString();
        })
    {
        // The end of the splash enables the database menu when the folder exists.
        if (!QTest::qWaitFor([this] { return !sonde.Timer2->isActive(); }))
            qFatal("the splash did not end");
    }

    // Bases is always made, and only the stored address differs between the two cases. The price
    // record is written as raw bytes through octetsConfigurationPrix, into the same file the main
    // window reads, so demarrage can follow each value into the main window's fields.
    static void preparer(EnvironnementTest &e, bool dossierExistant)
    {
        QDir().mkpath(e.chemin(QStringLiteral("Bases")));
        // "Absent" is never created anywhere in this file, so it always reads as a missing folder.
        ReglagesRegistre::ecrire(CleRegistre::AdresseArchive,
                                 e.chemin(dossierExistant ? QStringLiteral("Bases") : QStringLiteral("Absent")));
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("vert"));
        ConfigurationPrix prix;
        // Decimal commas, as a user types them. demarrage expects them kept as text and converted
        // to 12.5 and 6.2 for the ratios.
        prix.prixFil = QStringLiteral("12,5");
        prix.poidsFil = QStringLiteral("6,2");
        prix.prixGaz = QStringLiteral("8");
        prix.afficher = 1;
        prix.devise = ConfigurationPrix::Devise::Euro;
        ecrireOctets(e.dossierProgramme() + QStringLiteral("/ConfigurationPrix"), octetsConfigurationPrix(prix));
    }

    // Must stay the first member. Members are built in declaration order, and env, form1, sonde
    // and bases all bind to or read from fenetre while they are initialised.
    FenetreTest fenetre;
    EnvironnementTest &env = fenetre.env;
    Form1 *const form1 = &fenetre.f;
    SondeForm1 &sonde = fenetre.s;
    const QString bases = env.chemin(QStringLiteral("Bases"));

    QString fichierPrix() const { return env.dossierProgramme() + QStringLiteral("/ConfigurationPrix"); }
    // The settings window the main window created at start-up. demarrage checks that it exists and
    // that the main window is its parent.
    Frm_Options &options() const { return *sonde.frmOptions(); }

    // Looks up a child of the settings window by object name. The leading :: reaches the free
    // controle function, which this member template of the same name would otherwise hide.
    template <typename T>
    T *controle(const char *nom) const
    {
        return ::controle<T>(options(), QString::fromUtf8(nom));
    }
    void cliquer(const char *nom) const { controle<QAbstractButton>(nom)->click(); }
    // Returns whether a frame's OK button is enabled, and stops the whole run with qFatal when its
    // cancel button disagrees. Every check on a pair therefore also checks that the two buttons
    // move together.
    bool paire(const char *ok, const char *annuler) const
    {
        const bool actifs = controle<QPushButton>(ok)->isEnabled();
        if (controle<QPushButton>(annuler)->isEnabled() != actifs)
            qFatal("%s and %s disagree", ok, annuler);
        return actifs;
    }
    // Same agreement check for the archive command and the database menu, which are enabled and
    // disabled together.
    bool menusBase() const
    {
        const bool actifs = sonde.mnu(QStringLiteral("mnuArchiverFiche"))->isEnabled();
        if (sonde.mnu(QStringLiteral("mnuBaseDonnee"))->isEnabled() != actifs)
            qFatal("the archive command and the database menu disagree");
        return actifs;
    }
    // The sheet-type label's text colour is the visible effect of a validated colour: (0, 255, 0)
    // for "vert", (255, 0, 0) for "rouge" and (0, 255, 255) for "cyan".
    QColor couleurTitre() const { return sonde.Lbl_TypeFiche->palette().color(QPalette::WindowText); }

    // The main window's settings command, with the actions run while the window is shown
    // modally. Whatever the actions leave open is then closed, so that the command returns.
    void dansLaFenetre(const std::function<void()> &actions)
    {
        // Captured by reference and read only after trigger returns, by which time the queued
        // lambda has run.
        bool modale = false;
        // A zero-delay single shot runs once the command's modal loop has started, so the window
        // is already shown when the lambda runs. Because options() is the context object, the call
        // is dropped if that window is destroyed first.
        QTimer::singleShot(0, &options(), [&] {
            modale = options().isVisible() && options().isModal();
            // A failed QVERIFY inside actions returns from actions only. The window is still
            // closed below, so the command still returns.
            actions();
            // done(QDialog::Rejected) ends the modal loop directly. fermeture shows that it asks
            // no unsaved-changes question: only the question raised by "Quitter" is recorded.
            if (options().isVisible())
                options().done(QDialog::Rejected);
        });
        // The colour menu item is the command that opens the settings window, whichever frame the
        // test then uses.
        sonde.mnu(QStringLiteral("mnuCouleurFiche"))->trigger();
        // A failure here leaves only this helper; the calling test goes on.
        QVERIFY(modale);
        QVERIFY(!options().isVisible());
    }
};

} // namespace

class TestForm1Reglages : public QObject
{
    Q_OBJECT

private slots:
    // The settings window is made hidden at start-up, owned by the main window, and holds the
    // stored settings before it is first opened.
    void demarrage()
    {
        Banc b;
        Form1 &f = *b.form1;
        SondeForm1 &s = b.sonde;
        QVERIFY(s.frmOptions());
        QCOMPARE(s.frmOptions()->parentWidget(), &f);
        QVERIFY(!s.frmOptions()->isVisible());
        // The box already holds the stored address before any opening.
        QCOMPARE(b.controle<QLineEdit>("TB_ArdesseArchive")->text(), b.bases);
        // The stored word "vert" ticks the second colour option, OptCouleur(1).
        QVERIFY(b.controle<QRadioButton>("OptCouleur(1)")->isChecked());
        // Nothing is pending at start, so the colour pair is off.
        QVERIFY(!b.paire("Cmd_OK", "Cmd_Annuler"));
        // afficher = 1 in the price file makes the show-on-sheet state true.
        QVERIFY(s.frmOptions()->afficherSurFiche());

        // The price file reaches the main window's names, which are the validated record itself.
        QCOMPARE(s.str_MemoPrixFil, QStringLiteral("12,5"));
        QCOMPARE(s.str_MemoPoidsFil, QStringLiteral("6,2"));
        QCOMPARE(s.str_MemoPrixGaz, QStringLiteral("8"));
        // The currency stored as Euro in the file is shown as the euro sign.
        QCOMPARE(s.str_MemoDevise, QStringLiteral("€"));
        QCOMPARE(s.i_MemoAfficherPrix, qint16(1));
        // Worked numbers: the wire price "12,5" becomes 12.5 unchanged, while the weight "6,2"
        // becomes 0.0062 and the gas price "8" becomes 0.008, each divided by a thousand.
        QCOMPARE(s.v_RapportPrixFil, 12.5);
        QCOMPARE(s.v_RapportPoidsFil, 0.0062);
        QCOMPARE(s.v_RapportGaz, 0.008);
        // The equal addresses show that v_RapportGaz is a reference into prixValides. The settings
        // window writing the validated record therefore updates what the main window reads.
        QCOMPARE(&s.v_RapportGaz, &s.prixValides.v_RapportGaz);
    }

    void ouverture()
    {
        Banc b;
        SondeForm1 &s = b.sonde;
        // The opening takes the stored colour, also when the window is left without "OK".
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu"));
        // The colour is written after start-up, so only a reread at opening can tick the blue
        // option.
        b.dansLaFenetre([&] {
            // "bleu" ticks OptCouleur(2).
            QVERIFY(b.controle<QRadioButton>("OptCouleur(2)")->isChecked());
            QVERIFY(!b.paire("Cmd_OK", "Cmd_Annuler"));
            auto *francais = b.controle<QAction>("mnuFrancais");
            auto *anglais = b.controle<QAction>("mnuAnglais");
            QVERIFY(francais->isChecked());
            QVERIFY(!francais->icon().isNull());
            QVERIFY(!anglais->icon().isNull());
            // The two flags must differ when compared as 14 by 14 images.
            QVERIFY(francais->icon().pixmap(14, 14).toImage() != anglais->icon().pixmap(14, 14).toImage());
            // Nothing was changed and no answer is preset, so leaving asks no question.
            b.cliquer("CMD_Quitter");
        });
        // The opening hands the stored word to the main window's current colour. The validated
        // word and the title keep "vert" because nothing was confirmed.
        QCOMPARE(s.str_Couleur, QStringLiteral("bleu"));
        QCOMPARE(s.str_MemoCouleur, QStringLiteral("vert"));
        QCOMPARE(b.couleurTitre(), QColor(0, 255, 0));
    }

    // A change in one frame enables that frame's pair only.
    void pairesParCadre_data()
    {
        // Each row names the OK button of the frame the test changes.
        QTest::addColumn<QString>("cadre");
        QTest::addRow("colour") << "Cmd_OK";
        QTest::addRow("archive folder") << "CMD_OK_Adresse";
        QTest::addRow("prices") << "CMD_Prix_OK";
    }
    void pairesParCadre()
    {
        QFETCH(QString, cadre);
        Banc b;
        b.dansLaFenetre([&] {
            // The colour is changed by a click, the folder and the price by typing, so each change
            // arrives through its own kind of event.
            if (cadre == u"Cmd_OK")
                b.cliquer("OptCouleur(4)");
            else if (cadre == u"CMD_OK_Adresse")
                QTest::keyClicks(b.controle<QLineEdit>("TB_ArdesseArchive"), QStringLiteral("x"));
            else
                QTest::keyClicks(b.controle<QLineEdit>("TB_PrixGaz"), QStringLiteral("5"));
            // Exactly one of the three pairs is enabled: the one matching the row.
            QCOMPARE(b.paire("Cmd_OK", "Cmd_Annuler"), cadre == u"Cmd_OK");
            QCOMPARE(b.paire("CMD_OK_Adresse", "CMD_Annuler_Adresse"), cadre == u"CMD_OK_Adresse");
            QCOMPARE(b.paire("CMD_Prix_OK", "CMD_Annuler_Prix"), cadre == u"CMD_Prix_OK");
        });
    }

    void couleurValidee()
    {
        Banc b;
        SondeForm1 &s = b.sonde;
        b.dansLaFenetre([&] {
            // OptCouleur(3) is the red option, as the checks after the window closes show.
            b.cliquer("OptCouleur(3)");
            // Ticking alone changes nothing outside the window.
            QCOMPARE(b.couleurTitre(), QColor(0, 255, 0));
            QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QStringLiteral("vert"));
            // Cmd_OK stores "rouge", colours the title and turns its pair off while the window is
            // still open.
            b.cliquer("Cmd_OK");
            QVERIFY(!b.paire("Cmd_OK", "Cmd_Annuler"));
        });
        QCOMPARE(b.couleurTitre(), QColor(255, 0, 0));
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QStringLiteral("rouge"));
        QCOMPARE(s.str_Couleur, QStringLiteral("rouge"));
        QCOMPARE(s.str_MemoCouleur, QStringLiteral("rouge"));
        // The main window's option value after validating red is 255, the same value
        // TestFrmOptions expects from its host.
        QCOMPARE(s.CouleurOption, 255L);
    }

    // A colour that cannot be stored (a full disk under the settings, a folder or a named pipe
    // where the settings file is) still colours the window, and the user hears of it once in the
    // run, with the file and the reason; the file is left as it was.
    void couleurNonEnregistree_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("raison");
        QTest::addRow("full disk") << "disque"
                                   << "disque plein";
        QTest::addRow("folder in its place") << "dossier"
                                             << "ce n'est pas un fichier";
        QTest::addRow("named pipe in its place") << "tube"
                                                 << "ce n'est pas un fichier";
    }
    void couleurNonEnregistree()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, raison);
        Banc b;
        // Reassigned in the disk row, so the message check compares against the settings file on
        // the full disk.
        QString fichier = b.env.fichierReglages();
        const QByteArray avant = lireOctets(fichier);
        // Both helpers live until the end of the test, so the obstacle stays in place during the
        // checks.
        std::optional<DisquePlein> disque;
        std::optional<TubeNomme> tube;
        if (obstacle == u"disque") {
            disque.emplace();
            SAUTER_SANS_DISQUE_PLEIN(*disque);
            fichier = disque->chemin(QStringLiteral("reglages.ini"));
            // The current settings are copied onto the disk first, which gives the unchanged-bytes
            // check its baseline.
            ecrireOctets(fichier, avant);
            // From here on, the settings store reads and writes the copy on the full disk.
            ReglagesRegistre::utiliserFichier(fichier);
            // The disk is filled only after the copy exists, so the copy itself can be written.
            disque->remplir();
        } else if (obstacle == u"dossier") {
            // The settings file is replaced by a folder with the same name.
            QVERIFY(QFile::remove(fichier));
            QVERIFY(QDir().mkdir(fichier));
        } else {
            tube.emplace(fichier);
            QVERIFY(tube->cree());
        }
        // Each call ticks an option with the mouse and validates it with Cmd_OK.
        const auto valider = [&b](const char *option) {
            QTest::mouseClick(b.controle<QRadioButton>(option), Qt::LeftButton);
            QTest::mouseClick(b.controle<QPushButton>("Cmd_OK"), Qt::LeftButton);
        };
        b.dansLaFenetre([&] {
            // Two validations in one opening: red and then cyan both fail to be stored. The single
            // message checked below shows that the second failure is not reported again.
            valider("OptCouleur(3)");
            valider("OptCouleur(4)");
        });
        // The last validated colour reaches the main window and its title even though nothing was
        // stored.
        QCOMPARE(b.sonde.str_Couleur, QStringLiteral("cyan"));
        QCOMPARE(b.couleurTitre(), QColor(0, 255, 255));
        const QList<Message> &messages = b.env.dialogues.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].texte.startsWith(QStringLiteral("Les réglages ne peuvent pas être enregistrés")),
                 qPrintable(messages[0].texte));
        // The path appears with the platform's separators.
        QVERIFY2(messages[0].texte.contains(QDir::toNativeSeparators(fichier)), qPrintable(messages[0].texte));
        QVERIFY2(messages[0].texte.contains(raison), qPrintable(messages[0].texte));
        // Each obstacle has its own check that the file was left as it was.
        if (disque)
            QCOMPARE(lireOctets(fichier), avant);
        else if (tube)
            QVERIFY(!tube->bloque());
        else
            QVERIFY(QFileInfo(fichier).isDir());
    }

    void dossierArchive_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::addRow("folder found enables the database menus") << true;
        QTest::addRow("missing folder disables them") << false;
    }
    void dossierArchive()
    {
        QFETCH(bool, existe);
        // Each row starts in the opposite state: the row with an existing folder starts on a
        // missing one, so every row sees the menus change.
        Banc b(!existe);
        QCOMPARE(b.menusBase(), !existe);
        // "Ailleurs" is never created.
        const QString dossier = existe ? b.bases : b.env.chemin(QStringLiteral("Ailleurs"));
        b.dansLaFenetre([&] {
            // A trailing separator is typed here, but the checks after closing show the path
            // stored without it.
            b.controle<QLineEdit>("TB_ArdesseArchive")->setText(dossier + QDir::separator());
            b.cliquer("CMD_OK_Adresse");
            // The menus follow the folder as soon as it is validated, while the window is still
            // open.
            QCOMPARE(b.menusBase(), existe);
            b.cliquer("CMD_Quitter");
        });
        QCOMPARE(b.sonde.str_AdresseArchive, dossier);
        // The main window and the settings window agree on the trimmed path.
        QCOMPARE(b.sonde.adresseArchiveOptions(), dossier);
        QCOMPARE(b.menusBase(), existe);
        // Only a missing folder raises a message.
        QCOMPARE(b.env.dialogues.messages().size(), existe ? 0 : 1);
        if (!existe)
            QCOMPARE(b.env.dialogues.dernierTexte(),
                     QStringLiteral("Adresse introuvable! Fonction base de données desactivée."));
    }

    // Closing with a folder typed but not validated: "No" keeps the window open; "Yes" hides it
    // and the database menus follow the validated folder, not the text left in the box.
    void fermeture_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addRow("No") << int(Reponse::Non);
        QTest::addRow("Yes") << int(Reponse::Oui);
    }
    void fermeture()
    {
        QFETCH(int, reponse);
        Banc b;
        // Both are turned off first, so finding them on afterwards shows that the closing
        // re-enabled them from the validated Bases folder.
        b.sonde.mnu(QStringLiteral("mnuArchiverFiche"))->setEnabled(false);
        b.sonde.mnu(QStringLiteral("mnuBaseDonnee"))->setEnabled(false);
        const QString tape = b.env.chemin(QStringLiteral("Absent"));
        // The answer is preset for the one question the closing will ask.
        b.env.dialogues.repondre(reponse);
        bool ouverte = false;
        b.dansLaFenetre([&] {
            b.controle<QLineEdit>("TB_ArdesseArchive")->setText(tape);
            b.cliquer("CMD_Quitter");
            // Read right after "Quitter", while still inside the modal loop. With "No" the window
            // is still shown, and dansLaFenetre then rejects it.
            ouverte = b.options().isVisible();
        });
        QCOMPARE(ouverte, reponse == Reponse::Non);
        // Only one message is recorded: the rejection by dansLaFenetre asks nothing.
        QCOMPARE(b.env.dialogues.messages().size(), 1);
        QCOMPARE(b.env.dialogues.dernierTexte(),
                 QStringLiteral("Vous n'avez pas validé les modifications.\r\nConfirmer la fermeture de la fenêtre?"));
        QCOMPARE(b.menusBase(), reponse == Reponse::Oui);
        // The validated address is still Bases, whatever the answer.
        QCOMPARE(b.sonde.str_AdresseArchive, b.bases);
        // Until the next opening the unvalidated text is what the other windows read.
        QCOMPARE(b.sonde.adresseArchiveOptions(), tape);
    }

    // The price "OK" rewrites the file and the main window's validated prices and ratios; an
    // emptied price stops its cost at once.
    void prixValides()
    {
        Banc b;
        SondeForm1 &s = b.sonde;
        b.dansLaFenetre([&] {
            b.controle<QLineEdit>("TB_PrixKG_Fil")->setText(QStringLiteral("10"));
            b.controle<QLineEdit>("TB_PoidsFil")->setText(QStringLiteral("5"));
            // The gas price is emptied rather than set to zero.
            b.controle<QLineEdit>("TB_PrixGaz")->clear();
            b.cliquer("CMD_Prix_OK");
            QVERIFY(!b.paire("CMD_Prix_OK", "CMD_Annuler_Prix"));
        });
        QCOMPARE(s.str_MemoPrixFil, QStringLiteral("10"));
        QCOMPARE(s.str_MemoPoidsFil, QStringLiteral("5"));
        QCOMPARE(s.str_MemoPrixGaz, QString());
        // Worked numbers: "10" stays 10.0, "5" becomes 0.005, and the empty gas price gives 0.0.
        QCOMPARE(s.v_RapportPrixFil, 10.0);
        QCOMPARE(s.v_RapportPoidsFil, 0.005);
        QCOMPARE(s.v_RapportGaz, 0.0);
        // prixGaz is left at its default in the expected record, matching the emptied box, and the
        // file is compared byte for byte.
        ConfigurationPrix attendu;
        attendu.prixFil = QStringLiteral("10");
        attendu.poidsFil = QStringLiteral("5");
        attendu.afficher = 1;
        attendu.devise = ConfigurationPrix::Devise::Euro;
        QCOMPARE(lireOctets(b.fichierPrix()), octetsConfigurationPrix(attendu));
    }

    // A language item stores the language and switches every window at once.
    void langueParLeMenu()
    {
        Banc b;
        Form1 &f = *b.form1;
        SondeForm1 &s = b.sonde;
        b.dansLaFenetre([&] {
            // Triggered inside the settings window, yet the main window's menu, label and title
            // switch before the window closes.
            b.controle<QAction>("mnuAnglais")->trigger();
            QCOMPARE(s.str_Language, Langue::En);
            QCOMPARE(ReglagesRegistre::lire(CleRegistre::Langue), QStringLiteral("En"));
            QCOMPARE(s.mnu(QStringLiteral("mnuFichier"))->text(), QStringLiteral("&File"));
            QCOMPARE(s.Lbl_TypeFiche->text(), QStringLiteral("SHEET PARAMETERS WELD MIG/MAG "));
            QCOMPARE(f.windowTitle(), QStringLiteral("New Sheet - VORN International"));
            QCOMPARE(b.controle<QMenu>("mnuLangue")->title(), QStringLiteral(" Language"));
            QVERIFY(b.controle<QAction>("mnuAnglais")->isChecked());
            QVERIFY(!b.controle<QAction>("mnuFrancais")->isChecked());

            // Switching back stores "Fr" and restores the French texts.
            b.controle<QAction>("mnuFrancais")->trigger();
            QCOMPARE(ReglagesRegistre::lire(CleRegistre::Langue), QStringLiteral("Fr"));
            QCOMPARE(s.mnu(QStringLiteral("mnuFichier"))->text(), QStringLiteral("&Fichier"));
            QCOMPARE(f.windowTitle(), QStringLiteral("Nouvelle Fiche - VORN International"));
        });
    }
};

QTEST_MAIN(TestForm1Reglages)
#include "TestForm1Reglages.moc"
