/*
 * Tests the settings window on its own. Each Banc makes a fresh test environment, a HoteFactice
 * that implements HoteOptions by keeping every call in public fields, and a Frm_Options built on
 * that host. ouvrir runs preparerOuverture before showing and activating the window. Tests drive
 * widgets by object name, clicking and typing as a user would, then check the host's fields and
 * counters, the settings store, the price file and the logo copy in the program folder, and the
 * messages, answers and file choices of the environment's dialogues. Write failures are produced
 * with DisquePlein and EchecEcriture.
 */
#include "settings/ChoixLangue.h"
#include "settings/ConfigurationPrix.h"
#include "settings/Frm_Options.h"
#include "settings/HoteOptions.h"
#include "settings/ImagesOptions.h"

#include "platform/ReglagesRegistre.h"

#include "DisquePlein.h"
#include "FenetreTest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The main window as the settings window sees it.
class HoteFactice final : public HoteOptions
{
public:
    // Read by the window to choose message texts, file dialog titles and the language menu state.
    // fermetureDeviseVide and logoChoisi set it before opening.
    Langue str_Language = Langue::Fr;
    QString str_Couleur;
    QString str_MemoCouleur;
    // Replaced only by validerCouleur, and only when that call is given a value.
    long CouleurOption = 65535;
    // Counts validations, so couleur can show that ticking alone made none.
    int couleursValidees = 0;
    QString str_AdresseArchive;
    // Stays empty until the window calls activerMenusBase. A test can therefore tell a call with
    // false from no call at all, as fermeture does for a window left open.
    std::optional<bool> menusBase;
    QString str_NomFichierPrix;
    PrixValides prix;
    // Each counter records one recalculation request. okEcritLesPrix expects one of each per price
    // validation, and okRefuse expects none.
    int calculsFil = 0;
    int calculsGaz = 0;
    // Set by Banc once the window exists; ChoixLangue translates only this window.
    QObject *fenetre = nullptr;

    Langue langue() const override { return str_Language; }
    void definirLangue(Langue l) override { str_Language = l; }
    void ChoixLangue() override { ::ChoixLangue(str_Language, fenetresNommees({fenetre})); }
    QString couleur() const override { return str_Couleur; }
    void definirCouleur(const QString &mot) override { str_Couleur = mot; }
    // Sets both the current and the validated word, since a validated colour becomes both.
    void validerCouleur(const QString &mot, std::optional<long> valeur) override
    {
        str_Couleur = str_MemoCouleur = mot;
        if (valeur)
            CouleurOption = *valeur;
        ++couleursValidees;
    }
    QString adresseArchive() const override { return str_AdresseArchive; }
    void definirAdresseArchive(const QString &d) override { str_AdresseArchive = d; }
    void activerMenusBase(bool actifs) override { menusBase = actifs; }
    QString nomFichierPrix() const override { return str_NomFichierPrix; }
    PrixValides &prixValides() override { return prix; }
    void CalculFil() override { ++calculsFil; }
    void CalculGaz() override { ++calculsGaz; }
    // Index 10 gets a blue icon and every other index a red one. drapeaux finds the French flag
    // blue and the English flag red, so the window asks for index 10 for French only.
    QIcon imageMenu(int index) const override
    {
        QPixmap p(14, 14);
        p.fill(index == 10 ? Qt::blue : Qt::red);
        return QIcon(p);
    }
};

// A fresh program folder and settings, the host and the window, shown.
struct Banc
{
    // Members are built in declaration order: the environment first, then the host, which must
    // exist before fenetre takes a reference to it.
    EnvironnementTest env;
    HoteFactice hote;
    Frm_Options fenetre{hote};

    Banc()
    {
        // Must be set before any language switch, since the host's ChoixLangue goes through this
        // pointer.
        hote.fenetre = &fenetre;
        // The same file name the main window uses under the program folder.
        hote.str_NomFichierPrix = env.dossierProgramme() + QStringLiteral("/ConfigurationPrix");
    }

    template <typename T>
    T *enfant(const char *nom)
    {
        // Looks up a child of the window by object name. The leading :: reaches the free controle
        // function, which this member of the same name would otherwise hide.
        return controle<T>(fenetre, QString::fromUtf8(nom));
    }

    // Mirrors the main window's command: preparerOuverture fills the window from the host and the
    // settings before it is shown.
    void ouvrir()
    {
        fenetre.preparerOuverture();
        fenetre.show();
        // Activation lets focus changes and key events behave as they do in use. A failed wait
        // returns from ouvrir only.
        QApplication::setActiveWindow(&fenetre);
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    }

    QPushButton *bouton(const char *nom) { return enfant<QPushButton>(nom); }
    QLineEdit *boite(const char *nom) { return enfant<QLineEdit>(nom); }
    QRadioButton *option(const char *nom) { return enfant<QRadioButton>(nom); }
    void cliquer(const char *nom) { enfant<QAbstractButton>(nom)->click(); }

    // Returns a frame's OK state, and stops the run with qFatal if its cancel button disagrees.
    bool paire(const char *ok, const char *annuler)
    {
        const bool actifs = bouton(ok)->isEnabled();
        if (bouton(annuler)->isEnabled() != actifs)
            qFatal("%s and %s disagree", ok, annuler);
        return actifs;
    }
    bool pairePrix() { return paire("CMD_Prix_OK", "CMD_Annuler_Prix"); }

    // Types into a box the way a user does, leaving it for the next one as Tab would.
    void taper(const char *nom, const QString &texte)
    {
        QLineEdit *b = boite(nom);
        // Focus is set first, so the box receives the same focus events as a user's entry.
        b->setFocus(Qt::OtherFocusReason);
        // end(false) moves the cursor past the existing text without selecting it, so the keys
        // append instead of replacing.
        b->end(false);
        QTest::keyClicks(b, texte);
    }
    void quitter(QWidget *b) { b->clearFocus(); }

    // The window's copy of the chosen logo in the program folder.
    QByteArray logo() const { return lireOctets(env.dossierProgramme() + QStringLiteral("/Images/LogoSR1")); }
};

// Writes a 20 by 10 BMP of one colour into the environment and returns its path, stopping the run
// if the image cannot be saved.
QString image(Banc &b, const char *nom, const QColor &couleur)
{
    const QString chemin = b.env.chemin(QString::fromUtf8(nom));
    QImage i(20, 10, QImage::Format_RGB32);
    i.fill(couleur);
    if (!i.save(chemin, "BMP"))
        qFatal("cannot write %s", nom);
    return chemin;
}

// The question every closing with unsaved changes asks, compared whole, including its CRLF line
// break.
const QString kQuestionFermeture =
    QStringLiteral("Vous n'avez pas validé les modifications.\r\nConfirmer la fermeture de la fenêtre?");

} // namespace

class TestFrmOptions : public QObject
{
    Q_OBJECT

private slots:
    void ouverture()
    {
        Banc b;
        // Only the settings store holds the colour; the opening reads it and passes it on to the
        // host.
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("vert"));
        // The host's folder is shown as given, without checking that it exists.
        b.hote.str_AdresseArchive = QStringLiteral("D:\\Bases");
        b.hote.prix.str_MemoPrixFil = QStringLiteral("12,5");
        b.hote.prix.str_MemoPoidsFil = QStringLiteral("6,2");
        b.hote.prix.str_MemoPrixGaz = QStringLiteral("8");
        b.ouvrir();
        QCOMPARE(b.hote.str_Couleur, QStringLiteral("vert"));
        QVERIFY(b.option("OptCouleur(1)")->isChecked());
        // All three pairs are off right after opening.
        QVERIFY(!b.paire("Cmd_OK", "Cmd_Annuler"));
        QCOMPARE(b.boite("TB_ArdesseArchive")->text(), QStringLiteral("D:\\Bases"));
        QVERIFY(!b.paire("CMD_OK_Adresse", "CMD_Annuler_Adresse"));
        QCOMPARE(b.boite("TB_PrixKG_Fil")->text(), QStringLiteral("12,5"));
        QCOMPARE(b.boite("TB_PoidsFil")->text(), QStringLiteral("6,2"));
        QCOMPARE(b.boite("TB_PrixGaz")->text(), QStringLiteral("8"));
        QVERIFY(!b.pairePrix());
        // The version label and the language menu title are set at opening.
        QCOMPARE(b.enfant<QLabel>("Lbl_Version")->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(b.enfant<QMenu>("mnuLangue")->title(), QStringLiteral(" Langue"));
        QVERIFY(b.enfant<QAction>("mnuFrancais")->isChecked());
        QVERIFY(!b.enfant<QAction>("mnuFrancais")->icon().isNull());
        // Nothing stored, no sheet colour: yellow.
        Banc b2;
        // A second Banc with its own fresh environment and nothing stored.
        b2.ouvrir();
        QCOMPARE(b2.hote.str_Couleur, QStringLiteral("jaune"));
        QVERIFY(b2.option("OptCouleur(0)")->isChecked());
    }

    void couleur()
    {
        Banc b;
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("vert"));
        b.ouvrir();
        b.cliquer("OptCouleur(3)");
        // A tick enables the colour pair but, as the next checks show, reaches neither the host
        // nor the store.
        QVERIFY(b.paire("Cmd_OK", "Cmd_Annuler"));
        // Ticking changes nothing outside the window.
        QCOMPARE(b.hote.couleursValidees, 0);
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QStringLiteral("vert"));

        // Cmd_OK stores "rouge", hands it to the host with the value 255 and turns its pair off.
        b.cliquer("Cmd_OK");
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QStringLiteral("rouge"));
        QCOMPARE(b.hote.str_Couleur, QStringLiteral("rouge"));
        QCOMPARE(b.hote.str_MemoCouleur, QStringLiteral("rouge"));
        QCOMPARE(b.hote.CouleurOption, 255L);
        QVERIFY(!b.paire("Cmd_OK", "Cmd_Annuler"));

        b.cliquer("OptCouleur(4)");
        // Cancel ticks the validated option again and redraws the preview from the validated value
        // 255, not from the cancelled option.
        b.cliquer("Cmd_Annuler");
        QVERIFY(b.option("OptCouleur(3)")->isChecked());
        QVERIFY(!b.paire("Cmd_OK", "Cmd_Annuler"));
        QCOMPARE(b.enfant<QLabel>("Picture1")->pixmap().toImage(), ImagesOptions::apercuFiche(255));
        QCOMPARE(b.hote.CouleurOption, 255L);
    }

    void couleurInconnue()
    {
        Banc b;
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("violet"));
        b.ouvrir();
        // A stored word with no matching option leaves all six options unticked and no preview,
        // while the host still receives the word.
        for (int i = 0; i < 6; ++i)
            QVERIFY(!b.option(qPrintable(QStringLiteral("OptCouleur(%1)").arg(i)))->isChecked());
        QVERIFY(b.enfant<QLabel>("Picture1")->pixmap().isNull());
        QCOMPARE(b.hote.str_Couleur, QStringLiteral("violet"));
    }

    void dossierArchive_data()
    {
        QTest::addColumn<QString>("fin"); // typed after the folder's path
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("stocke"); // after the folder's path
        // Worked rows: a single trailing separator of either kind is dropped, so the first two
        // rows store the bare path. Two trailing backslashes lose only one, leaving the path plus
        // one backslash.
        QTest::addRow("trailing backslash") << "\\" << true << "";
        QTest::addRow("trailing slash") << "/" << true << "";
        QTest::addRow("two backslashes keep one") << "\\\\" << true << "\\";
        QTest::addRow("no separator") << "" << true << "";
        // A missing folder is still stored, but the menus are turned off and a critical message is
        // shown.
        QTest::addRow("missing folder is stored all the same") << "/Absent\\" << false << "/Absent";
    }
    void dossierArchive()
    {
        QFETCH(QString, fin);
        QFETCH(bool, existe);
        QFETCH(QString, stocke);
        Banc b;
        const QString dossier = b.env.chemin(QStringLiteral("Bases"));
        QVERIFY(QDir().mkpath(dossier));
        b.ouvrir();
        // setText alone already counts as a change and enables the pair.
        b.boite("TB_ArdesseArchive")->setText(dossier);
        QVERIFY(b.paire("CMD_OK_Adresse", "CMD_Annuler_Adresse"));
        QTest::keyClicks(b.boite("TB_ArdesseArchive"), fin);
        b.cliquer("CMD_OK_Adresse");

        // The store, the host and the box all end with the same trimmed text.
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::AdresseArchive), dossier + stocke);
        QCOMPARE(b.hote.str_AdresseArchive, dossier + stocke);
        QCOMPARE(b.boite("TB_ArdesseArchive")->text(), dossier + stocke);
        QCOMPARE(b.hote.menusBase, std::optional<bool>(existe));
        QVERIFY(!b.paire("CMD_OK_Adresse", "CMD_Annuler_Adresse"));
        if (existe) {
            QVERIFY(b.env.dialogues.messages().isEmpty());
        } else {
            QCOMPARE(b.env.dialogues.messages().size(), 1);
            QCOMPARE(b.env.dialogues.dernierTexte(),
                     QStringLiteral("Adresse introuvable! Fonction base de données desactivée."));
            // A missing folder is reported with the critical icon.
            QCOMPARE(b.env.dialogues.messages().last().icone, Icone::Critique);
        }
    }

    void dossierVide()
    {
        Banc b;
        ReglagesRegistre::ecrire(CleRegistre::AdresseArchive, b.env.dossierProgramme());
        b.hote.str_AdresseArchive = b.env.dossierProgramme();
        b.ouvrir();
        b.boite("TB_ArdesseArchive")->clear();
        // An empty folder is stored as empty, turns the database menus off and raises one message.
        b.cliquer("CMD_OK_Adresse");
        QCOMPARE(b.hote.str_AdresseArchive, QString());
        QCOMPARE(b.hote.menusBase, std::optional<bool>(false));
        QCOMPARE(b.env.dialogues.messages().size(), 1);
    }

    void toucheDossier_data()
    {
        QTest::addColumn<char>("touche");
        QTest::addColumn<bool>("acceptee");
        // Refused keys leave the box empty; backslash and colon are accepted.
        QTest::addRow("point") << '.' << false;
        QTest::addRow("comma") << ',' << false;
        QTest::addRow("star") << '*' << false;
        QTest::addRow("double quote") << '"' << false;
        QTest::addRow("backslash") << '\\' << true;
        QTest::addRow("colon") << ':' << true;
#ifndef Q_OS_WIN
        // Only where "/" is the directory separator.
        QTest::addRow("slash, the separator here") << '/' << true;
#endif
    }
    void toucheDossier()
    {
        QFETCH(char, touche);
        QFETCH(bool, acceptee);
        Banc b;
        b.ouvrir();
        QLineEdit *boite = b.boite("TB_ArdesseArchive");
        boite->setFocus();
        QTest::keyClick(boite, touche);
        // An accepted key appears alone in the box.
        QCOMPARE(boite->text(), acceptee ? QString(QLatin1Char(touche)) : QString());
        // Refused or not, the key press counts as a change to validate.
        QVERIFY(b.paire("CMD_OK_Adresse", "CMD_Annuler_Adresse"));
    }

    void annulerDossier()
    {
        Banc b;
        ReglagesRegistre::ecrire(CleRegistre::AdresseArchive, QStringLiteral("D:\\Bases"));
        b.ouvrir();
        b.boite("TB_ArdesseArchive")->setText(QStringLiteral("E:\\Autre"));
        // After cancel, the box and the host both hold the stored folder, although the host
        // started with no folder at all.
        b.cliquer("CMD_Annuler_Adresse");
        QCOMPARE(b.boite("TB_ArdesseArchive")->text(), QStringLiteral("D:\\Bases"));
        QCOMPARE(b.hote.str_AdresseArchive, QStringLiteral("D:\\Bases"));
        QVERIFY(!b.paire("CMD_OK_Adresse", "CMD_Annuler_Adresse"));
    }

    void fermeture_data()
    {
        QTest::addColumn<QString>("modification"); // the button a change enables
        QTest::addColumn<int>("reponse");          // to the question, 0 when none is asked
        QTest::addColumn<bool>("fermee");
        // With nothing changed, no question is asked, and reponse 0 means no answer is preset.
        QTest::addRow("nothing changed") << "" << 0 << true;
        QTest::addRow("colour, No") << "Cmd_OK" << int(Reponse::Non) << false;
        QTest::addRow("colour, Yes") << "Cmd_OK" << int(Reponse::Oui) << true;
        QTest::addRow("folder, No") << "CMD_OK_Adresse" << int(Reponse::Non) << false;
        QTest::addRow("price, Yes") << "CMD_Prix_OK" << int(Reponse::Oui) << true;
    }
    void fermeture()
    {
        QFETCH(QString, modification);
        QFETCH(int, reponse);
        QFETCH(bool, fermee);
        Banc b;
        const QString dossier = b.env.chemin(QStringLiteral("Bases"));
        QVERIFY(QDir().mkpath(dossier));
        // An existing folder in the host, so a closing reports the database menus as on.
        b.hote.str_AdresseArchive = dossier;
        b.ouvrir();
        if (modification == u"Cmd_OK")
            b.cliquer("OptCouleur(2)");
        else if (modification == u"CMD_OK_Adresse")
            b.boite("TB_ArdesseArchive")->setText(QStringLiteral("ailleurs"));
        else if (modification == u"CMD_Prix_OK")
            b.taper("TB_PrixGaz", QStringLiteral("9"));
        // An answer is preset only when a question is expected.
        if (reponse)
            b.env.dialogues.repondre(reponse);

        b.cliquer("CMD_Quitter");
        // With No, the window stays shown.
        QCOMPARE(b.fenetre.isVisible(), !fermee);
        if (reponse) {
            QCOMPARE(b.env.dialogues.messages().size(), 1);
            const Message &m = b.env.dialogues.messages().first();
            QCOMPARE(m.texte, kQuestionFermeture);
            // The question offers Yes and No, with the second button as the default.
            QCOMPARE(m.boutons, Boutons::OuiNon);
            QCOMPARE(m.icone, Icone::Question);
            QCOMPARE(m.defaut, BoutonDefaut::Deuxieme);
        } else {
            QVERIFY(b.env.dialogues.messages().isEmpty());
        }
        if (fermee) {
            // Closing turns every pair off, whatever was pending.
            for (const char *nom :
                 {"Cmd_OK", "Cmd_Annuler", "CMD_OK_Adresse", "CMD_Annuler_Adresse", "CMD_Prix_OK", "CMD_Annuler_Prix"})
                QVERIFY2(!b.bouton(nom)->isEnabled(), nom);
            // The menus follow the host's validated folder, not the "ailleurs" text typed in the
            // folder row.
            QCOMPARE(b.hote.menusBase, std::optional<bool>(true));
            // What was typed and not validated stays in the hidden window for its readers.
            if (modification == u"CMD_Prix_OK")
                QCOMPARE(b.boite("TB_PrixGaz")->text(), QStringLiteral("9"));
        } else {
            // A window left open never calls activerMenusBase.
            QCOMPARE(b.hote.menusBase, std::nullopt);
        }
    }

    void fermetureParLaCaseOuEchap()
    {
        Banc b;
        b.ouvrir();
        b.cliquer("OptCouleur(2)");
        // Without a preset Yes, close() and Escape both ask the question and keep the window open,
        // giving two messages in all.
        b.fenetre.close();
        QVERIFY(b.fenetre.isVisible());
        QTest::keyClick(&b.fenetre, Qt::Key_Escape);
        QVERIFY(b.fenetre.isVisible());
        QCOMPARE(b.env.dialogues.messages().size(), 2);
        b.env.dialogues.repondre(Reponse::Oui);
        // With Yes, close() hides the window. The host has no folder, so the menus are turned off.
        b.fenetre.close();
        QVERIFY(!b.fenetre.isVisible());
        QCOMPARE(b.hote.menusBase, std::optional<bool>(false));
    }

    void fermetureDeviseVide_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<bool>("message");
        QTest::addRow("French") << Langue::Fr << true;
        QTest::addRow("English, same French text") << Langue::En << true;
        QTest::addRow("other language, silent") << Langue::Autre << false;
    }
    void fermetureDeviseVide()
    {
        QFETCH(Langue, langue);
        QFETCH(bool, message);
        Banc b;
        b.hote.str_Language = langue;
        b.ouvrir();
        // The typed-currency option is chosen while the currency box is empty.
        b.cliquer("Opt_Devise(1)");
        // Messages recorded so far are dropped, so the count covers the closing only.
        b.env.dialogues.oublier();
        b.cliquer("CMD_Quitter");
        // The window stays open in every language; only the message depends on the language.
        QVERIFY(b.fenetre.isVisible());
        QCOMPARE(b.env.dialogues.messages().size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(b.env.dialogues.dernierTexte(), QStringLiteral("Renseigner la devise SVP !"));
            QCOMPARE(b.env.dialogues.messages().last().icone, Icone::Information);
        }
    }

    void saisiePrix_data()
    {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<QString>("texte");
        // clang-format off
        QTest::addRow("point typed as comma") << "TB_PrixKG_Fil" << "1.5" << "1,5";
        // Worked: "1.5.2" typed in the wire price gives "1,52". The first point becomes a comma,
        // the second point is dropped, and the digits are kept.
        QTest::addRow("second point refused") << "TB_PrixKG_Fil" << "1.5.2" << "1,52";
        // In the gas box, "-2,5" keeps only "25".
        QTest::addRow("minus and comma refused") << "TB_PrixGaz" << "-2,5" << "25";
        // Length limits: five characters for the gas price and seven for the weight.
        QTest::addRow("five characters") << "TB_PrixGaz" << "1234567" << "12345";
        QTest::addRow("seven for the weight") << "TB_PoidsFil" << "123456789" << "1234567";
        QTest::addRow("currency letter") << "TB_Devise" << "$U" << "$";
        // A digit is refused in the currency box, while the letter after it is kept.
        QTest::addRow("currency digits refused") << "TB_Devise" << "9x" << "x";
        // clang-format on
    }
    void saisiePrix()
    {
        QFETCH(QString, boite);
        QFETCH(QString, frappe);
        QFETCH(QString, texte);
        Banc b;
        b.ouvrir();
        b.taper(qPrintable(boite), frappe);
        QCOMPARE(b.boite(qPrintable(boite))->text(), texte);
    }

    void entreePasseALaBoiteSuivante()
    {
        Banc b;
        b.ouvrir();
        b.taper("TB_PrixKG_Fil", QStringLiteral("12"));
        // Return moves the focus from wire price to weight, then gas price, then the price OK
        // button, without closing the window.
        QTest::keyClick(b.boite("TB_PrixKG_Fil"), Qt::Key_Return);
        QVERIFY(b.boite("TB_PoidsFil")->hasFocus());
        QTest::keyClick(b.boite("TB_PoidsFil"), Qt::Key_Return);
        QVERIFY(b.boite("TB_PrixGaz")->hasFocus());
        QTest::keyClick(b.boite("TB_PrixGaz"), Qt::Key_Return);
        QVERIFY(b.bouton("CMD_Prix_OK")->hasFocus());
        QVERIFY(b.fenetre.isVisible());
    }

    void reglesDeLaPaire()
    {
        Banc b;
        // The validated wire price is "7" and the validated currency is the euro.
        b.hote.prix.str_MemoPrixFil = QStringLiteral("7");
        b.hote.prix.str_MemoDevise = ConfigurationPrixFichier::Euro;
        b.ouvrir();
        // Rule A: typing and rubbing out come back to the validated state.
        b.taper("TB_PrixKG_Fil", QStringLiteral("0"));
        // The typed "0" makes "70" against the validated "7".
        QVERIFY(b.pairePrix());
        QTest::keyClick(b.boite("TB_PrixKG_Fil"), Qt::Key_Backspace);
        QVERIFY(!b.pairePrix());

        // Leaving a box normalises it and compares the prices only: "07" is "7" again, and the
        // currency changed meanwhile is not looked at.
        b.taper("TB_PrixKG_Fil", QStringLiteral("0"));
        b.cliquer("Opt_Devise(1)");
        QVERIFY(b.pairePrix());
        b.boite("TB_PrixKG_Fil")->setText(QStringLiteral("07"));
        b.boite("TB_PrixKG_Fil")->setFocus(Qt::TabFocusReason);
        b.boite("TB_PoidsFil")->setFocus(Qt::TabFocusReason);
        QCOMPARE(b.boite("TB_PrixKG_Fil")->text(), QStringLiteral("7"));
        QVERIFY(!b.pairePrix());

        // Rule C: the euro option when the euro is validated, whatever the prices say.
        b.boite("TB_PrixGaz")->setText(QStringLiteral("9"));
        // "9" against an empty validated gas price turns the pair on.
        QVERIFY(b.pairePrix());
        b.cliquer("Opt_Devise(0)");
        QVERIFY(!b.pairePrix());

        // Rule D: the typed option against the validated currency.
        b.boite("TB_Devise")->setText(QStringLiteral("$"));
        // The typed "$" is compared against the validated euro.
        b.cliquer("Opt_Devise(1)");
        QVERIFY(b.pairePrix());
        // Clicking the typed-currency option moves the focus to the currency box.
        QVERIFY(b.boite("TB_Devise")->hasFocus());

        // The show-on-sheet box follows rule B.
        b.cliquer("CMD_Annuler_Prix");
        // The cancel just before leaves the check box as the only change.
        b.cliquer("Chk_AfficherSurFiche");
        QVERIFY(b.pairePrix());
        b.cliquer("Chk_AfficherSurFiche");
        QVERIFY(!b.pairePrix());
    }

    void okEcritLesPrix()
    {
        Banc b;
        // With an English host, the file below still gets French keys and decimal commas.
        b.hote.str_Language = Langue::En;
        b.ouvrir();
        // Typed points are stored as commas, as the file shows.
        b.taper("TB_PrixKG_Fil", QStringLiteral("12.5"));
        b.taper("TB_PoidsFil", QStringLiteral("6.2"));
        b.taper("TB_PrixGaz", QStringLiteral("8"));
        b.cliquer("Chk_AfficherSurFiche");
        // A currency is typed and then the euro option is chosen, so the file gets the euro and
        // the typed box is emptied.
        b.taper("TB_Devise", QStringLiteral("$"));
        b.cliquer("Opt_Devise(0)");
        QVERIFY(b.pairePrix());
        b.cliquer("CMD_Prix_OK");

        // Nothing is asked or reported when all entries are valid.
        QVERIFY(b.env.dialogues.messages().isEmpty());
        const QString fichier = b.hote.str_NomFichierPrix;
        // clang-format off
        QCOMPARE(lireOctets(fichier), QByteArray("*******************\r\n*  CONFIGURATION  *\r\n* COUT FIL ET GAZ *\r\n"
                                                 "*******************\r\n\r\n[PRIXFIL]=12,5\r\n[POIDSFIL]=6,2\r\n"
                                                 "[PRIXGAZ]=8\r\n[AFFICHER]=1\r\n[DEVISE]=\x80\r\n"));
        // clang-format on
        QVERIFY(!(QFile::permissions(fichier) & QFile::WriteOwner));
        // The typed currency box is emptied once the euro is validated.
        QCOMPARE(b.boite("TB_Devise")->text(), QString());
        QVERIFY(!b.pairePrix());
        const PrixValides &v = b.hote.prix;
        QCOMPARE(v.str_MemoPrixFil, QStringLiteral("12,5"));
        QCOMPARE(v.str_MemoPoidsFil, QStringLiteral("6,2"));
        QCOMPARE(v.str_MemoPrixGaz, QStringLiteral("8"));
        QCOMPARE(v.i_MemoAfficherPrix, qint16(1));
        QCOMPARE(v.str_MemoDevise, QStringLiteral("€"));
        // Worked numbers: 12,5 stays 12.5, 6,2 becomes 0.0062, and 8 becomes 0.008.
        QCOMPARE(v.v_RapportPrixFil, 12.5);
        QCOMPARE(v.v_RapportPoidsFil, 0.0062);
        QCOMPARE(v.v_RapportGaz, 0.008);
        // One recalculation each for wire and gas.
        QCOMPARE(b.hote.calculsFil, 1);
        QCOMPARE(b.hote.calculsGaz, 1);
        QVERIFY(b.fenetre.afficherSurFiche());
    }

    void okPrixVide()
    {
        Banc b;
        ConfigurationPrix avant;
        avant.prixFil = QStringLiteral("12,5");
        avant.poidsFil = QStringLiteral("6,2");
        avant.prixGaz = QStringLiteral("8");
        // The file is written directly and then read into the host, so the host starts with
        // validated prices.
        QVERIFY(EcrireConfigurationPrix(b.hote.str_NomFichierPrix, avant));
        b.fenetre.LireConfigurationPrix();
        QCOMPARE(b.hote.prix.v_RapportGaz, 0.008);
        b.ouvrir();
        // The weight is emptied, but the wire price "12,5" stays.
        b.boite("TB_PrixGaz")->clear();
        b.boite("TB_PoidsFil")->clear();
        b.cliquer("CMD_Prix_OK");
        // An emptied price is no price at once: its costs stop.
        QCOMPARE(b.hote.prix.v_RapportGaz, 0.0);
        // The wire ratio also drops to 0.0: a wire price without a weight gives no wire cost.
        QCOMPARE(b.hote.prix.v_RapportPrixFil, 0.0);
        QCOMPARE(b.hote.prix.v_RapportPoidsFil, 0.0);
        QCOMPARE(b.hote.calculsGaz, 1);
        // The emptied gas price is written as empty text.
        QCOMPARE(LireConfigurationPrix(b.hote.str_NomFichierPrix).prixGaz, QString());
    }

    void okRefuse_data()
    {
        QTest::addColumn<QString>("prixGaz");
        QTest::addColumn<bool>("deviseSaisie");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::addRow("pasted text") << "abc" << false << "« abc » n'est pas un nombre.\r\nIndiquez un nombre, par exemple 12,5.";
        QTest::addRow("lone comma") << "," << false << "« , » n'est pas un nombre.\r\nIndiquez un nombre, par exemple 12,5.";
        QTest::addRow("typed currency left empty") << "8" << true << "Renseigner la devise SVP !";
        // clang-format on
    }
    void okRefuse()
    {
        QFETCH(QString, prixGaz);
        QFETCH(bool, deviseSaisie);
        QFETCH(QString, message);
        Banc b;
        // The euro is validated, so choosing the typed option with an empty box is a real change.
        b.hote.prix.str_MemoDevise = ConfigurationPrixFichier::Euro;
        b.ouvrir();
        b.boite("TB_PrixGaz")->setText(prixGaz);
        if (deviseSaisie)
            b.cliquer("Opt_Devise(1)");
        b.cliquer("CMD_Prix_OK");
        QCOMPARE(b.env.dialogues.dernierTexte(), message);
        // A refused OK creates no price file.
        QVERIFY(!QFile::exists(b.hote.str_NomFichierPrix));
        QCOMPARE(b.hote.prix.str_MemoPrixGaz, QString());
        QCOMPARE(b.hote.calculsGaz, 0);
        // The entry is kept, and the pair stays on for another try.
        QVERIFY(b.pairePrix());
        QCOMPARE(b.boite("TB_PrixGaz")->text(), prixGaz);
    }

    void okEcritureEchouee()
    {
        Banc b;
        ConfigurationPrix avant;
        avant.prixGaz = QStringLiteral("8");
        QVERIFY(EcrireConfigurationPrix(b.hote.str_NomFichierPrix, avant));
        const QByteArray octets = lireOctets(b.hote.str_NomFichierPrix);
        b.fenetre.LireConfigurationPrix();
        b.ouvrir();
        b.boite("TB_PrixGaz")->setText(QStringLiteral("9"));
        {
            // Writes fail only while this object lives; the block ends the failure before the
            // checks.
            EchecEcriture echec(20);
            b.cliquer("CMD_Prix_OK");
        }
        // The old file is kept byte for byte, and the host keeps the old gas price and its ratio.
        QCOMPARE(lireOctets(b.hote.str_NomFichierPrix), octets);
        QCOMPARE(b.env.dialogues.messages().size(), 1);
        QCOMPARE(b.env.dialogues.messages().last().icone, Icone::Critique);
        QCOMPARE(b.hote.prix.str_MemoPrixGaz, QStringLiteral("8"));
        QCOMPARE(b.hote.prix.v_RapportGaz, 0.008);
        QVERIFY(b.pairePrix());
    }

    // The program folder on a full disk: the price file and the safety-bead logo are not
    // replaced, the message names the file and says why, and each old file stays as it was.
    void disquePlein_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addRow("price file") << "ConfigurationPrix";
        QTest::addRow("safety-bead logo") << "Images/LogoSR1";
    }
    void disquePlein()
    {
        QFETCH(QString, fichier);
        Banc b;
        // The disk holding the program folder.
        DisquePlein disque(b.env.dossierProgramme());
        SAUTER_SANS_DISQUE_PLEIN(disque);
        const QString chemin = b.env.dossierProgramme() + u'/' + fichier;
        ConfigurationPrix prix;
        prix.prixGaz = QStringLiteral("8");
        // Both files exist before the disk is filled, which gives the unchanged check its
        // baseline.
        QVERIFY(EcrireConfigurationPrix(b.hote.str_NomFichierPrix, prix));
        QFile::copy(image(b, "ancien.bmp", Qt::red), b.env.dossierProgramme() + QStringLiteral("/Images/LogoSR1"));
        const QByteArray avant = lireOctets(chemin);
        b.fenetre.LireConfigurationPrix();
        b.ouvrir();
        // The next file dialog will answer with this new image.
        b.env.dialogues.choisir(image(b, "nouveau.bmp", Qt::blue));
        // The disk is filled only after all setup writes are done.
        disque.remplir();
        if (fichier == u"ConfigurationPrix") {
            b.boite("TB_PrixGaz")->setText(QStringLiteral("9"));
            b.cliquer("CMD_Prix_OK");
        } else {
            b.cliquer("CMD_Parcourir");
        }
        // The old bytes are kept. The message names the file with native separators and gives the
        // reason.
        QCOMPARE(lireOctets(chemin), avant);
        const QString message = b.env.dialogues.dernierTexte();
        QVERIFY2(message.contains(QStringLiteral("disque plein")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(chemin)), qPrintable(message));
    }

    void annulerPrix()
    {
        Banc b;
        b.hote.prix.str_MemoPrixFil = QStringLiteral("12,5");
        b.hote.prix.str_MemoDevise = ConfigurationPrixFichier::Euro;
        b.ouvrir();
        b.boite("TB_PrixKG_Fil")->setText(QStringLiteral("3"));
        b.cliquer("Chk_AfficherSurFiche");
        b.boite("TB_Devise")->setText(QStringLiteral("$"));
        b.cliquer("Opt_Devise(1)");
        b.cliquer("CMD_Annuler_Prix");
        // Cancel restores the validated wire price and the show-on-sheet state, and turns the pair
        // off.
        QCOMPARE(b.boite("TB_PrixKG_Fil")->text(), QStringLiteral("12,5"));
        QVERIFY(!b.enfant<QCheckBox>("Chk_AfficherSurFiche")->isChecked());
        QVERIFY(!b.pairePrix());
        // The currency choice is not put back.
        QVERIFY(b.option("Opt_Devise(1)")->isChecked());
        QCOMPARE(b.boite("TB_Devise")->text(), QStringLiteral("$"));
    }

    void lectureAuDemarrage()
    {
        Banc b;
        // No header, keys in another order, and no weight line.
        ecrireOctets(b.hote.str_NomFichierPrix, "[DEVISE]=$\r\n[PRIXFIL]=10\r\n[AFFICHER]=2\r\n[PRIXGAZ]=x\r\n");
        // Reading works before the window was ever opened.
        b.fenetre.LireConfigurationPrix();
        QCOMPARE(b.boite("TB_PrixKG_Fil")->text(), QStringLiteral("10"));
        QCOMPARE(b.boite("TB_PrixGaz")->text(), QStringLiteral("x"));
        // AFFICHER=2 gives a partly checked box, and afficherSurFiche is then false.
        QCOMPARE(b.enfant<QCheckBox>("Chk_AfficherSurFiche")->checkState(), Qt::PartiallyChecked);
        QVERIFY(b.option("Opt_Devise(1)")->isChecked());
        QCOMPARE(b.boite("TB_Devise")->text(), QStringLiteral("$"));
        // What was read becomes the validated state, so the pair is off.
        QVERIFY(!b.pairePrix());
        QCOMPARE(b.hote.prix.str_MemoDevise, QStringLiteral("$"));
        QCOMPARE(b.hote.prix.i_MemoAfficherPrix, qint16(2));
        // A wire price without a weight gives no wire cost; a gas price that is no number none.
        QCOMPARE(b.hote.prix.v_RapportPrixFil, 0.0);
        QCOMPARE(b.hote.prix.v_RapportGaz, 0.0);
        // A gas price that is not a number is shown as read, with no message.
        QVERIFY(b.env.dialogues.messages().isEmpty());
        QVERIFY(!b.fenetre.afficherSurFiche());
    }

    void logoChoisi_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("filtre");
        // clang-format off
        QTest::addRow("French") << Langue::Fr << "Sélectionner une image 'LOGO SR' à insérer" << "Fichier Images (*.jpg *.bmp *.gif *.ico)";
        QTest::addRow("English") << Langue::En << "Select a picture 'LOGO SR' to insert" << "File Images (*.jpg *.bmp *.gif *.ico)";
        QTest::addRow("other language keeps none") << Langue::Autre << "" << "";
        // clang-format on
    }
    void logoChoisi()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, titre);
        QFETCH(QString, filtre);
        Banc b;
        b.hote.str_Language = langue;
        b.ouvrir();
        // Without a logo, the first option is ticked and the second one is disabled.
        QVERIFY(b.option("Opt_ImageSR(0)")->isChecked());
        QVERIFY(!b.option("Opt_ImageSR(1)")->isEnabled());
        const QString choisi = image(b, "logo.bmp", Qt::green);
        // The next file dialog will answer with this image.
        b.env.dialogues.choisir(choisi);
        b.cliquer("CMD_Parcourir");
        // One dialog is opened, and its title and filter follow the host language. Any other
        // language leaves both empty.
        QCOMPARE(b.env.dialogues.dialoguesFichier().size(), 1);
        QCOMPARE(b.env.dialogues.dialoguesFichier().last().titre, titre);
        QCOMPARE(b.env.dialogues.dialoguesFichier().last().filtre, filtre);
        // The image is copied byte for byte into the program folder.
        QCOMPARE(b.logo(), lireOctets(choisi));
        // With a logo the options swap: the second is ticked and enabled, and the first is
        // disabled.
        QVERIFY(b.option("Opt_ImageSR(1)")->isChecked());
        QVERIFY(b.option("Opt_ImageSR(1)")->isEnabled());
        QVERIFY(!b.option("Opt_ImageSR(0)")->isEnabled());
        QVERIFY(!b.enfant<QLabel>("ImageRedim1")->pixmap().isNull());
    }

    void logoRemplace()
    {
        Banc b;
        b.ouvrir();
        const QString ancien = b.env.dossierProgramme() + QStringLiteral("/Images/LogoSR1");
        QFile::copy(image(b, "ancien.bmp", Qt::red), ancien);
        // The old logo is read-only, yet it is replaced with no message.
        QFile::setPermissions(ancien, QFile::ReadOwner);
        const QString nouveau = image(b, "nouveau.bmp", Qt::blue);
        b.env.dialogues.choisir(nouveau);
        b.cliquer("CMD_Parcourir");
        QCOMPARE(b.logo(), lireOctets(nouveau));
        QVERIFY(b.env.dialogues.messages().isEmpty());
    }

    void logoCopieEchouee()
    {
        Banc b;
        const QString ancien = image(b, "ancien.bmp", Qt::red);
        // The logo exists before opening, so the opening ticks the logo option.
        QFile::copy(ancien, b.env.dossierProgramme() + QStringLiteral("/Images/LogoSR1"));
        b.ouvrir();
        b.env.dialogues.choisir(image(b, "nouveau.bmp", Qt::blue));
        {
            // The copy fails only while this object lives.
            EchecEcriture echec(10);
            b.cliquer("CMD_Parcourir");
        }
        // The old logo file, the logo option and the red preview are all kept.
        QCOMPARE(b.logo(), lireOctets(ancien));
        QCOMPARE(b.env.dialogues.messages().size(), 1);
        QVERIFY(b.env.dialogues.dernierTexte().contains(QStringLiteral("Le logo précédent est conservé.")));
        QVERIFY(b.option("Opt_ImageSR(1)")->isChecked());
        // Pixel (20, 20) is read, so the preview is at least 21 pixels on each side, larger than
        // the 20 by 10 source, and still red.
        QCOMPARE(b.enfant<QLabel>("ImageRedim1")->pixmap().toImage().pixelColor(20, 20), QColor(Qt::red));
    }

    void logoNonImageOuAnnule()
    {
        Banc b;
        b.ouvrir();
        // A dialog that returns no file changes nothing and reports nothing.
        b.env.dialogues.choisir(QString());
        b.cliquer("CMD_Parcourir");
        QVERIFY(b.env.dialogues.messages().isEmpty());
        const QString texte = b.env.chemin(QStringLiteral("notes.jpg"));
        // A file with a .jpg name but text content.
        ecrireOctets(texte, "pas une image");
        b.env.dialogues.choisir(texte);
        b.cliquer("CMD_Parcourir");
        QCOMPARE(b.env.dialogues.messages().size(), 1);
        QCOMPARE(b.env.dialogues.dernierTexte(),
                 QStringLiteral("L'image ") + QDir::toNativeSeparators(texte)
                     + QStringLiteral(" ne peut pas être lue : le fichier est "
                                      "endommagé ou n'est pas une image."));
        // No logo copy is made, and the first option stays ticked.
        QVERIFY(!QFile::exists(b.env.dossierProgramme() + QStringLiteral("/Images/LogoSR1")));
        QVERIFY(b.option("Opt_ImageSR(0)")->isChecked());
    }

    void supprimerLogo()
    {
        Banc b;
        b.ouvrir();
        // No logo: nothing is asked.
        b.cliquer("Cmd_SupprimePhotoSR");
        QVERIFY(b.env.dialogues.messages().isEmpty());

        const QString logo = b.env.dossierProgramme() + QStringLiteral("/Images/LogoSR1");
        QFile::copy(image(b, "logo.bmp", Qt::red), logo);
        // The logo is read-only, which does not stop the deletion below.
        QFile::setPermissions(logo, QFile::ReadOwner);
        b.env.dialogues.repondre(Reponse::Non);
        // With No, the file stays. The question makes the second button the default.
        b.cliquer("Cmd_SupprimePhotoSR");
        QVERIFY(QFile::exists(logo));
        const Message &question = b.env.dialogues.messages().last();
        QCOMPARE(question.texte, QStringLiteral("Confirmer la suppression de l'image?"));
        QCOMPARE(question.defaut, BoutonDefaut::Deuxieme);

        b.env.dialogues.repondre(Reponse::Oui);
        b.cliquer("Cmd_SupprimePhotoSR");
        // With Yes, the file is deleted, the options return to the no-logo state and the preview
        // is cleared.
        QVERIFY(!QFile::exists(logo));
        QVERIFY(b.option("Opt_ImageSR(0)")->isChecked());
        QVERIFY(!b.option("Opt_ImageSR(1)")->isEnabled());
        QVERIFY(b.enfant<QLabel>("ImageRedim1")->pixmap().isNull());
    }

    void langueParLeMenu()
    {
        Banc b;
        b.ouvrir();
        // The item sets the host language, stores "En" and translates this window's language menu.
        b.enfant<QAction>("mnuAnglais")->trigger();
        QCOMPARE(b.hote.str_Language, Langue::En);
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Langue), QStringLiteral("En"));
        QCOMPARE(b.enfant<QMenu>("mnuLangue")->title(), QStringLiteral(" Language"));
        QCOMPARE(b.enfant<QAction>("mnuFrancais")->text(), QStringLiteral(" &French"));
        QCOMPARE(b.enfant<QAction>("mnuAnglais")->text(), QStringLiteral(" &English"));
        QVERIFY(b.enfant<QAction>("mnuAnglais")->isChecked());
        QVERIFY(!b.enfant<QAction>("mnuFrancais")->isChecked());
        // The window's own texts stay French.
        QCOMPARE(b.enfant<QGroupBox>("Frame_InfoPrix")->title(),
                 QStringLiteral("Informations pour calculer le prix du fil et du gaz"));

        b.enfant<QAction>("mnuFrancais")->trigger();
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Langue), QStringLiteral("Fr"));
        QCOMPARE(b.enfant<QMenu>("mnuLangue")->title(), QStringLiteral(" Langue"));
        QCOMPARE(b.enfant<QAction>("mnuFrancais")->text(), QStringLiteral(" &Français"));
        QVERIFY(b.enfant<QAction>("mnuFrancais")->isChecked());
        QVERIFY(!b.enfant<QAction>("mnuAnglais")->isChecked());
    }

    void drapeaux()
    {
        Banc b;
        // IconMenu(1) leaves the French item without an icon.
        b.fenetre.IconMenu(1);
        QVERIFY(b.enfant<QAction>("mnuFrancais")->icon().isNull());
        // IconMenu(0) takes the icons from the host's imageMenu: the centre pixel is blue on the
        // French flag and red on the English one.
        b.fenetre.IconMenu(0);
        QCOMPARE(b.enfant<QAction>("mnuFrancais")->icon().pixmap(14, 14).toImage().pixelColor(7, 7), QColor(Qt::blue));
        QCOMPARE(b.enfant<QAction>("mnuAnglais")->icon().pixmap(14, 14).toImage().pixelColor(7, 7), QColor(Qt::red));
    }
};

QTEST_MAIN(TestFrmOptions)
#include "TestFrmOptions.moc"
