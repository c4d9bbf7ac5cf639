/*
 * Tests the main sheet window Form1 through FenetreTest, which builds the window `f`, a probe `s`
 * that reads and sets its members, and the test environment `env` with its settings, folders,
 * recorded dialogues and opened documents. A test either passes a command line or passes a
 * function that seeds the settings and files before the window is built. It then checks what
 * construction left behind: remembered paths, the title colour, start lists, the splash's end, the
 * clock and layout. It also drives the window: date double-clicks, help and About, the sheet
 * snapshot and closing. After every test, `cleanup` checks that no override cursor outlived the
 * window.
 */
#include "DossierEchange.h"
#include "FenetreTest.h"

#include "joints/ImageRedim.h"
#include "platform/ReglagesRegistre.h"
#include "sheet/Form1.h"
#include "sheet/Frm_Start.h"
#include "sheetfile/DossierTemp.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/DateFiche.h"
#include "sheetmodel/TableChampsFiche.h"
#include "sheetpdf/CommandeFichePDF.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// clang-format off
const QStringList kCheminsMemorises = {
    CleRegistre::Ouvrir, CleRegistre::Compare1, CleRegistre::Compare2, CleRegistre::PhotoAss,
    CleRegistre::PhotoMac, CleRegistre::Copie1, CleRegistre::CPDF, CleRegistre::OPDF};
// clang-format on

QColor couleurTitre(Form1 &f)
{
    // The probe is built on each call, so the colour read is the title label's palette text colour
    // at that moment.
    SondeForm1 s(f);
    return s.Lbl_TypeFiche->palette().color(QPalette::WindowText);
}

// Helper for tests that need the window past its start-up.
void attendreFinSplash(Form1 &f)
{
    SondeForm1 s(f);
    // `QTRY_VERIFY` keeps running the event loop until Timer2 stops; `finDuSplash` shows the
    // splash hidden and the wait cursor gone once this returns.
    QTRY_VERIFY(!s.Timer2->isActive());
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and after every data row, once the test's local
    // FenetreTest has been destroyed.
    void cleanup();

    void premierDemarrage();
    void langueInconnue();
    void couleurDuTitre_data();
    void couleurDuTitre();
    void champsSelonLaTable();
    void listesDeDepart();
    void controlesNommes();
    void imagesDeMenus();
    void finDuSplash_data();
    void finDuSplash();
    void horloge();
    void disposition();
    void dateCreation();
    void dateCreationFicheValidee();
    void dateModification_data();
    void dateModification();
    void aide_data();
    void aide();
    void aPropos();
    void ficheActuelle();
    void ligneCommande_data();
    void ligneCommande();
    void fermeture();
    void fermetureDossierEchange();
};

// Each test's window is gone: it left no waiting cursor behind.
void TestForm1::cleanup()
{
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Runs on an environment with no stored settings, so everything checked is what the first start
// writes or leaves unset.
void TestForm1::premierDemarrage()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    // The first start stores the language code "Fr".
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Langue), QStringLiteral("Fr"));
    const QString dossier = QDir::toNativeSeparators(t.env.dossierProgramme());
    // Every remembered path key gets the program folder, written with the platform's native
    // separators, so a later run's file dialogs open there.
    for (const QString &cle : kCheminsMemorises)
        QCOMPARE(ReglagesRegistre::lire(cle), dossier);
    // The folders were empty: the variables stay empty for this run.
    QCOMPARE(controle<CommandeFichePDF>(f, QStringLiteral("CommandeFichePDF"))->str_CheminOpenPDF, QString());
    // The colour is not written back.
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Couleur), QString());
    // The window still works with yellow in memory; it is the default that `couleurDuTitre` also
    // shows for an unset key.
    QCOMPARE(s.str_Couleur, QStringLiteral("jaune"));

    // Without a command line the title names a new sheet, and the header label keeps its trailing
    // blank.
    QCOMPARE(f.windowTitle(), QStringLiteral("Nouvelle Fiche - VORN International"));
    QCOMPARE(s.Lbl_TypeFiche->text(), QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG "));
    QCOMPARE(couleurTitre(f), QColor(255, 255, 0));
    // With no archive folder set, archiving and the database stay off; `finDuSplash` shows both
    // turning on when the folder exists.
    QVERIFY(!s.mnu(QStringLiteral("mnuArchiverFiche"))->isEnabled());
    QVERIFY(!s.mnu(QStringLiteral("mnuBaseDonnee"))->isEnabled());
    QVERIFY(!s.mnu(QStringLiteral("mnuUndo"))->isEnabled());
    QVERIFY(s.mnu(QStringLiteral("mnuExporterBase"))->isEnabled());
    QVERIFY(!s.mnu(QStringLiteral("mnuSupprimeAssemblage"))->isEnabled());

    // No price file: no price.
    QCOMPARE(s.v_RapportPrixFil, 0.0);
    // Each price ratio stays 0 and each memo stays empty while the price file named by
    // `str_NomFichierPrix` is absent.
    QCOMPARE(s.v_RapportGaz, 0.0);
    QCOMPARE(s.str_MemoPrixFil, QString());
    QCOMPARE(s.i_MemoAfficherPrix, 0);
    QVERIFY(s.str_NomFichierPrix.endsWith(QLatin1String("ConfigurationPrix")));
    // The tooltip is in French because the language is "Fr"; `langueInconnue` shows it empty for
    // another language.
    QCOMPARE(s.Label47_FilConsomme->toolTip(), QStringLiteral("Double clic pour afficher la fenêtre coût"));

    // No sheet file is open, but the image slots already point at their default pictures.
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], QString());
    QVERIFY(s.str_CheminImage[SlotImage::LogoDefaut].endsWith(QLatin1String("LogoDef.jpg")));
    QVERIFY(s.str_CheminImage[SlotImage::AngleAvance].endsWith(QLatin1String("Angle0.jpg")));
    QVERIFY(s.str_CheminImage[SlotImage::Joint].endsWith(QLatin1String("AS_PB00P00.jpg")));
    QCOMPARE(s.str_MemMenu, QString());
    // Neither change flag is raised by building the window, so a close right away is not held back
    // by them.
    QVERIFY(!s.Mem_ChangeDonnee && !s.Mem_ChangeCombo);
    QVERIFY(!s.mem_Verificateur.has_value());
}

// A language code the program does not know maps to `Langue::Autre`, which gives neutral titles
// and no tooltip.
void TestForm1::langueInconnue()
{
    // This function runs before the window is built, so the window reads "De" at start-up.
    FenetreTest t([](EnvironnementTest &) {
        ReglagesRegistre::ecrire(CleRegistre::Langue, QStringLiteral("De"));
        return QString();
    });
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    QCOMPARE(s.str_Language, Langue::Autre);
    QCOMPARE(f.windowTitle(), QStringLiteral("Fiche paramètres"));
    QCOMPARE(s.Lbl_TypeFiche->text(), QStringLiteral("FICHE PARAMETRES"));
    QCOMPARE(s.Label47_FilConsomme->toolTip(), QString());
}

void TestForm1::couleurDuTitre_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QColor>("titre");
    QTest::addColumn<QString>("motRetenu");
    // An empty word leaves the key unwritten, so the default yellow is used and remembered as
    // "jaune".
    QTest::newRow("never set") << QString() << QColor(255, 255, 0) << "jaune";
    QTest::newRow("vert") << "vert" << QColor(0, 255, 0) << "vert";
    QTest::newRow("magenta") << "magenta" << QColor(255, 0, 255) << "magenta";
    // A word edited by hand: the settings keep it, the title stays black.
    QTest::newRow("unknown word") << "violet" << QColor(0, 0, 0) << "violet";
}

void TestForm1::couleurDuTitre()
{
    QFETCH(QString, mot);
    QFETCH(QColor, titre);
    QFETCH(QString, motRetenu);
    // `mot` is captured by reference; the function runs inside the FenetreTest constructor while
    // the data row is still alive.
    FenetreTest t([&mot](EnvironnementTest &) {
        if (!mot.isEmpty())
            ReglagesRegistre::ecrire(CleRegistre::Couleur, mot);
        return QString();
    });
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    QCOMPARE(couleurTitre(f), titre);
    // Both the current and the remembered colour word equal the stored word, even one the window
    // cannot colour.
    QCOMPARE(s.str_Couleur, motRetenu);
    QCOMPARE(s.str_MemoCouleur, motRetenu);
}

void TestForm1::champsSelonLaTable()
{
    FenetreTest t;
    SondeForm1 &s = t.s;
    // Each table entry names an array (Combo or ComboMAG) and an index, and the control found
    // there must match every design property in the entry.
    for (const ChampFiche &c : TableChampsFiche::champs()) {
        const BoiteCombo *b =
            c.tableau == TableauChamp::Combo ? s.Combo[std::size_t(c.index)] : s.ComboMAG[std::size_t(c.index)];
        const QByteArray nom = c.nom().toUtf8();
        // `QVERIFY2` carries the field name, so a failure says which table entry did not match.
        QVERIFY2(b, nom);
        QCOMPARE(b->objectName(), c.nom());
        QVERIFY2(b->texte() == c.texteDepart, nom);
        QVERIFY2(b->verrouille() == c.verrouille, nom);
        QVERIFY2(b->tag() == c.tag, nom);
        QVERIFY2(b->triee() == c.liste.triee, nom);
        // Lists that the rules or the list files build are theirs to check.
        if (c.liste.sorte == ListeChamp::Sorte::Fixe)
            QVERIFY2(b->elements() == c.liste.elementsConception(), nom);
    }
}

void TestForm1::listesDeDepart()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    // The bead-length list holds the numbers 1 to 9999 in order: index 0 is "1" and index 9998 is
    // "9999".
    QCOMPARE(s.ComboMAG[ChampMAG::LongueurCordon]->nombreElements(), 9999);
    QCOMPARE(s.ComboMAG[ChampMAG::LongueurCordon]->element(0), QStringLiteral("1"));
    QCOMPARE(s.ComboMAG[ChampMAG::LongueurCordon]->element(9998), QStringLiteral("9999"));
    QCOMPARE(s.ComboMAG[ChampMAG::UniteCorrectionArc]->elements(),
             (QStringList{QStringLiteral("%"), QStringLiteral("V"), QStringLiteral("A")}));
    // 35 slope entries, with "Montante 30°" at index 10, pin the list's order as well as its size.
    QCOMPARE(s.ComboMAG[ChampMAG::Pente]->nombreElements(), 35);
    QCOMPARE(s.ComboMAG[ChampMAG::Pente]->element(10), QStringLiteral("Montante 30°"));
    QCOMPARE(s.ComboMAG[ChampMAG::Position]->element(1), QStringLiteral("PB Position à Plat Angle Interieur "));
    QCOMPARE(s.ComboMAG[ChampMAG::MarqueRobot]->nombreElements(), 13);
    QCOMPARE(s.ComboMAG[ChampMAG::MarqueRobot]->element(12), QStringLiteral("NACHI"));
    // The units start chosen, which unlocked them.
    QCOMPARE(s.ComboMAG[ChampMAG::UniteVitesseSoudage]->indexListe(), 0);
    // `indexListe` 1 on the arc-on unit, together with the texts below, shows the units were
    // chosen by index and not only given a text.
    QCOMPARE(s.ComboMAG[ChampMAG::UniteArcOn]->indexListe(), 1);
    QCOMPARE(s.ComboMAG[ChampMAG::UniteArcOff]->texte(), QStringLiteral("A"));
    QCOMPARE(s.ComboMAG[ChampMAG::UniteCorrectionArc]->texte(), QStringLiteral("%"));

    // Options of the design, and the phase set in bold.
    QVERIFY(s.Option_Phase[2]->valeur() && s.Option_Phase[2]->font().bold());
    QVERIFY(!s.Option_Phase[0]->font().bold());
    QVERIFY(s.Option_Sens[0]->valeur());
    QVERIFY(s.Opt_SR[1]->valeur());
    QVERIFY(!s.Check_CordonOK->isChecked());
    // An unchecked bead box is shown on a red background, as is Shape4.
    QCOMPARE(s.Check_CordonOK->palette().color(s.Check_CordonOK->backgroundRole()), QColor(255, 0, 0));
    QCOMPARE(s.Shape4->palette().color(QPalette::Window), QColor(255, 0, 0));
    // `isVisibleTo(&f)` checks visibility relative to the window, so it holds before the window is
    // shown.
    QVERIFY(s.Frm_ParamStand->isVisibleTo(&f));
    QVERIFY(!s.Frm_ParamSpecif->isVisibleTo(&f));
    QVERIFY(!s.Ima_LogoSR->isVisibleTo(&f));
    QVERIFY(s.TB_Energie->isReadOnly() && !s.TB_Resistivite->isReadOnly());

    // The snapshot holds the start texts.
    QCOMPARE(s.str_MemoTexteComboMAG[ChampMAG::UniteVitesseSoudage], QStringLiteral("mm/s"));
    QCOMPARE(s.str_MemoTexteCombo[ChampEntete::JourCreation], QStringLiteral("jj"));
    // 0 is the remembered bead state, matching the unchecked box.
    QCOMPARE(s.mem_CordonOK, 0);
}

// Each control in the design list must exist under its exact object name; `findChild` searches the
// whole tree, frames included.
void TestForm1::controlesNommes()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    for (const ControleConception &c : ConceptionForm1::controles())
        QVERIFY2(f.findChild<QWidget *>(c.nom), qPrintable(c.nom));
    // Names keep their accents and the "(n)" suffix of array members, so lookups must use them as
    // written.
    QVERIFY(f.findChild<Etiquette *>(QStringLiteral("Lbl_DateCréation")));
    QVERIFY(f.findChild<BoutonOption *>(QStringLiteral("Option_Phase(0)")));
    QVERIFY(f.findChild<QAction *>(QStringLiteral("mnuAssemblagePA")));
    QVERIFY(f.findChild<QMenu *>(QStringLiteral("mnuRecent")));
    QVERIFY(f.findChild<QTimer *>(QStringLiteral("Timer_FichePDF")));
    // Controls inside a frame stand inside it.
    QCOMPARE(s.ComboMAG[ChampMAG::VitesseFil]->parentWidget(), s.Frm_ParamStand);
    // The geometry is relative to the frame, not to the window.
    QCOMPARE(s.ComboMAG[ChampMAG::VitesseFil]->geometry(), QRect(152, 16, 152, 24));
}

// Each listed menu item carries a picture.
void TestForm1::imagesDeMenus()
{
    FenetreTest t;
    SondeForm1 &s = t.s;
    for (const char *nom : {"mnuNouvelleFiche", "mnuOuvrir", "mnuEnregistrer", "mnuArchiverFiche", "mnuPDF",
                            "mnuCopierParam", "mnuComparerParam", "mnuSupprimeImage"})
        QVERIFY2(!s.mnu(QString::fromLatin1(nom))->icon().isNull(), nom);
    // Quit has no picture, so the loop above proves the pictures are per item and not given to
    // every entry.
    QVERIFY(s.mnu(QStringLiteral("mnuQuitter"))->icon().isNull());
}

void TestForm1::finDuSplash_data()
{
    // `archive` says whether an existing archive folder is stored in the settings before start-up.
    QTest::addColumn<bool>("archive");
    QTest::newRow("archive folder") << true;
    QTest::newRow("no archive folder") << false;
}

void TestForm1::finDuSplash()
{
    QFETCH(bool, archive);
    // When `archive` is set, the folder is created under the environment and its path is written
    // to the settings before the window is built.
    FenetreTest t([archive](EnvironnementTest &env) {
        if (archive) {
            const QString dossier = env.chemin(QStringLiteral("Archives"));
            QDir().mkpath(dossier);
            ReglagesRegistre::ecrire(CleRegistre::AdresseArchive, dossier);
        }
        return QString();
    });
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    // Right after construction the splash is up with a wait cursor; `cleanup` would fail if that
    // cursor were left behind.
    QVERIFY(s.Frm_Start->isVisible());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCOMPARE(s.Frm_Start->Label1->text(), QStringLiteral("Programme pour créer des fiches paramètres"));
    QVERIFY(s.Frm_Start->Lbl_Copy->text().startsWith(QStringLiteral("©")));
    // Archiving follows the folder at once, while the database item waits for the splash to end.
    QCOMPARE(s.mnu(QStringLiteral("mnuArchiverFiche"))->isEnabled(), archive);
    QVERIFY(!s.mnu(QStringLiteral("mnuBaseDonnee"))->isEnabled());

    attendreFinSplash(f);
    QVERIFY(!s.Frm_Start->isVisible());
    QVERIFY(!s.Timer1->isActive());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(s.mnu(QStringLiteral("mnuBaseDonnee"))->isEnabled(), archive);
    QVERIFY(s.mnu(QStringLiteral("mnuFichier"))->isEnabled());
}

void TestForm1::horloge()
{
    FenetreTest t;
    SondeForm1 &s = t.s;
    // The label was set when the window was built, before this sample was taken. If a minute
    // turned in between, the label may show the previous minute, so that minute is accepted too.
    const QString avant = texteHeure(QTime::currentTime());
    const QString lu = s.Lbl_Heure->text();
    QVERIFY2(lu == avant || lu == texteHeure(QTime::currentTime().addSecs(-60)), qPrintable(lu));
    QVERIFY(s.Timer3->isActive());
    // The clock ticks every 1000 ms.
    QCOMPARE(s.Timer3->interval(), 1000);
}

// The composition at its place in a 1024-pixel window, centred at 1280, and back.
void TestForm1::disposition()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Gives the x position of a named child, in its parent's coordinates.
    auto x = [&f](const char *nom) { return f.findChild<QWidget *>(QString::fromUtf8(nom))->x(); };
    const struct
    {
        int largeur;
        int shape1, shape3, combo0, heure, label16, banniere;
        // clang-format off
    } cas[] = {
        {1016, 8, 352, 176, 944, 968, 288},   // the design's own width: fixed
        // clang-format on
        {1024, 12, 356, 180, 948, 972, 293}, // 172.5 twips: centred by half a column gap
        {1280, 140, 484, 308, 1076, 1100, 421},
        {1016, 8, 352, 176, 944, 968, 288}, // no drift after a round trip
    };
    // Most columns move by half the extra width. At 1280, (1280−1016)/2 = 132, so Shape1 goes
    // 8→140 and Combo(0) goes 176→308; the banner lands one pixel further, 288→421.
    for (const auto &c : cas) {
        f.resize(c.largeur, 768);
        // `QTRY_COMPARE` lets the shown window apply the resize before positions are read.
        QTRY_COMPARE(f.centralWidget()->width(), c.largeur);
        QCOMPARE(x("Shape1"), c.shape1);
        QCOMPARE(x("Shape2"), c.shape1);
        QCOMPARE(x("Shape3"), c.shape3);
        QCOMPARE(x("Combo(0)"), c.combo0);
        QCOMPARE(x("Lbl_Heure"), c.heure);
        QCOMPARE(x("Label16"), c.label16);
        QCOMPARE(x("Frm_FichePDFok"), c.banniere);
        // Vertical places never move, nor do controls inside frames.
        QCOMPARE(f.findChild<QWidget *>(QStringLiteral("Shape3"))->y(), 48);
        // A control inside a frame keeps x 152 at every width.
        QCOMPARE(s.ComboMAG[ChampMAG::VitesseFil]->x(), 152);
    }
}

// The modification day and the modifier are set first, so the test can see the creation date's
// rules clear them.
void TestForm1::dateCreation()
{
    FenetreTest t;
    SondeForm1 &s = t.s;
    s.Combo[ChampEntete::JourModif]->setIndexListe(2);
    s.Combo[ChampEntete::Modificateur]->setTexte(QStringLiteral("DUPONT"));
    QTest::mouseDClick(s.Lbl_DateCreation, Qt::LeftButton);

    const QDate d = QDate::currentDate();
    // The day and month are padded to two digits, so day 5 reads "05".
    QCOMPARE(s.Combo[ChampEntete::JourCreation]->texte(), QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')));
    QCOMPARE(s.Combo[ChampEntete::MoisCreation]->texte(), QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')));
    QCOMPARE(s.Combo[ChampEntete::AnneeCreation]->texte(), QString::number(d.year()));
    // The creation date's own rules put the modification date back to its placeholders.
    QCOMPARE(s.Combo[ChampEntete::JourModif]->texte(), QStringLiteral("jj"));
    QCOMPARE(s.Combo[ChampEntete::Modificateur]->texte(), QString());

    // Exactly three entries were pushed, since entry 3 is empty. They hold the creation year,
    // month and day fields with their texts from before the double-click, e.g. "aaaa" for
    // Combo(2).
    const PileAnnulation &pile = s.Frm_Donnees.Annulation;
    QCOMPARE(pile.entree(0).nom, QStringLiteral("Combo(2)"));
    QCOMPARE(pile.entree(0).valeur, QStringLiteral("aaaa"));
    QCOMPARE(pile.entree(1).nom, QStringLiteral("Combo(1)"));
    QCOMPARE(pile.entree(2).valeur, QStringLiteral("jj"));
    QCOMPARE(pile.entree(2).nom, QStringLiteral("Combo(0)"));
    QCOMPARE(pile.entree(3).nom, QString());
    QVERIFY(s.mnu(QStringLiteral("mnuUndo"))->isEnabled());
    // The pending cancel text is left empty.
    QCOMPARE(s.str_ValCancel, QString());
}

// A validated sheet (bead box checked) ignores both date double-clicks: no date is written,
// nothing is pushed, and undo stays off.
void TestForm1::dateCreationFicheValidee()
{
    FenetreTest t;
    SondeForm1 &s = t.s;
    s.Check_CordonOK->setChecked(true);
    QTest::mouseDClick(s.Lbl_DateCreation, Qt::LeftButton);
    QTest::mouseDClick(s.Label2_DateModif, Qt::LeftButton);
    QCOMPARE(s.Combo[ChampEntete::JourCreation]->texte(), QStringLiteral("jj"));
    QCOMPARE(s.Combo[ChampEntete::JourModif]->texte(), QStringLiteral("jj"));
    QCOMPARE(s.Frm_Donnees.Annulation.entree(0).nom, QString());
    QVERIFY(!s.mnu(QStringLiteral("mnuUndo"))->isEnabled());
}

void TestForm1::dateModification_data()
{
    QTest::addColumn<QString>("jourCreation"); // empty: creation date not entered
    QTest::addColumn<bool>("dateMise");
    QTest::newRow("creation date still placeholders") << QString() << false;
    QTest::newRow("only the creation day entered") << "05" << true;
}

void TestForm1::dateModification()
{
    QFETCH(QString, jourCreation);
    QFETCH(bool, dateMise);
    FenetreTest t;
    SondeForm1 &s = t.s;
    // The day list starts at "01", so "05" is chosen by index 4.
    if (!jourCreation.isEmpty())
        s.Combo[ChampEntete::JourCreation]->setIndexListe(jourCreation.toInt() - 1);
    QTest::mouseDClick(s.Label2_DateModif, Qt::LeftButton);

    const QDate d = QDate::currentDate();
    // The modification date is written only when some creation field has been entered. Otherwise
    // the year keeps "aaaa" and the month list index stays −1.
    QCOMPARE(s.Combo[ChampEntete::AnneeModif]->texte(), dateMise ? QString::number(d.year()) : QStringLiteral("aaaa"));
    QCOMPARE(s.Combo[ChampEntete::MoisModif]->indexListe(), dateMise ? d.month() - 1 : -1);
    // Pushed in every case, holding the texts as they were.
    QCOMPARE(s.Frm_Donnees.Annulation.entree(0).nom, QStringLiteral("Combo(6)"));
    QCOMPARE(s.Frm_Donnees.Annulation.entree(0).valeur, QStringLiteral("aaaa"));
    QCOMPARE(s.Frm_Donnees.Annulation.entree(2).nom, QStringLiteral("Combo(4)"));
    QCOMPARE(s.Frm_Donnees.Annulation.entree(2).valeur, QStringLiteral("jj"));
}

// `present` says whether both guide files exist; `document` names the one file expected to open.
void TestForm1::aide_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("document"); // empty: nothing opened
    QTest::newRow("French") << "Fr" << true << "Aide.pdf";
    QTest::newRow("English") << "En" << true << "Aide_En.pdf";
    QTest::newRow("missing guide") << "Fr" << false << "";
    QTest::newRow("other language") << "De" << true << "";
}

void TestForm1::aide()
{
    QFETCH(QString, langue);
    QFETCH(bool, present);
    QFETCH(QString, document);
    // Both guides are removed first, so a guide exists only when `present` writes it, as a tiny
    // file with a PDF header.
    FenetreTest t([&](EnvironnementTest &env) {
        ReglagesRegistre::ecrire(CleRegistre::Langue, langue);
        const QString doc = env.dossierProgramme() + QStringLiteral("/Doc/");
        QFile::remove(doc + QStringLiteral("Aide.pdf"));
        QFile::remove(doc + QStringLiteral("Aide_En.pdf"));
        if (present) {
            ecrireOctets(doc + QStringLiteral("Aide.pdf"), "%PDF-1.5\n");
            ecrireOctets(doc + QStringLiteral("Aide_En.pdf"), "%PDF-1.5\n");
        }
        return QString();
    });
    SondeForm1 &s = t.s;
    // The environment records documents it would open instead of opening them, so the test reads
    // which file was chosen.
    s.mnu(QStringLiteral("mnuAideDoc"))->trigger();
    if (document.isEmpty()) {
        QVERIFY(t.env.documentsOuverts.isEmpty());
    } else {
        QCOMPARE(t.env.documentsOuverts.size(), 1);
        QCOMPARE(QFileInfo(t.env.documentsOuverts.first()).fileName(), document);
    }
    // No message shows in any row, not even for a missing guide or an unknown language.
    QVERIFY(t.env.dialogues.messages().isEmpty());
    // The help item answers F1.
    QCOMPARE(s.mnu(QStringLiteral("mnuAideDoc"))->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestForm1::aPropos()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    // While the splash is running, a double-click on Label16 shows nothing.
    QTest::mouseDClick(s.Label16, Qt::LeftButton); // during the splash: nothing
    QVERIFY(t.env.dialogues.messages().isEmpty());
    attendreFinSplash(f);
    QTest::mouseDClick(s.Label16, Qt::LeftButton);
    // After the splash, a single information message with one OK button appears, titled with
    // `nomProgramme()`.
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    const Message &m = t.env.dialogues.messages().first();
    QCOMPARE(m.texte, QStringLiteral("Programme réalisé par Falkmar"));
    QCOMPARE(m.icone, Icone::Information);
    QCOMPARE(m.boutons, Boutons::OK);
    QCOMPARE(m.titre, nomProgramme());
}

// `ficheActuelle` gathers a sheet snapshot from the controls' current state, together with the
// saved images in `Frm_Donnees`.
void TestForm1::ficheActuelle()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    s.ComboMAG[ChampMAG::Intensite]->setTexte(QStringLiteral("230"));
    s.TB_Resistivite->setText(QStringLiteral("12"));
    // A 4×4 image is put in the logo slot, so the snapshot is shown to carry images as well as
    // texts.
    s.Frm_Donnees.ImageSave[FicheParametres::Logo] = PlaceImage{QImage(4, 4, QImage::Format_RGB32)};
    const FicheParametres fiche = f.ficheActuelle();
    QCOMPARE(fiche.combo[ChampEntete::JourCreation], QStringLiteral("jj"));
    QCOMPARE(fiche.comboMAG[ChampMAG::Intensite], QStringLiteral("230"));
    QCOMPARE(fiche.comboMAG[ChampMAG::UniteVitesseSoudage], QStringLiteral("mm/s"));
    // The option arrays repeat the start choices checked in `listesDeDepart`: phase 2, direction
    // 0, and SR 1.
    QVERIFY((fiche.optionPhase == std::array<bool, 3>{false, false, true}));
    QVERIFY((fiche.optionSens == std::array<bool, 3>{true, false, false}));
    QVERIFY((fiche.optSR == std::array<bool, 2>{false, true}));
    QCOMPARE(fiche.resistivite, QStringLiteral("12"));
    QVERIFY(!fiche.verificateur.has_value());
    QVERIFY(fiche.approbateur == QString());
    QVERIFY(!fiche.cordonConforme);
    QCOMPARE(fiche.couleur, QStringLiteral("jaune"));
    QCOMPARE(fiche.images[FicheParametres::Logo].image.size(), QSize(4, 4));
}

void TestForm1::ligneCommande_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("titre");
    // clang-format off
    QTest::newRow("none") << "" << "" << "Nouvelle Fiche - VORN International";
    // The quotes are stripped from the working path, and the title uses only the file name.
    QTest::newRow("quoted path with blanks") << "\"/data/mes fiches/Trevolux_12.trvx\""
                                             << "/data/mes fiches/Trevolux_12.trvx"
                                             << "Trevolux_12.trvx - VORN International";
    // clang-format on
}

void TestForm1::ligneCommande()
{
    QFETCH(QString, ligne);
    QFETCH(QString, chemin);
    QFETCH(QString, titre);
    FenetreTest t(ligne);
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    // `strfile` keeps the raw command line, quotes included.
    QCOMPARE(s.strfile, ligne);
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin);
    QCOMPARE(f.windowTitle(), titre);
}

void TestForm1::fermeture()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // `DossierTemp()` is this run's working folder; the second path is a file of the same name
    // under the program's TEMP folder.
    const QString sr = DossierTemp() + QStringLiteral("/SR.jpg");
    const QString autre = t.env.dossierProgramme() + QStringLiteral("/TEMP/SR.jpg");

    // A change that no question could be asked about keeps the window; the PDF picture of the
    // run's working folder goes, not another run's in TEMP.
    ecrireOctets(sr, "jpeg");
    ecrireOctets(autre, "another run's");
    s.Mem_ChangeDonnee = true;
    // `close()` returns false when the close is refused, and the window stays visible.
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
    QVERIFY(!QFile::exists(sr));
    QCOMPARE(lireOctets(autre), QByteArray("another run's"));

    // An unchanged sheet closes.
    s.Mem_ChangeDonnee = false;
    QVERIFY(f.close());
    QVERIFY(!f.isVisible());
}

// A second account that swapped the run's working folder for a link to a folder of the user's
// (TEMP writable by all and not sticky) has the closing take nothing there: the PDF picture goes
// from the folder the run holds, under whatever name.
void TestForm1::fermetureDossierEchange()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // This run's working folder, which gets a PDF picture to be removed on close.
    const QString travail = DossierTemp();
    ecrireOctets(travail + QStringLiteral("/SR.jpg"), "jpeg");
    const QString maison = t.env.chemin(QStringLiteral("maison"));
    ecrireOctets(maison + QStringLiteral("/SR.jpg"), "the user's picture");
    // `echangerDossier` puts a link to the user's folder where the working folder was, and returns
    // the real folder's new path, which is non-empty on success.
    const QString ancien = echangerDossier(travail, maison);
    QVERIFY(!ancien.isEmpty());

    s.Mem_ChangeDonnee = true;
    QVERIFY(!f.close());
    // The close is refused because the data changed. The picture in the user's folder is
    // untouched, and the one in the folder the run holds is gone.
    QCOMPARE(lireOctets(maison + QStringLiteral("/SR.jpg")), QByteArray("the user's picture"));
    QVERIFY(!QFile::exists(ancien + QStringLiteral("/SR.jpg")));
}

QTEST_MAIN(TestForm1)
#include "TestForm1.moc"
