/*
 * Exercises the main window's pick lists through test helpers. Each test builds a FenetreTest,
 * which may first seed list files in the Menu folder through its lambda before start-up. It then
 * reads the fields through the SondeForm1 probe and compares both the items offered and the bytes
 * left on disk. A list file holds one quoted entry per line, each ending in CR LF, and the items a
 * field offers come back in text order. The editor dialogs are driven by steps queued with
 * pendantModale before the menu action that opens them is triggered. Full-disk and read-only cases
 * use DisquePlein and are skipped through SAUTER_SANS_DISQUE_PLEIN wherever it cannot run.
 */
#include "Clavier.h"
#include "DisquePlein.h"
#include "FenetreTest.h"

#include "picklists/CommandesListes.h"
#include "picklists/Dlg_Liste.h"
#include "picklists/Frm_NomValidation.h"
#include "sheet/Form1.h"
#include "sheetmodel/CouleurFiche.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// The pick lists in the main window: what start-up loads into the fields, a value joining its
// list when a field is left, the brand lists, the list editor's menu commands and the names window.
class TestForm1Listes : public QObject
{
    Q_OBJECT

    static BoiteCombo *boite(Form1 &f, bool entete, int index)
    {
        // Picks a header field from Combo when entete is true, or a MAG field from ComboMAG
        // otherwise, through a fresh SondeForm1 on the form. This lets the data rows name any
        // field with a bool and an int.
        SondeForm1 s(f);
        return entete ? s.Combo[std::size_t(index)] : s.ComboMAG[std::size_t(index)];
    }

private slots:
    // --- Start-up ---------------------------------------------------------------------------

    void listesApresDemarrage()
    {
        // The lambda runs against the environment before the window starts, so start-up finds
        // these files already in place.
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(QStringLiteral("Nom")), "\"Jean\"\r\n\"ALAIN\"\r\n");
            ecrireOctets(env.fichierMenu(QStringLiteral("GAZ")), "\"Argon\"\r\n\"\"\r\n");
            ecrireOctets(env.fichierMenu(QStringLiteral("AUTRE1")),
                         "\"D\xe9"
                         "bit\"\r\n");
            ecrireOctets(env.fichierMenu(QStringLiteral("EPAISSEUR")), "\"2.0\"\r\n\"10.0\"\r\n");
            return QString();
        });
        SondeForm1 &s = t.s;

        // Nom feeds both Auteur and Modificateur, and its two entries come back in text order, so
        // "ALAIN" sorts before "Jean".
        const QStringList noms = {"ALAIN", "Jean"};
        QCOMPARE(s.Combo[ChampEntete::Auteur]->elements(), noms);
        QCOMPARE(s.Combo[ChampEntete::Modificateur]->elements(), noms);
        // The empty quoted line in GAZ stays as an empty item, and it sorts first.
        QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->elements(), (QStringList{"", "Argon"}));
        // Text order puts "10.0" before "2.0". Both thickness fields are fed from the one
        // EPAISSEUR file.
        QCOMPARE(s.ComboMAG[ChampMAG::Epaisseur1]->elements(), (QStringList{"10.0", "2.0"}));
        QCOMPARE(s.ComboMAG[ChampMAG::Epaisseur2]->elements(), (QStringList{"10.0", "2.0"}));
        // The AUTRE1 file feeds the field at nomParamSpecif(1). Its single line written above must
        // read back as the accented text compared here.
        QCOMPARE(s.ComboMAG[ChampMAG::nomParamSpecif(1)]->elements(), QStringList{"Débit"});
        // Missing lists are created: the blank item, then the seeds of the designed list.
        QCOMPARE(s.ComboMAG[ChampMAG::Matiere1]->elements(), QStringList{" "});
        QCOMPARE(s.ComboMAG[ChampMAG::Matiere2]->elements(), QStringList{" "});
        // Start-up writes the MATIERE file to disk holding only the blank entry.
        QCOMPARE(lireOctets(t.env.fichierMenu(QStringLiteral("MATIERE"))), QByteArray("\" \"\r\n"));
        // Classification offers 8 entries; the entry at index 1 is checked by value.
        QCOMPARE(s.ComboMAG[ChampMAG::Classification]->nombreElements(), 8);
        QCOMPARE(s.ComboMAG[ChampMAG::Classification]->element(1), QStringLiteral("AlMG 4,5 Mn"));
        // The names of the specific parameters show their start text, which the snapshot holds.
        for (int index = 42; index <= 52; index += 2)
            QCOMPARE(s.ComboMAG[std::size_t(index)]->texte(), QStringLiteral("Autre"));
        // The loop covers the six fields at indexes 42, 44 and so on up to 52. Here the first
        // specific parameter's entry in str_MemoTexteComboMAG must match that same start text.
        QCOMPARE(s.str_MemoTexteComboMAG[ChampMAG::nomParamSpecif(1)], QStringLiteral("Autre"));
        // Gaz starts with empty text even though its list holds "Argon".
        QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->texte(), QString());
        // A start-up with readable lists shows no dialog at all.
        QVERIFY(t.env.dialogues.messages().isEmpty());
    }

    // A list that cannot be read keeps its field's designed list; the others load all the same,
    // and the user hears of it once in the run.
    void listeIllisible()
    {
        FenetreTest t([&](EnvironnementTest &env) {
            // A folder created at the list file's path makes GAZ impossible to read as a file.
            QDir().mkpath(env.fichierMenu(QStringLiteral("GAZ")));
            ecrireOctets(env.fichierMenu(QStringLiteral("NORMES")), "\"ISO 4063\"\r\n");
            return QString();
        });
        SondeForm1 &s = t.s;
        // Gaz falls back to its designed list of 9 entries, which starts with "C1 100% CO2".
        QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->nombreElements(), 9);
        QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->element(0), QStringLiteral("C1 100% CO2"));
        QCOMPARE(s.ComboMAG[ChampMAG::Norme]->elements(), QStringList{"ISO 4063"});
        // Designation had no file seeded, so it gets only the blank item.
        QCOMPARE(s.ComboMAG[ChampMAG::Designation]->elements(), QStringList{" "});
        // Exactly one message is shown, and it names the unreadable GAZ list.
        QCOMPARE(t.env.dialogues.messages().size(), 1);
        QVERIFY(t.env.dialogues.dernierTexte().contains(QLatin1String("GAZ")));

        // Leaving Gaz writes to the same unreadable list again. The message count must stay at 1,
        // because the user hears of it only once per run.
        s.ComboMAG[ChampMAG::Gaz]->setTexte(QStringLiteral("Argon"));
        s.EcrireListeComboMAG(ChampMAG::Gaz);
        QCOMPARE(t.env.dialogues.messages().size(), 1);
    }

    // An installed program whose folder Menu holds no list yet and may not be written: start-up
    // says so once, naming each list that fails once, Nom too, which feeds two fields.
    void menuEnLectureSeule()
    {
        // DisquePlein needs the program folder, which is only known inside the lambda, so it is
        // built there and held in an optional.
        std::optional<DisquePlein> disque;
        FenetreTest t([&disque](EnvironnementTest &env) {
            disque.emplace(env.dossierProgramme() + QStringLiteral("/Menu"));
            // The folder is frozen only when the helper is ready. Otherwise the skip below ends
            // the test.
            if (disque->pret())
                disque->figer();
            return QString();
        });
        // The skip must come before any assertion, since nothing was frozen if the helper is not
        // ready.
        SAUTER_SANS_DISQUE_PLEIN(*disque);
        QCOMPARE(t.env.dialogues.messages().size(), 1);
        const QString avis = t.env.dialogues.dernierTexte();
        // Each list must appear exactly once in the single notice as "<path> : ". Nom counts once
        // even though two fields use it.
        for (const char *liste : {"Nom", "Usine", "Machine", "Produit"}) {
            const QString nomme = t.env.fichierMenu(QLatin1String(liste)) + QStringLiteral(" : ");
            QVERIFY2(avis.count(nomme) == 1, qPrintable(avis));
        }
    }

    // Without its list file the first thickness offers its 22 designed entries, "1.0" to "11.5" in
    // text order; the second its 19 from "1.0" to "10.0".
    void epaisseursSansListe()
    {
        FenetreTest t([](EnvironnementTest &env) {
            // A folder in place of the EPAISSEUR file makes it unreadable, so both thickness
            // fields fall back to their designed lists.
            QDir().mkpath(env.fichierMenu(QStringLiteral("EPAISSEUR")));
            return QString();
        });
        const QStringList epaisseurs = t.s.ComboMAG[ChampMAG::Epaisseur1]->elements();
        QCOMPARE(epaisseurs.size(), 22);
        // Text order puts "10.0" to "11.5" between "1.5" and "2.0". The last entry is therefore
        // "9.5", not "11.5".
        QCOMPARE(epaisseurs.mid(0, 7), (QStringList{"1.0", "1.5", "10.0", "10.5", "11.0", "11.5", "2.0"}));
        QCOMPARE(epaisseurs.last(), QStringLiteral("9.5"));
        // The second thickness has 19 entries, so index 18 is its last one, "9.5".
        QCOMPARE(t.s.ComboMAG[ChampMAG::Epaisseur2]->nombreElements(), 19);
        QCOMPARE(t.s.ComboMAG[ChampMAG::Epaisseur2]->element(18), QStringLiteral("9.5"));
    }

    // --- Leaving a field ----------------------------------------------------------------------

    void valeurTapeeRejointSaListe_data()
    {
        // In each row, entete and index choose the field, and partenaire is a second field fed by
        // the same file. Avant and apres are the file bytes before and after. Tape is the typed
        // text, texte is the field text after leaving, and offerts is the item list both fields
        // must show.
        QTest::addColumn<bool>("entete");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("partenaire"); // -1: none
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QByteArray>("apres");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("offerts");
        // Header fields 3 and 7 share Nom. "paul martin" is put in capitals and appended after the
        // existing entry.
        QTest::addRow("author, offered by the modifier too")
            << true << 3 << 7 << "Nom" << QByteArray("\"JEAN\"\r\n") << "paul martin"
            << QByteArray("\"JEAN\"\r\n\"PAUL MARTIN\"\r\n") << "PAUL MARTIN" << QStringList{"JEAN", "PAUL MARTIN"};
        // "USINE NORD" matches the listed "USINENORD" once blanks are ignored, so the file is
        // unchanged. The field still keeps its blank.
        QTest::addRow("plant already listed without blanks")
            << true << 8 << -1 << "Usine" << QByteArray("\"USINENORD\"\r\n") << "usine nord"
            << QByteArray("\"USINENORD\"\r\n") << "USINE NORD" << QStringList{"USINENORD"};
        // For gas the case is kept, and "Argon" is a new entry beside "ARGON".
        QTest::addRow("gas keeps its case")
            << false << 8 << -1 << "GAZ" << QByteArray("\"ARGON\"\r\n") << "Argon"
            << QByteArray("\"ARGON\"\r\n\"Argon\"\r\n") << "Argon" << QStringList{"ARGON", "Argon"};
        // MAG fields 20 and 21 share EPAISSEUR. The typed "5" is completed to "5.0" before it
        // joins the list.
        QTest::addRow("thickness completed, offered by the other thickness")
            << false << 20 << 21 << "EPAISSEUR" << QByteArray("\"1.0\"\r\n") << "5"
            << QByteArray("\"1.0\"\r\n\"5.0\"\r\n") << "5.0" << QStringList{"1.0", "5.0"};
    }
    void valeurTapeeRejointSaListe()
    {
        QFETCH(bool, entete);
        QFETCH(int, index);
        QFETCH(int, partenaire);
        QFETCH(QString, fichier);
        QFETCH(QByteArray, avant);
        QFETCH(QString, tape);
        QFETCH(QByteArray, apres);
        QFETCH(QString, texte);
        QFETCH(QStringList, offerts);
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(fichier), avant);
            return QString();
        });
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        // The partner is given "GARDE" to show that refreshing its items leaves its own text
        // alone.
        boite(f, entete, index)->setTexte(tape);
        if (partenaire >= 0)
            boite(f, entete, partenaire)->setTexte(QStringLiteral("GARDE"));

        // These are the calls made when a field is left; the test runs them directly instead of
        // moving focus.
        if (entete)
            s.EcrireListeCombo(index);
        else
            s.EcrireListeComboMAG(index);

        QCOMPARE(lireOctets(t.env.fichierMenu(fichier)), apres);
        QCOMPARE(boite(f, entete, index)->texte(), texte);
        QCOMPARE(boite(f, entete, index)->elements(), offerts);
        if (partenaire >= 0) {
            QCOMPARE(boite(f, entete, partenaire)->elements(), offerts);
            QCOMPARE(boite(f, entete, partenaire)->texte(), QStringLiteral("GARDE"));
        }
    }

    // A value typed into a field whose list is on a full disk, or on a volume mounted read-only
    // (an installed program): the list file stays as it was and the message names it and gives
    // the system's reason; the field keeps the value.
    void valeurTapeeDisquePlein_data()
    {
        QTest::addColumn<bool>("lectureSeule");
        QTest::addColumn<QString>("raison");
        // The reason is the text expected after the native path and " : " in the message.
        QTest::addRow("full disk") << false << "disque plein";
        QTest::addRow("read-only volume") << true << "système de fichiers en lecture seule";
    }
    void valeurTapeeDisquePlein()
    {
        QFETCH(bool, lectureSeule);
        QFETCH(QString, raison);
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(QStringLiteral("GAZ")), "\"ARGON\"\r\n");
            return QString();
        });
        SondeForm1 &s = t.s;
        // The helper is set up after start-up, so the GAZ file already exists before the disk is
        // filled or frozen.
        DisquePlein disque(t.env.dossierProgramme() + QStringLiteral("/Menu"));
        SAUTER_SANS_DISQUE_PLEIN(disque);
        // figer makes the Menu folder read-only, while remplir fills the disk.
        if (lectureSeule)
            disque.figer();
        else
            disque.remplir();
        s.ComboMAG[ChampMAG::Gaz]->setTexte(QStringLiteral("Helium"));
        s.EcrireListeComboMAG(ChampMAG::Gaz);
        const QString fichier = t.env.fichierMenu(QStringLiteral("GAZ"));
        // The failed write must leave the file byte for byte as seeded.
        QCOMPARE(lireOctets(fichier), QByteArray("\"ARGON\"\r\n"));
        QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->texte(), QStringLiteral("Helium"));
        const QString message = t.env.dialogues.dernierTexte();
        // The path is compared in native separators, since that is how the message shows it.
        QVERIFY2(message.contains(QDir::toNativeSeparators(fichier) + QStringLiteral(" : ") + raison),
                 qPrintable(message));
    }

    // Values typed on a full disk, as a user leaves their fields: the first that cannot join its
    // list is said at once, naming the file and the reason; the next ones, which fail the same
    // way, go to the log. Each value stays in its field, each list file as it was.
    void disquePleinDitUneFois()
    {
        // fenetreAffichee gives a window whose fields take real keyboard focus, which the Tab
        // presses below need.
        const auto t = fenetreAffichee();
        SondeForm1 &s = t->s;
        DisquePlein disque(t->env.dossierProgramme() + QStringLiteral("/Menu"));
        SAUTER_SANS_DISQUE_PLEIN(disque);
        disque.remplir();
        const QString usine = t->env.fichierMenu(QStringLiteral("Usine"));
        const QString machine = t->env.fichierMenu(QStringLiteral("Machine"));
        // The bytes are kept before any typing, to prove afterwards that the failed writes left
        // both files alone.
        const QByteArray usineAvant = lireOctets(usine);
        const QByteArray machineAvant = lireOctets(machine);

        // Typing and then Tab leaves the field, which tries to add the value to its list.
        Clavier::taper(s.Combo[ChampEntete::Usine], QStringLiteral("acierie"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The value is put in capitals and stays in the field even though it could not be saved.
        QCOMPARE(s.Combo[ChampEntete::Usine]->texte(), QStringLiteral("ACIERIE"));
        QCOMPARE(t->env.dialogues.messages().size(), 1);
        const QString message = t->env.dialogues.dernierTexte();
        QVERIFY2(message.contains(QDir::toNativeSeparators(usine) + QStringLiteral(" : disque plein")),
                 qPrintable(message));

        // The expected warning must be armed before the second Tab. QTest also fails the test if
        // no such warning is logged, so this checks that the second failure goes to the log.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Machine : disque plein")));
        Clavier::taper(s.Combo[ChampEntete::Machine], QStringLiteral("presse"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(s.Combo[ChampEntete::Machine]->texte(), QStringLiteral("PRESSE"));
        // The count is still 1: the second failure did not raise a dialog.
        QCOMPARE(t->env.dialogues.messages().size(), 1);
        QCOMPARE(lireOctets(usine), usineAvant);
        QCOMPARE(lireOctets(machine), machineAvant);
    }

    // A type joins the list of the brand chosen beside it, and that brand is remembered with it.
    void typeRejointLaListeDeSaMarque()
    {
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(QStringLiteral("GenerateurFRONIUS")), "\"TPS 320\"\r\n");
            ecrireOctets(env.fichierMenu(QStringLiteral("SynergieFRONIUS")), "\"CuSi\"\r\n");
            return QString();
        });
        SondeForm1 &s = t.s;
        // List index 4 of the brand field is the brand the asserts below expect, FRONIUS.
        s.ComboMAG[ChampMAG::MarqueGenerateur]->setIndexListe(4);
        s.ComboMAG[ChampMAG::TypeGenerateur]->setTexte(QStringLiteral("tps 400"));
        // "tps 400" is put in capitals and appended to GenerateurFRONIUS, the file of the brand
        // chosen beside it.
        s.EcrireListeComboMAG(ChampMAG::TypeGenerateur);
        QCOMPARE(lireOctets(t.env.fichierMenu(QStringLiteral("GenerateurFRONIUS"))),
                 QByteArray("\"TPS 320\"\r\n\"TPS 400\"\r\n"));
        QCOMPARE(s.ComboMAG[ChampMAG::TypeGenerateur]->elements(), (QStringList{"TPS 320", "TPS 400"}));
        QCOMPARE(s.ComboMAG[ChampMAG::TypeGenerateur]->texte(), QStringLiteral("TPS 400"));
        // str_ValeurFichier keeps the brand that goes with the type, to be saved with the sheet.
        QCOMPARE(s.str_ValeurFichier[ChampMAG::MarqueGenerateur], QStringLiteral("FRONIUS"));
    }

    // --- Brand lists --------------------------------------------------------------------------

    void choixMarqueGenerateur_data()
    {
        // marqueRetenue is the brand the sheet already remembers. Type and courbe are the texts
        // expected once the brand is chosen again.
        QTest::addColumn<QString>("marqueRetenue");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("courbe");
        // clang-format off
        QTest::addRow("the sheet's brand: texts stay") << "SKS" << "KS 999" << "CuSi 3";
        // An empty remembered brand differs from the one chosen, so the type and synergy texts are
        // cleared.
        QTest::addRow("another brand: texts go") << "" << "" << "";
        // clang-format on
    }
    void choixMarqueGenerateur()
    {
        QFETCH(QString, marqueRetenue);
        QFETCH(QString, type);
        QFETCH(QString, courbe);
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(QStringLiteral("GenerateurSKS")), "\"KS 400\"\r\n\"KS 200\"\r\n");
            ecrireOctets(env.fichierMenu(QStringLiteral("SynergieSKS")), "\"AlSi 5\"\r\n");
            return QString();
        });
        SondeForm1 &s = t.s;
        s.str_ValeurFichier[ChampMAG::MarqueGenerateur] = marqueRetenue;
        s.ComboMAG[ChampMAG::TypeGenerateur]->setTexte(QStringLiteral("KS 999"));
        s.ComboMAG[ChampMAG::Synergie]->setTexte(QStringLiteral("CuSi 3"));
        // TypeDevidoir is given text too, to show that choosing the generator's brand leaves it
        // alone.
        s.ComboMAG[ChampMAG::TypeDevidoir]->setTexte(QStringLiteral("DV 1"));

        // Index 9 is the brand whose GenerateurSKS and SynergieSKS files were seeded.
        s.ComboMAG[ChampMAG::MarqueGenerateur]->setIndexListe(9);
        // ChargListeMarque reloads the type and synergy lists from the chosen brand's files.
        s.ChargListeMarque(ChampMAG::MarqueGenerateur);

        // The two types come back in text order, not in file order.
        QCOMPARE(s.ComboMAG[ChampMAG::TypeGenerateur]->elements(), (QStringList{"KS 200", "KS 400"}));
        QCOMPARE(s.ComboMAG[ChampMAG::Synergie]->elements(), QStringList{"AlSi 5"});
        QCOMPARE(s.ComboMAG[ChampMAG::TypeGenerateur]->texte(), type);
        QCOMPARE(s.ComboMAG[ChampMAG::Synergie]->texte(), courbe);
        QCOMPARE(s.ComboMAG[ChampMAG::TypeDevidoir]->texte(), QStringLiteral("DV 1"));
        // Loading the brand's lists does not create the DevidoirSKS file.
        QVERIFY(!QFile::exists(t.env.fichierMenu(QStringLiteral("DevidoirSKS"))));
    }

    // --- The list editor ----------------------------------------------------------------------

    void editeurRetireLesEntreesCochees_data()
    {
        // item is the menu action that opens the editor. Champs lists every field the file feeds,
        // and apres is the file after the removal.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<bool>("entete");
        QTest::addColumn<QList<int>>("champs");
        QTest::addColumn<QByteArray>("apres");
        QTest::addColumn<QStringList>("offerts");
        // clang-format off
        QTest::addRow("gas") << "mnuGAZ" << "GAZ" << QByteArray("\"Argon\"\r\n\"CO2\"\r\n\"H\xe9lium\"\r\n") << false
                             << QList<int>{8} << QByteArray("\"\"\r\n\"Argon\"\r\n\"H\xe9lium\"\r\n")
                             << QStringList{"", "Argon", "Hélium"};
        QTest::addRow("thicknesses") << "mnuEpaisseur" << "EPAISSEUR" << QByteArray("\"1.0\"\r\n\"2.0\"\r\n\"3.0\"\r\n")
                                     << false << QList<int>{20, 21} << QByteArray("\"\"\r\n\"1.0\"\r\n\"3.0\"\r\n")
                                     << QStringList{"", "1.0", "3.0"};
        // "BRUNO" is removed from Nom, and both header fields 3 and 7 are refreshed.
        QTest::addRow("author and modifier") << "mnuNom" << "Nom" << QByteArray("\"ALAIN\"\r\n\"BRUNO\"\r\n") << true
                                             << QList<int>{3, 7} << QByteArray("\"\"\r\n\"ALAIN\"\r\n")
                                             << QStringList{"", "ALAIN"};
        // clang-format on
    }
    void editeurRetireLesEntreesCochees()
    {
        QFETCH(QString, item);
        QFETCH(QString, fichier);
        QFETCH(QByteArray, avant);
        QFETCH(bool, entete);
        QFETCH(QList<int>, champs);
        QFETCH(QByteArray, apres);
        QFETCH(QStringList, offerts);
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(fichier), avant);
            return QString();
        });
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        // Each field gets its own text, to show that reloading its items keeps what was typed.
        for (int index : champs)
            boite(f, entete, index)->setTexte(QStringLiteral("Saisie %1").arg(index));
        // The steps run while the editor is open: row 1 is checked, Cmd_Charger applies the
        // removal, and OKButton closes the editor.
        pendantModale(this, [](QDialog *dlg) {
            controle<QListWidget>(dlg, "List_Actuelle")->item(1)->setCheckState(Qt::Checked);
            cliquer(dlg, "Cmd_Charger");
            cliquer(dlg, "OKButton");
        });
        // Triggering the action opens the editor, which runs the queued steps.
        s.mnu(item)->trigger();

        // After OK the editor must be hidden.
        QVERIFY(!s.Dlg_Liste().isVisible());
        QCOMPARE(lireOctets(t.env.fichierMenu(fichier)), apres);
        for (int index : champs) {
            QCOMPARE(boite(f, entete, index)->elements(), offerts);
            QCOMPARE(boite(f, entete, index)->texte(), QStringLiteral("Saisie %1").arg(index));
        }
    }

    // A type field shows its brand's list: editing another brand's list leaves it alone.
    void editeurSuitLaMarqueAffichee()
    {
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(QStringLiteral("GenerateurCLOOS")), "\"QINEO\"\r\n\"GLC\"\r\n");
            return QString();
        });
        SondeForm1 &s = t.s;
        // The brand chosen is not CLOOS, the brand whose list is edited below.
        s.ComboMAG[ChampMAG::MarqueGenerateur]->setIndexListe(9);
        // The type field is filled by hand with "KS 400", so any reload from the CLOOS list would
        // show.
        s.ComboMAG[ChampMAG::TypeGenerateur]->vider();
        s.ComboMAG[ChampMAG::TypeGenerateur]->ajouterElements({QStringLiteral("KS 400")});
        pendantModale(this, [](QDialog *dlg) {
            // Row 0 is "QINEO", the file's first line, because the editor lists entries in file
            // order rather than sorted.
            controle<QListWidget>(dlg, "List_Actuelle")->item(0)->setCheckState(Qt::Checked);
            cliquer(dlg, "Cmd_Charger");
            cliquer(dlg, "OKButton");
        });
        s.mnu(QStringLiteral("mnuGenerateurCloos"))->trigger();
        // The CLOOS file is rewritten with an empty first entry and without QINEO.
        QCOMPARE(lireOctets(t.env.fichierMenu(QStringLiteral("GenerateurCLOOS"))), QByteArray("\"\"\r\n\"GLC\"\r\n"));
        QCOMPARE(s.ComboMAG[ChampMAG::TypeGenerateur]->elements(), QStringList{"KS 400"});
    }

    void toutSupprimerEffaceLeFichier()
    {
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(QStringLiteral("Usine")), "\"NORD\"\r\n\"SUD\"\r\n");
            return QString();
        });
        SondeForm1 &s = t.s;
        s.Combo[ChampEntete::Usine]->setTexte(QStringLiteral("NORD"));
        pendantModale(this, [](QDialog *dlg) {
            // Clicking Check_TousSupprimer removes every entry instead of only the checked ones.
            QTest::mouseClick(controle<QCheckBox>(dlg, "Check_TousSupprimer"), Qt::LeftButton);
            cliquer(dlg, "Cmd_Charger");
            cliquer(dlg, "OKButton");
        });
        s.mnu(QStringLiteral("mnuUsine"))->trigger();
        // Deleting every entry removes the file itself.
        QVERIFY(!QFile::exists(t.env.fichierMenu(QStringLiteral("Usine"))));
        // The field is left offering a single empty item, while its text stays "NORD".
        QCOMPARE(s.Combo[ChampEntete::Usine]->elements(), QStringList{""});
        QCOMPARE(s.Combo[ChampEntete::Usine]->texte(), QStringLiteral("NORD"));
    }

    // Every command of the menu reaches the editor with its own list: with the lists gone, each
    // says its list is empty (the material command twice, once per material field).
    void chaqueCommandeOuvreSaListe()
    {
        // No seeding, so start-up writes the default lists, which are deleted just below.
        FenetreTest t;
        SondeForm1 &s = t.s;
        const QDir dossier(t.env.dossierProgramme() + QStringLiteral("/Menu"));
        // Every file in Menu is deleted, hidden ones included, so each command finds its list
        // empty.
        for (const QString &nom : dossier.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(dossier.filePath(nom)));
        // Messages from start-up are forgotten, so that only the commands' messages are counted.
        t.env.dialogues.oublier();

        QStringList attendus;
        for (const CommandeListe &commande : commandesModifListe()) {
            // Sub-menu entries open no list, so they are skipped.
            if (commande.estSousMenu())
                continue;
            for (qsizetype k = 0; k < commande.codes.size(); ++k)
                attendus.append(QStringLiteral("Liste ") + commande.fichier);
            // With the list gone, the editor shows "Liste vide" instead of opening, so no modal
            // steps are queued.
            s.mnu(commande.objet)->trigger();
        }
        QStringList titres;
        for (const Message &m : t.env.dialogues.messages()) {
            QCOMPARE(m.texte, QStringLiteral("Liste vide"));
            titres.append(m.titre);
        }
        QCOMPARE(titres, attendus);
        // The commands give 65 messages in all.
        QCOMPARE(attendus.size(), 65);
        // Reporting an empty list must not recreate any file.
        QVERIFY(dossier.entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // --- Verifier and approver names ---------------------------------------------------------

    void nomsDeLaFiche_data()
    {
        // valide locks the name boxes, and bouton is the button clicked. Change is the value
        // Mem_ChangeDonnee should end with.
        QTest::addColumn<bool>("valide");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("verificateur"); // what the box holds when the button is clicked
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<bool>("change");
        // clang-format off
        QTest::addRow("OK, name changed") << false << "Cmd_OK" << "Marie" << "Marie" << true;
        // OK with the same verifier "Jean" leaves Mem_ChangeDonnee false.
        QTest::addRow("OK, names unchanged") << false << "Cmd_OK" << "Jean" << "Jean" << false;
        // Annuler drops the typed "Marie", so the verifier stays "Jean".
        QTest::addRow("Annuler") << false << "Cmd_Annuler" << "Marie" << "Jean" << false;
        // On a validated sheet the typed "x" is refused, so OK returns "Jean".
        QTest::addRow("validated sheet: typing refused") << true << "Cmd_OK" << "" << "Jean" << false;
        // clang-format on
    }
    void nomsDeLaFiche()
    {
        QFETCH(bool, valide);
        QFETCH(QString, bouton);
        QFETCH(QString, verificateur);
        QFETCH(QString, attendu);
        QFETCH(bool, change);
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(QStringLiteral("NomVerificateur")), "\"Jean\"\r\n");
            return QString();
        });
        SondeForm1 &s = t.s;
        s.mem_Verificateur = QStringLiteral("Jean");
        s.mem_Approbateur = QStringLiteral("Paul");
        // The green option colour must show as the background of the window's Label1.
        s.CouleurOption = CouleurFiche::valeur(QStringLiteral("vert"));
        // This locks the boxes before the window opens when the sheet is validated.
        s.VerrouNomsValidation(valide);
        QColor fond;
        pendantModale(this, [&](QDialog *frm) {
            // The background is read while the window is open.
            fond = controle<QLabel>(frm, "Label1")->palette().color(QPalette::Window);
            // Box 1 is the verifier box.
            BoiteCombo *b = s.Frm_NomValidation().boite(1);
            b->setFocus();
            if (valide)
                QTest::keyClicks(b, QStringLiteral("x"));
            else
                b->setTexte(verificateur);
            // The button name is passed as a char pointer built from the Latin-1 bytes.
            cliquer(frm, bouton.toLatin1().constData());
        });
        s.mnu(QStringLiteral("mnuNomValidation"))->trigger();

        QVERIFY(!s.Frm_NomValidation().isVisible());
        QCOMPARE(fond, QColor(0, 255, 0));
        // mem_Verificateur is optional, so an unset value compares as an empty string.
        QCOMPARE(s.mem_Verificateur.value_or(QString()), attendu);
        QCOMPARE(s.mem_Approbateur, QStringLiteral("Paul"));
        // Mem_ChangeDonnee is set only when OK returns a name that differs from the sheet's.
        QCOMPARE(s.Mem_ChangeDonnee, change);
    }

    // A read sheet's names join the lists that exist; a missing list is not created.
    void nomsDUneFicheLue()
    {
        FenetreTest t([&](EnvironnementTest &env) {
            ecrireOctets(env.fichierMenu(QStringLiteral("NomVerificateur")), "\"Jean\"\r\n");
            return QString();
        });
        SondeForm1 &s = t.s;
        s.mem_Verificateur = QStringLiteral("Paul");
        s.mem_Approbateur = QStringLiteral("Marie");
        // VerifListeNoms appends "Paul" to the existing NomVerificateur file. It skips "Marie"
        // because NomApprobateur does not exist.
        s.VerifListeNoms();
        QCOMPARE(lireOctets(t.env.fichierMenu(QStringLiteral("NomVerificateur"))),
                 QByteArray("\"Jean\"\r\n\"Paul\"\r\n"));
        QVERIFY(!QFile::exists(t.env.fichierMenu(QStringLiteral("NomApprobateur"))));
        // The names window's verifier box also offers the newly added name.
        QVERIFY(s.Frm_NomValidation().boite(1)->elements().contains(QStringLiteral("Paul")));
    }
};

QTEST_MAIN(TestForm1Listes)
#include "TestForm1Listes.moc"
