#include "Clavier.h"
#include "Echantillons.h"
#include "FenetreTest.h"
#include "Utilisateur.h"

#include "platform/DialoguesQt.h"
#include "sheetfile/FichierFiche.h"
#include "sheetfile/FichiersRecents.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace {

// The keys of the French layout the tests type, as the X display hands them over: the key of a
// digit gives a sign alone ("&", "é") and the digit with Shift, under the same key code.
struct ToucheFr
{
    Utilisateur::ToucheX seule;
    Utilisateur::ToucheX avecMajuscule;
};
const Utilisateur::ToucheX kMajusculeGauche{Qt::Key_Shift, {}, 50, 0xffe1};
const std::map<char, ToucheFr> kChiffresFr = {
    {'1', {{Qt::Key_Ampersand, QStringLiteral("&"), 10, 0x26}, {Qt::Key_1, QStringLiteral("1"), 10, 0x31}}},
    {'2', {{Qt::Key_Eacute, QStringLiteral("é"), 11, 0xe9}, {Qt::Key_2, QStringLiteral("2"), 11, 0x32}}},
};

// Queues keys written as "S+ 1+ 1- S-": S is the left Shift, a digit the key of that digit, "+"
// down and "-" up. Each key comes with the modifiers down before it, as in X's events, and a digit
// key gives what Shift makes of it at that moment.
void taperFr(const QString &suite)
{
    bool majuscule = false;
    for (const QString &pas : suite.split(u' ')) {
        const bool bas = pas.endsWith(u'+');
        const Qt::KeyboardModifiers avant = majuscule ? Qt::ShiftModifier : Qt::NoModifier;
        Utilisateur::ToucheX touche = kMajusculeGauche;
        if (pas.front() == u'S') {
            majuscule = bas;
        } else {
            const ToucheFr &chiffre = kChiffresFr.at(pas.front().toLatin1());
            touche = majuscule ? chiffre.avecMajuscule : chiffre.seule;
        }
        if (bas)
            Utilisateur::appuyer(touche, avant);
        else
            Utilisateur::relacher(touche, avant);
    }
}

} // namespace

// The keys, the focus and the undo of the main window's fields, driven as a user drives them.
class TestForm1Touches : public QObject
{
    Q_OBJECT

private slots:
    void init() { m = fenetreAffichee(); }
    void cleanup() { m.reset(); }

    void chaineEntree();
    void passerParUnChampNeLeChangePas();
    void champsQuiRefusentLaFrappe_data();
    void champsQuiRefusentLaFrappe();
    void flecheDansUneDate();
    void filtreDesChamps_data();
    void filtreDesChamps();
    void orientationVideeParUneTouche();
    void collage_data();
    void collage();
    void coupe_data();
    void coupe();
    void raccourcisDesMenusDansUnChamp_data();
    void raccourcisDesMenusDansUnChamp();
    void clicSelectionneLeTexte_data();
    void clicSelectionneLeTexte();
    void sortieRefusee_data();
    void sortieRefusee();
    void sortieApresUnRefus_data();
    void sortieApresUnRefus();
    void sortieApresLeRefusDeLEnregistrement();
    void sortieDansUneFenetreInactive();
    void rangementEnSortie_data();
    void rangementEnSortie();
    void marqueGenerateur();
    void annulationDansLOrdreInverse();
    void annulationGardeLesDixDernieres();
    void annulationParLeClavier();
    void annulationDesBoitesDuCircuit();
    void rienNEstEmpileEnLecture();
    void toucheDUneQuestion_data();
    void toucheDUneQuestion();
    void chiffresDuClavierFrancais_data();
    void chiffresDuClavierFrancais();
    void touchesDUnRaccourci_data();
    void touchesDUnRaccourci();
    void lectureDepuisUnChamp_data();
    void lectureDepuisUnChamp();

private:
    Form1 &f() { return m->f; }
    // The window over a "Version 6.8" sheet file, not validated (PB, travel angle 70, Poussé);
    // its path.
    QString afficherFicheNonValidee();
    // The text of the message box that the action makes the program show, in a real box answered
    // with its default button: the window is not active while the box is up. A window manager
    // makes it active again after the box; with none, it takes the keys without being active.
    QString messageReel(const std::function<void()> &action, bool gestionnaire = true);
    // The control that has the window's focus, active or not.
    QString focusFenetre() { return f().focusWidget() ? f().focusWidget()->objectName() : QString(); }
    SondeForm1 &s() { return m->s; }
    // The line a field's text is typed into: a box's own line, or the text box itself.
    static QLineEdit *ligneDe(QWidget *champ)
    {
        auto *b = qobject_cast<BoiteCombo *>(champ);
        return b ? b->lineEdit() : qobject_cast<QLineEdit *>(champ);
    }
    std::unique_ptr<FenetreTest> m;
};

void TestForm1Touches::chaineEntree()
{
    // Enter from the top of the sheet down the standard parameters, through the frame button into
    // the specific parameters and back.
    QStringList attendu;
    for (int i = 1; i <= 10; ++i)
        attendu << QStringLiteral("Combo(%1)").arg(i);
    for (int i : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 54, 56, 18, 19, 57, 58, 60,
                  59, 20, 21, 22, 55, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41})
        attendu << QStringLiteral("ComboMAG(%1)").arg(i);
    attendu << QStringLiteral("Check_CordonOK") << QStringLiteral("Cmd_ParamStand");
    for (int i = 42; i <= 53; ++i)
        attendu << QStringLiteral("ComboMAG(%1)").arg(i);
    attendu << QStringLiteral("TB_Resistivite") << QStringLiteral("TB_Inductance") << QStringLiteral("Cmd_ParamSpecif")
            << QStringLiteral("ComboMAG(23)");

    Clavier::entrer(s().Combo[ChampEntete::JourCreation]);
    QStringList visites;
    for (qsizetype k = 0; k < attendu.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visites << Clavier::focus();
    }
    QCOMPARE(visites, attendu);
    QVERIFY(s().Frm_ParamStand->isVisible());
    QVERIFY(!s().Frm_ParamSpecif->isVisible());

    // The read-only results chain to the top of the sheet, showing the standard frame.
    s().Cmd_ParamStand->click();
    Clavier::entrer(s().TB_GazConsomme);
    QTest::keyClick(s().TB_GazConsomme, Qt::Key_Return);
    QCOMPARE(Clavier::focus(), QStringLiteral("TB_TpsArc"));
    QTest::keyClick(s().TB_TpsArc, Qt::Key_Return);
    QCOMPARE(Clavier::focus(), QStringLiteral("Combo(0)"));
    QVERIFY(s().Frm_ParamStand->isVisible() && !s().Frm_ParamSpecif->isVisible());
}

void TestForm1Touches::passerParUnChampNeLeChangePas()
{
    // Enter in the field before the position lands in it; releasing the key there is not a key of
    // the position, so its defaults do not overwrite the angle set by hand.
    s().ComboMAG[ChampMAG::Position]->setIndexListe(1);
    QCOMPARE(s().ComboMAG[ChampMAG::AngleAvance]->texte(), QStringLiteral("75"));
    s().ComboMAG[ChampMAG::AngleAvance]->setTexte(QStringLiteral("80"));
    Clavier::entrer(s().ComboMAG[ChampMAG::Designation]);
    QTest::keyPress(s().ComboMAG[ChampMAG::Designation], Qt::Key_Return);
    QCOMPARE(Clavier::focus(), QStringLiteral("ComboMAG(15)"));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(s().ComboMAG[ChampMAG::AngleAvance]->texte(), QStringLiteral("80"));
}

void TestForm1Touches::champsQuiRefusentLaFrappe_data()
{
    QTest::addColumn<bool>("entete");
    QTest::addColumn<int>("index");
    QTest::addRow("creation day") << true << ChampEntete::JourCreation;
    QTest::addRow("modification year") << true << ChampEntete::AnneeModif;
    QTest::addRow("gas flow") << false << ChampMAG::DebitGaz;
    QTest::addRow("wire diameter") << false << ChampMAG::DiametreFil;
    QTest::addRow("position") << false << ChampMAG::Position;
    QTest::addRow("travel angle") << false << ChampMAG::AngleAvance;
    QTest::addRow("speed unit") << false << ChampMAG::UniteVitesseSoudage;
}

void TestForm1Touches::champsQuiRefusentLaFrappe()
{
    QFETCH(bool, entete);
    QFETCH(int, index);
    BoiteCombo *b = entete ? s().Combo[std::size_t(index)] : s().ComboMAG[std::size_t(index)];
    b->setTexte(QStringLiteral("12"));
    Clavier::entrer(b);
    b->lineEdit()->end(false);
    for (Qt::Key k : {Qt::Key_5, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Delete})
        QTest::keyClick(b, k);
    b->lineEdit()->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QCOMPARE(b->texte(), QStringLiteral("12"));
}

void TestForm1Touches::flecheDansUneDate()
{
    BoiteCombo *jour = s().Combo[ChampEntete::JourCreation];
    Clavier::entrer(jour);
    QTest::keyClick(jour, Qt::Key_Down);
    QTest::keyClick(jour, Qt::Key_Down);
    QCOMPARE(jour->texte(), QStringLiteral("02"));
    // The key released, the date takes its list again.
    QTest::keyClick(jour, Qt::Key_Down);
    QCOMPARE(jour->texte(), QStringLiteral("03"));
}

void TestForm1Touches::filtreDesChamps_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("touches");
    QTest::addColumn<QString>("attendu");
    // clang-format off
    QTest::addRow("travel speed writes a comma") << "ComboMAG(28)" << "1.5.," << "1,5";
    QTest::addRow("voltage keeps the point") << "ComboMAG(27)" << "1,5" << "15";
    QTest::addRow("no separator first") << "ComboMAG(23)" << ".5" << "5";
    QTest::addRow("whole numbers, three digits") << "ComboMAG(24)" << "12a34" << "123";
    QTest::addRow("signed") << "ComboMAG(25)" << "-1-.5." << "-1.5";
    QTest::addRow("slope letters") << "ComboMAG(54)" << "xm" << "m";
    QTest::addRow("blank to underscore") << "ComboMAG(59)" << "ISO 9606" << "ISO_9606";
    QTest::addRow("name letters") << "Combo(3)" << "Aé3-b c" << "A-b c";
    QTest::addRow("no semicolon, no quote") << "Combo(8)" << "a;b\"c" << "abc";
    QTest::addRow("circuit box") << "TB_Resistivite" << "1.5,2x" << "1.52";
    // clang-format on
}

void TestForm1Touches::filtreDesChamps()
{
    QFETCH(QString, champ);
    QFETCH(QString, touches);
    QFETCH(QString, attendu);
    auto *w = f().findChild<QWidget *>(champ);
    Clavier::entrer(w);
    Clavier::frapper(w, touches);
    auto *b = qobject_cast<BoiteCombo *>(w);
    QCOMPARE(b ? b->texte() : qobject_cast<QLineEdit *>(w)->text(), attendu);
}

void TestForm1Touches::orientationVideeParUneTouche()
{
    BoiteCombo *orientation = s().ComboMAG[ChampMAG::OrientationJoint];
    orientation->setTexte(QStringLiteral("+05°"));
    Clavier::entrer(orientation);
    QTest::keyClick(orientation, Qt::Key_5);
    QCOMPARE(orientation->texte(), QString());

    // Once the sheet is validated, a key no longer empties it.
    orientation->setTexte(QStringLiteral("+05°"));
    s().Check_CordonOK->setChecked(true);
    QTest::keyClick(orientation, Qt::Key_5);
    QCOMPARE(orientation->texte(), QStringLiteral("+05°"));
}

void TestForm1Touches::collage_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("attendu");
    // Free text takes the paste through the filter, character by character.
    // clang-format off
    QTest::addRow("factory drops ; and quote") << "Combo(8)" << "" << "A;B\"C" << "ABC";
    QTest::addRow("not outside Windows-1252") << "ComboMAG(14)" << "" << "a\u4e2db" << "ab";
    QTest::addRow("replaces the selection") << "ComboMAG(14)" << "XYZ" << "ab" << "ab";
    QTest::addRow("standard, blanks become _") << "ComboMAG(59)" << "" << "ISO 9606" << "ISO_9606";
    // The classes that refuse Ctrl+V (code 22) take no paste at all.
    QTest::addRow("travel speed, class V") << "ComboMAG(28)" << "" << "1.5" << "";
    QTest::addRow("current, class N") << "ComboMAG(24)" << "200" << "12" << "200";
    QTest::addRow("arc correction, class R") << "ComboMAG(25)" << "" << "-1.5" << "";
    QTest::addRow("author, class A") << "Combo(3)" << "" << "DUPONT" << "";
    QTest::addRow("circuit box, class V") << "TB_Inductance" << "" << "15" << "";
    QTest::addRow("pick-only field") << "ComboMAG(10)" << "1.2" << "0.8" << "1.2";
    // clang-format on
}

void TestForm1Touches::collage()
{
    QFETCH(QString, champ);
    QFETCH(QString, avant);
    QFETCH(QString, colle);
    QFETCH(QString, attendu);
    QWidget *w = controle(f(), champ);
    QLineEdit *ligne = ligneDe(w);
    ligne->setText(avant);
    Clavier::entrer(w);
    ligne->selectAll();
    QApplication::clipboard()->setText(colle);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ligne->text(), attendu);
}

// Ctrl+X is the key of code 24 to the filter: the classes that refuse it, and the joint type,
// keep their text; free text is cut as usual.
void TestForm1Touches::coupe_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("reste");
    // clang-format off
    QTest::addRow("designation, class *") << "ComboMAG(14)" << "Cordon" << "";
    QTest::addRow("standard, class #") << "ComboMAG(59)" << "ISO_9606" << "";
    QTest::addRow("current, class N") << "ComboMAG(24)" << "200" << "200";
    QTest::addRow("wire speed, class V") << "ComboMAG(23)" << "8.5" << "8.5";
    QTest::addRow("arc correction, class R") << "ComboMAG(25)" << "-5" << "-5";
    QTest::addRow("author, class A") << "Combo(3)" << "DUPONT" << "DUPONT";
    QTest::addRow("joint type") << "ComboMAG(56)" << "Bout à bout" << "Bout à bout";
    QTest::addRow("circuit box, class V") << "TB_Resistivite" << "12" << "12";
    // clang-format on
}

void TestForm1Touches::coupe()
{
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(QString, reste);
    QWidget *w = controle(f(), champ);
    QLineEdit *ligne = ligneDe(w);
    QApplication::clipboard()->setText(QStringLiteral("avant"));
    ligne->setText(texte);
    Clavier::entrer(w);
    ligne->selectAll();
    QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(ligne->text(), reste);
    QCOMPARE(QApplication::clipboard()->text(), reste.isEmpty() ? texte : QStringLiteral("avant"));
    ligne->setText(texte);
    ligne->selectAll();
    QTest::keyClick(w, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(ligne->text(), reste);
}

// A menu's shortcut pressed in a field runs the menu item, also where the field has a key of its
// own for it (Ctrl+A selects all, Ctrl+Z undoes): in the fields of a validated sheet and in the
// read-only boxes too, where the focus sits after a sheet is opened.
void TestForm1Touches::raccourcisDesMenusDansUnChamp_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("validee");
    // clang-format off
    QTest::addRow("Ctrl+A in the designation") << "ComboMAG(14)" << "mnuArchiverFiche" << false;
    QTest::addRow("Ctrl+A in the author") << "Combo(3)" << "mnuArchiverFiche" << false;
    QTest::addRow("Ctrl+A in the circuit box") << "TB_Inductance" << "mnuArchiverFiche" << false;
    QTest::addRow("Ctrl+A in a locked field") << "ComboMAG(14)" << "mnuArchiverFiche" << true;
    QTest::addRow("Ctrl+A in a locked header field") << "Combo(8)" << "mnuArchiverFiche" << true;
    for (const char *boite : {"TB_Energie", "TB_Section", "TB_FilConsomme", "TB_GazConsomme", "TB_TpsArc"})
        QTest::addRow("Ctrl+A in %s", boite) << boite << "mnuArchiverFiche" << true;
    for (const char *menu : {"mnuNouvelleFiche", "mnuOuvrir", "mnuEnregistrer", "mnuPDF", "mnuPlusieursPDF",
                             "mnuOuvrirFichePDF", "mnuQuitter", "mnuParamStand", "mnuParamSpecif", "mnuUndo",
                             "mnuAideDoc"}) {
        QTest::addRow("%s in the designation", menu) << "ComboMAG(14)" << menu << false;
        QTest::addRow("%s in the heat input", menu) << "TB_Energie" << menu << false;
    }
    // clang-format on
}

void TestForm1Touches::raccourcisDesMenusDansUnChamp()
{
    QFETCH(QString, champ);
    QFETCH(QString, menu);
    QFETCH(bool, validee);
    QAction *action = s().mnu(menu);
    QVERIFY(!action->shortcut().isEmpty());
    // The item runs, whatever it does: what it would do is not this test's concern.
    action->setEnabled(true);
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    int declenchee = 0;
    QObject::connect(action, &QAction::triggered, &f(), [&] { ++declenchee; });
    QWidget *w = controle(f(), champ);
    if (s().Frm_ParamSpecif->isAncestorOf(w))
        s().Cmd_ParamStand->click();
    s().Check_CordonOK->setChecked(validee);
    QLineEdit *ligne = ligneDe(w);
    ligne->setText(QStringLiteral("12"));
    Clavier::entrer(w);
    ligne->setCursorPosition(1);
    QTest::keySequence(QApplication::focusWidget(), action->shortcut());
    QCOMPARE(declenchee, 1);
    QCOMPARE(ligne->text(), QStringLiteral("12"));
    QVERIFY(!ligne->hasSelectedText());
}

// A click into a field selects its text as Tab does, so that what is typed next replaces it; a
// full field still refuses a typed character, selected or not, and gives it up to Backspace. A
// second click in the field puts the caret where it lands.
void TestForm1Touches::clicSelectionneLeTexte_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Qt::Key>("touche");
    QTest::addColumn<QString>("attendu");
    // clang-format off
    QTest::addRow("header field") << "Combo(8)" << "USINE A" << Qt::Key_B << "b";
    QTest::addRow("welding field") << "ComboMAG(14)" << "Cordon" << Qt::Key_X << "x";
    QTest::addRow("full V4 field") << "ComboMAG(23)" << "12.5" << Qt::Key_8 << "12.5";
    QTest::addRow("full V4 field, Backspace") << "ComboMAG(23)" << "12.5" << Qt::Key_Backspace << "";
    // clang-format on
}

void TestForm1Touches::clicSelectionneLeTexte()
{
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(Qt::Key, touche);
    QFETCH(QString, attendu);
    auto *b = controle<BoiteCombo>(f(), champ);
    b->setTexte(texte);
    m->quitter();
    QLineEdit *ligne = b->lineEdit();
    const QPoint milieu(ligne->width() / 2, ligne->height() / 2);
    QTest::mouseClick(ligne, Qt::LeftButton, {}, milieu);
    QCOMPARE(Clavier::focus(), champ);
    QCOMPARE(ligne->selectedText(), texte);
    QTest::keyClick(b, touche);
    QCOMPARE(b->texte(), attendu);

    b->setTexte(texte);
    QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(2, milieu.y()));
    QVERIFY(!ligne->hasSelectedText());
}

void TestForm1Touches::sortieRefusee_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::addRow("wire speed above") << ChampMAG::VitesseFil << "45" << "La donnée saisie (45) est supérieur au maxi (40)";
    QTest::addRow("wire speed below") << ChampMAG::VitesseFil << "0.5" << "La donnée saisie (0.5) est inférieur au mini (1)";
    QTest::addRow("travel speed in mm/s") << ChampMAG::VitesseSoudage << "60" << "La donnée saisie (60) est supérieur au maxi (50)";
    // clang-format on
}

void TestForm1Touches::sortieRefusee()
{
    QFETCH(int, index);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    BoiteCombo *b = s().ComboMAG[std::size_t(index)];
    Clavier::taper(b, texte);
    m->quitter();
    QCOMPARE(m->env.dialogues.dernierTexte(), message);
    QCOMPARE(m->env.dialogues.messages().last().icone, Icone::Critique);
    QCOMPARE(b->texte(), QString());
    QCOMPARE(Clavier::focus(), b->objectName());
}

QString TestForm1Touches::messageReel(const std::function<void()> &action, bool gestionnaire)
{
    DialoguesQt reels;
    installerDialogues(&reels);
    QString texte;
    pendantModale(&f(), [&texte](QDialog *d) {
        auto *boite = qobject_cast<QMessageBox *>(d);
        QVERIFY(boite);
        texte = boite->text();
        boite->defaultButton()->click();
    });
    action();
    installerDialogues(&m->env.dialogues);
    if (gestionnaire)
        m->activer();
    return texte;
}

// A field refused and given the focus back is checked again each time it is left: the value
// typed next is refused in turn, and a good one is tidied as on any leave.
void TestForm1Touches::sortieApresUnRefus_data()
{
    QTest::addColumn<bool>("gestionnaire"); // a window manager makes the window active after a box
    QTest::addColumn<int>("quitte");        // the field whose leave refuses
    QTest::addColumn<QString>("tape");      // typed into it first
    QTest::addColumn<int>("refuse");        // the field emptied and given the focus
    QTest::addColumn<QString>("refus");
    QTest::addColumn<QString>("ensuite");
    QTest::addColumn<QString>("refusEnsuite");
    QTest::addColumn<QString>("bon");
    QTest::addColumn<QString>("garde");
    for (const bool gestionnaire : {true, false}) {
        const char *fenetre = gestionnaire ? "" : ", no window manager";
        // clang-format off
        QTest::addRow("above the maximum%s", fenetre) << gestionnaire << ChampMAG::VitesseFil << "45" << ChampMAG::VitesseFil
            << "La donnée saisie (45) est supérieur au maxi (40)" << "50" << "La donnée saisie (50) est supérieur au maxi (40)"
            << "8" << "8.0";
        QTest::addRow("below the minimum%s", fenetre) << gestionnaire << ChampMAG::VitesseFil << "0.5" << ChampMAG::VitesseFil
            << "La donnée saisie (0.5) est inférieur au mini (1)" << "0.5" << "La donnée saisie (0.5) est inférieur au mini (1)"
            << "12" << "12.0";
        // Choosing "%" for the arc-on current refuses the current typed in amperes.
        QTest::addRow("unit of the arc-on current%s", fenetre) << gestionnaire << ChampMAG::UniteArcOn << "" << ChampMAG::IntensiteArcOn
            << "La donnée saisie (400) est supérieur au maxi (300)" << "500" << "La donnée saisie (500) est supérieur au maxi (300)"
            << "250" << "250";
        // clang-format on
    }
}

void TestForm1Touches::sortieApresUnRefus()
{
    QFETCH(bool, gestionnaire);
    QFETCH(int, quitte);
    QFETCH(QString, tape);
    QFETCH(int, refuse);
    QFETCH(QString, refus);
    QFETCH(QString, ensuite);
    QFETCH(QString, refusEnsuite);
    QFETCH(QString, bon);
    QFETCH(QString, garde);
    BoiteCombo *champ = s().ComboMAG[std::size_t(quitte)];
    BoiteCombo *refuseBoite = s().ComboMAG[std::size_t(refuse)];
    if (quitte == ChampMAG::UniteArcOn) {
        refuseBoite->setTexte(QStringLiteral("400"));
        Clavier::entrer(champ);
        champ->setIndexListe(0);
    } else {
        Clavier::taper(champ, tape);
    }
    QCOMPARE(messageReel([&] { QTest::keyClick(champ, Qt::Key_Tab); }, gestionnaire), refus);
    QCOMPARE(focusFenetre(), refuseBoite->objectName());
    QCOMPARE(refuseBoite->texte(), QString());

    Clavier::frapper(refuseBoite, ensuite);
    QCOMPARE(messageReel([&] { QTest::keyClick(refuseBoite, Qt::Key_Tab); }, gestionnaire), refusEnsuite);
    QCOMPARE(focusFenetre(), refuseBoite->objectName());
    QCOMPARE(refuseBoite->texte(), QString());

    Clavier::frapper(refuseBoite, bon);
    QTest::keyClick(refuseBoite, Qt::Key_Tab);
    QCOMPARE(refuseBoite->texte(), garde);
    QVERIFY(focusFenetre() != refuseBoite->objectName());
}

// Save refused for want of a parameter number puts the focus there: the field the user was typing
// in is left, and the number is checked when it is left in turn.
void TestForm1Touches::sortieApresLeRefusDeLEnregistrement()
{
    BoiteCombo *designation = s().ComboMAG[ChampMAG::Designation];
    BoiteCombo *numero = s().ComboMAG[ChampMAG::NumeroParam];
    designation->setTexte(QStringLiteral("V0"));
    Clavier::taper(designation, QStringLiteral("V1"));
    QCOMPARE(messageReel([&] { QTest::keyClick(designation, Qt::Key_S, Qt::ControlModifier); }),
             QStringLiteral("Indiquer le numero du paramètre SVP ?"));
    QCOMPARE(Clavier::focus(), numero->objectName());
    QCOMPARE(s().Frm_Donnees.Annulation.entree(0), (PileAnnulation::Entree{"V0", "ComboMAG(14)"}));
    QVERIFY(lireOctets(m->env.fichierMenu(QStringLiteral("DESIGNATION"))).contains("\"V1\""));

    Clavier::frapper(numero, QStringLiteral("007"));
    QTest::keyClick(numero, Qt::Key_Tab);
    QCOMPARE(numero->texte(), QStringLiteral("07"));
    QCOMPARE(s().Lbl_TypeFiche->text(), QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG 07"));
}

// Without a window manager the window is not active when it shows; a click into a field makes it
// active only afterwards. The field is entered all the same, and checked when it is left.
void TestForm1Touches::sortieDansUneFenetreInactive()
{
    QWidget autre;
    autre.show();
    autre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&autre));
    BoiteCombo *vitesse = s().ComboMAG[ChampMAG::VitesseFil];
    vitesse->setTexte(QStringLiteral("8.0"));
    QTest::mouseClick(vitesse->lineEdit(), Qt::LeftButton);
    f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f()));
    QCOMPARE(vitesse->lineEdit()->selectedText(), QStringLiteral("8.0"));
    Clavier::frapper(vitesse, QStringLiteral("45"));
    QTest::keyClick(vitesse, Qt::Key_Tab);
    QCOMPARE(m->env.dialogues.dernierTexte(), QStringLiteral("La donnée saisie (45) est supérieur au maxi (40)"));
    QCOMPARE(Clavier::focus(), vitesse->objectName());
    QCOMPARE(s().Frm_Donnees.Annulation.entree(0), (PileAnnulation::Entree{"8.0", "ComboMAG(23)"}));
}

void TestForm1Touches::rangementEnSortie_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("champ");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("attendu");
    // clang-format off
    QTest::addRow("stick-out from the diameter") << ChampMAG::DiametreFil << "1.2" << ChampMAG::StickOut << "" << "18";
    QTest::addRow("stick-out kept") << ChampMAG::DiametreFil << "1.2" << ChampMAG::StickOut << "16" << "16";
    QTest::addRow("slope letter") << ChampMAG::Pente << "m" << ChampMAG::Pente << "" << "Montante 5°";
    QTest::addRow("offset gets a decimal") << ChampMAG::ImpactFil1 << "05" << ChampMAG::ImpactFil1 << "" << "5.0";
    QTest::addRow("offset above 9.9") << ChampMAG::ImpactFil2 << "10" << ChampMAG::ImpactFil2 << "" << "0";
    QTest::addRow("point at the end") << ChampMAG::Designation << "AB." << ChampMAG::Designation << "" << "AB";
    QTest::addRow("parameter number loses a zero") << ChampMAG::NumeroParam << "007" << ChampMAG::NumeroParam << "" << "07";
    // clang-format on
}

void TestForm1Touches::rangementEnSortie()
{
    QFETCH(int, index);
    QFETCH(QString, texte);
    QFETCH(int, champ);
    QFETCH(QString, avant);
    QFETCH(QString, attendu);
    s().ComboMAG[std::size_t(champ)]->setTexte(avant);
    BoiteCombo *b = s().ComboMAG[std::size_t(index)];
    Clavier::entrer(b);
    b->setTexte(texte);
    m->quitter();
    QCOMPARE(s().ComboMAG[std::size_t(champ)]->texte(), attendu);
    if (index == 13)
        QCOMPARE(s().Lbl_TypeFiche->text(), QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG 07"));
}

void TestForm1Touches::marqueGenerateur()
{
    BoiteCombo *numero = s().ComboMAG[ChampMAG::NumeroParam];
    numero->setTexte(QStringLiteral("12"));
    Clavier::taper(s().ComboMAG[ChampMAG::MarqueGenerateur], QStringLiteral("sks"));
    m->quitter();
    QCOMPARE(numero->nombreElements(), 744);
    QCOMPARE(numero->element(743), QStringLiteral("3-31-7"));
    QCOMPARE(numero->toolTip(), QStringLiteral("N° du paramètres Groupe-Tache-Programme"));
    QCOMPARE(numero->texte(), QStringLiteral("12"));

    numero->setIndexListe(62);
    QCOMPARE(s().Lbl_TypeFiche->text(), QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG G0-T11-P4"));

    Clavier::taper(s().ComboMAG[ChampMAG::MarqueGenerateur], QStringLiteral("SELCO"));
    m->quitter();
    QCOMPARE(numero->nombreElements(), 1000);
    QCOMPARE(numero->toolTip(), QStringLiteral("N° du paramètres de 0 à 999"));
    QCOMPARE(numero->texte(), QStringLiteral("0-11-4"));
}

void TestForm1Touches::annulationDansLOrdreInverse()
{
    // A position change rewrites the slope, the joint type and both angles: each comes back on
    // its own, the position last.
    s().ComboMAG[ChampMAG::Position]->setIndexListe(1);
    s().ComboMAG[ChampMAG::Pente]->setTexte(QStringLiteral("Montante 5°"));
    s().ComboMAG[ChampMAG::TypeJoint]->setTexte(QStringLiteral("Joint d'essai"));
    Clavier::entrer(s().ComboMAG[ChampMAG::Position]);
    s().ComboMAG[ChampMAG::Position]->setIndexListe(2);
    m->quitter();
    QVERIFY(s().mnu(QStringLiteral("mnuUndo"))->isEnabled());

    QStringList restaures;
    const auto suivi = [&](int i) {
        return i == 15 ? s().ComboMAG[ChampMAG::Position]->texte().left(2) : s().ComboMAG[std::size_t(i)]->texte();
    };
    for (int i : {19, 18, 56, 54, 15}) {
        s().mnu(QStringLiteral("mnuUndo"))->trigger();
        restaures << suivi(i);
    }
    QCOMPARE(restaures, QStringList({"45", "75", "Joint d'essai", "Montante 5°", "PB"}));
    QVERIFY(!s().mnu(QStringLiteral("mnuUndo"))->isEnabled());
    // Only the texts came back: the position rule did not run again.
    QCOMPARE(s().Option_Sens[2]->valeur(), true);
}

void TestForm1Touches::annulationGardeLesDixDernieres()
{
    BoiteCombo *designation = s().ComboMAG[ChampMAG::Designation];
    designation->setTexte(QStringLiteral("V0"));
    for (int i = 1; i <= 11; ++i) {
        Clavier::taper(designation, QStringLiteral("V%1").arg(i));
        m->quitter();
    }
    QStringList restaures;
    while (s().mnu(QStringLiteral("mnuUndo"))->isEnabled()) {
        s().mnu(QStringLiteral("mnuUndo"))->trigger();
        restaures << designation->texte();
    }
    QCOMPARE(restaures, QStringList({"V10", "V9", "V8", "V7", "V6", "V5", "V4", "V3", "V2", "V1"}));
}

void TestForm1Touches::annulationParLeClavier()
{
    BoiteCombo *courant = s().ComboMAG[ChampMAG::Intensite];
    courant->setTexte(QStringLiteral("200"));
    Clavier::taper(courant, QStringLiteral("230"));
    m->quitter();
    // Ctrl+Z in another field is the sheet's undo, not that field's own.
    Clavier::taper(s().ComboMAG[ChampMAG::Tension], QStringLiteral("25"));
    QTest::keyClick(s().ComboMAG[ChampMAG::Tension], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(courant->texte(), QStringLiteral("200"));
    QCOMPARE(s().ComboMAG[ChampMAG::Tension]->texte(), QStringLiteral("25"));
    QVERIFY(!s().mnu(QStringLiteral("mnuUndo"))->isEnabled());
}

void TestForm1Touches::annulationDesBoitesDuCircuit()
{
    s().TB_Resistivite->setText(QStringLiteral("1.5"));
    Clavier::entrer(s().TB_Resistivite);
    QCOMPARE(s().TB_Resistivite->selectedText(), QString());
    QCOMPARE(s().TB_Resistivite->cursorPosition(), 3);
    QTest::keyClick(s().TB_Resistivite, Qt::Key_Backspace);
    m->quitter();
    QCOMPARE(s().Frm_Donnees.Annulation.entree(0).nom, QStringLiteral("TB_Resistivite"));
    s().mnu(QStringLiteral("mnuUndo"))->trigger();
    QCOMPARE(s().TB_Resistivite->text(), QStringLiteral("1.5"));

    // A field that was empty has nothing to undo.
    Clavier::entrer(s().TB_Inductance);
    QTest::keyClicks(s().TB_Inductance, QStringLiteral("2"));
    m->quitter();
    QVERIFY(s().Frm_Donnees.Annulation.entree(0).nom.isEmpty());
}

void TestForm1Touches::rienNEstEmpileEnLecture()
{
    // While code fills the sheet, nothing is remembered nor pushed, and the parameter list still
    // follows the brand.
    s().b_open = true;
    s().ComboMAG[ChampMAG::Intensite]->setTexte(QStringLiteral("200"));
    Clavier::taper(s().ComboMAG[ChampMAG::Intensite], QStringLiteral("230"));
    m->quitter();
    Clavier::taper(s().ComboMAG[ChampMAG::MarqueGenerateur], QStringLiteral("SKS"));
    m->quitter();
    QVERIFY(s().Frm_Donnees.Annulation.entree(0).nom.isEmpty());
    QCOMPARE(s().ComboMAG[ChampMAG::NumeroParam]->nombreElements(), 744);
}

// A key counts for a field only when it was pressed and released there. Ctrl pressed in a field,
// then O, N or Q: the question of the unsaved sheet comes up, Enter or Escape answers "Annuler",
// and the key's release comes to the field, which runs none of its rules: the position keeps the
// sheet's angles and photo, the parameter number keeps the sheet bound to its file.
void TestForm1Touches::toucheDUneQuestion_data()
{
    QTest::addColumn<Qt::Key>("commande");
    QTest::addColumn<Qt::Key>("reponse");
    QTest::addColumn<int>("champ");
    QTest::addColumn<bool>("gestionnaire"); // a window manager makes the window active after a box
    const std::pair<Qt::Key, const char *> commandes[] = {
        {Qt::Key_O, "Ctrl+O"}, {Qt::Key_N, "Ctrl+N"}, {Qt::Key_Q, "Ctrl+Q"}};
    const std::pair<Qt::Key, const char *> reponses[] = {{Qt::Key_Return, "Enter"}, {Qt::Key_Escape, "Escape"}};
    const std::pair<int, const char *> champs[] = {{ChampMAG::Position, "position"},
                                                   {ChampMAG::NumeroParam, "parameter number"},
                                                   {ChampMAG::Designation, "designation"}};
    for (const auto &[commande, nomCommande] : commandes) {
        for (const auto &[reponse, nomReponse] : reponses) {
            for (const auto &[champ, nomChamp] : champs) {
                for (const bool gestionnaire : {true, false}) {
                    QTest::addRow("%s, %s, in the %s%s", nomCommande, nomReponse, nomChamp,
                                  gestionnaire ? "" : ", no window manager")
                        << commande << reponse << champ << gestionnaire;
                }
            }
        }
    }
}

void TestForm1Touches::toucheDUneQuestion()
{
    QFETCH(Qt::Key, commande);
    QFETCH(Qt::Key, reponse);
    QFETCH(int, champ);
    QFETCH(bool, gestionnaire);
    afficherFicheNonValidee();
    Clavier::taper(s().ComboMAG[ChampMAG::Designation], QStringLiteral("Joint 2"));
    BoiteCombo *b = s().ComboMAG[std::size_t(champ)];
    Clavier::entrer(b);
    const FicheParametres avant = f().ficheActuelle();
    const QString fichier = s().str_CheminTravail[SlotTravail::FicheEnCours];

    DialoguesQt reels;
    installerDialogues(&reels);
    // Without a window manager the keys go to the window under the pointer, active or not.
    QWindow *fenetre = gestionnaire ? nullptr : f().windowHandle();
    QTimer question;
    connect(&question, &QTimer::timeout, this, [&] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite || !boite->isActiveWindow())
            return;
        question.stop();
        Utilisateur::relacher(commande, Qt::ControlModifier);
        Utilisateur::relacher(Qt::Key_Control);
        Utilisateur::appuyer(reponse);
    });
    question.start(5);
    Utilisateur::appuyer(Qt::Key_Control, Qt::ControlModifier, fenetre);
    Utilisateur::appuyer(commande, Qt::ControlModifier, fenetre);
    Utilisateur::livrer();
    QVERIFY(!question.isActive());
    if (gestionnaire)
        m->activer();
    Utilisateur::relacher(reponse, {}, fenetre);
    Utilisateur::livrer();
    installerDialogues(&m->env.dialogues);

    QVERIFY(f().isVisible());
    QCOMPARE(focusFenetre(), b->objectName());
    QCOMPARE(s().ComboMAG[ChampMAG::AngleAvance]->texte(), QStringLiteral("70"));
    QVERIFY(f().ficheActuelle() == avant);
    QCOMPARE(s().str_CheminTravail[SlotTravail::FicheEnCours], fichier);
}

QString TestForm1Touches::afficherFicheNonValidee()
{
    m.reset();
    m = std::make_unique<FenetreTest>([](EnvironnementTest &env) {
        const QString chemin = env.chemin(QStringLiteral("Poste 42.trvx"));
        ecrireFiche(chemin,
                    avecChamps(echantillon(QStringLiteral("V6Long")),
                               {{{ChampBloc::Contenu::CordonOK, 0}, ElementBloc::dEntier(0)}}));
        return chemin;
    });
    m->afficher();
    return s().str_CheminTravail[SlotTravail::FicheEnCours];
}

// On the French layout the digits are typed with Shift, which fast fingers often let go before the
// digit: the "2" key then comes up as "é". It is the key that went down all the same, and its
// release runs the field's rule on the text it typed: the window shows at once what leaving the
// field shows.
void TestForm1Touches::chiffresDuClavierFrancais_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("suite");
    const std::pair<int, const char *> champs[] = {{ChampMAG::Intensite, "current"},
                                                   {ChampMAG::NumeroParam, "parameter number"}};
    const std::pair<const char *, const char *> suites[] = {
        {"Shift up last", "S+ 1+ 1- 2+ 2- S-"},
        {"Shift up before the 2", "S+ 1+ 1- 2+ S- 2-"},
        {"Shift up before each digit", "S+ 1+ S- 1- S+ 2+ S- 2-"},
        {"Shift down again before the 2 is up", "S+ 1+ 1- 2+ S- S+ 2- S-"},
    };
    for (const auto &[index, champ] : champs) {
        for (const auto &[nom, suite] : suites)
            QTest::addRow("%s, %s", champ, nom) << index << suite;
    }
}

void TestForm1Touches::chiffresDuClavierFrancais()
{
    QFETCH(int, index);
    QFETCH(QString, suite);
    s().ComboMAG[ChampMAG::Tension]->setTexte(QStringLiteral("20"));
    s().ComboMAG[ChampMAG::VitesseSoudage]->setTexte(QStringLiteral("10"));
    BoiteCombo *b = s().ComboMAG[std::size_t(index)];
    Clavier::entrer(b);
    taperFr(suite);
    Utilisateur::livrer();
    QCOMPARE(b->texte(), QStringLiteral("12"));
    const auto montre = [&] {
        return index == ChampMAG::Intensite ? s().TB_Energie->text() : s().Lbl_TypeFiche->text();
    };
    const QString apresLesTouches = montre();
    m->quitter();
    QCOMPARE(apresLesTouches, montre());
    if (index == ChampMAG::NumeroParam)
        QCOMPARE(apresLesTouches, QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG 12"));
    else
        QVERIFY(!apresLesTouches.isEmpty());
}

// The keys that make a menu's shortcut are the menu's: the Ctrl that went down in a field and
// comes up there once the command has run sets off none of the field's rules, so the window shows
// the sheet Save wrote, still bound to its file. Ctrl pressed and released alone is a key of the
// field like any other. Offscreen, the save's banner takes the activation, and with it the keys
// down, where X leaves them to the window: the undo, which shows nothing, is the shortcut whose
// Ctrl reaches the field here as on a display.
void TestForm1Touches::touchesDUnRaccourci_data()
{
    QTest::addColumn<int>("champ");
    QTest::addColumn<Qt::Key>("touche"); // with Ctrl; Qt::Key_Control: Ctrl alone
    QTest::addColumn<QString>("angle");  // the travel angle at the end
    QTest::addColumn<bool>("lie");       // the sheet still bound to its file
    const std::pair<int, const char *> champs[] = {{ChampMAG::Position, "position"},
                                                   {ChampMAG::NumeroParam, "parameter number"}};
    for (const auto &[champ, nom] : champs) {
        const bool position = champ == ChampMAG::Position;
        QTest::addRow("Ctrl+S in the %s", nom) << champ << Qt::Key_S << "70" << true;
        QTest::addRow("Ctrl+Z in the %s", nom) << champ << Qt::Key_Z << "70" << true;
        QTest::addRow("Ctrl alone in the %s", nom) << champ << Qt::Key_Control << (position ? "75" : "70") << position;
    }
}

void TestForm1Touches::touchesDUnRaccourci()
{
    QFETCH(int, champ);
    QFETCH(Qt::Key, touche);
    QFETCH(QString, angle);
    QFETCH(bool, lie);
    const QString fichier = afficherFicheNonValidee();
    BoiteCombo *designation = s().ComboMAG[ChampMAG::Designation];
    Clavier::taper(designation, QStringLiteral("Joint 2"));
    Clavier::entrer(s().ComboMAG[std::size_t(champ)]);
    if (touche == Qt::Key_Control) {
        Utilisateur::appuyer(Qt::Key_Control);
        Utilisateur::relacher(Qt::Key_Control, Qt::ControlModifier);
    } else {
        Utilisateur::raccourci(Qt::CTRL | touche);
    }
    Utilisateur::livrer();
    QCOMPARE(s().ComboMAG[ChampMAG::AngleAvance]->texte(), angle);
    QCOMPARE(s().str_CheminTravail[SlotTravail::FicheEnCours] == fichier, lie);
    if (touche == Qt::Key_Z)
        QCOMPARE(designation->texte(), QStringLiteral("Cordon d'angle berceau"));
    if (touche != Qt::Key_S)
        return;
    QVERIFY(OuvrirFiche(fichier)->fiche.comboMAG == f().ficheActuelle().comboMAG);
    Utilisateur::raccourci(Qt::CTRL | Qt::Key_S);
    Utilisateur::livrer();
    QVERIFY(m->env.dialogues.dialoguesFichier().isEmpty());
    QVERIFY(m->env.dialogues.messages().isEmpty());
}

// A sheet opened while the focus is in a field: the heat input takes the focus at the end of the
// reading, and the field's leave rules would tidy the text just read after the sheet's snapshot (a
// header field or the designation upper-cased as it joins its list, the stick-out filled from the
// diameter). The sheet shows as read and counts as unchanged: New asks nothing.
void TestForm1Touches::lectureDepuisUnChamp_data()
{
    QTest::addColumn<bool>("recent"); // File, Récent, 1 by the keyboard, else Ctrl+O
    QTest::addColumn<QString>("champ");
    for (const bool recent : {false, true}) {
        const char *commande = recent ? "recent file" : "Ctrl+O";
        QTest::addRow("%s in the designation", commande) << recent << "ComboMAG(14)";
        QTest::addRow("%s in the factory", commande) << recent << "Combo(8)";
        QTest::addRow("%s in the wire diameter", commande) << recent << "ComboMAG(10)";
    }
}

void TestForm1Touches::lectureDepuisUnChamp()
{
    QFETCH(bool, recent);
    QFETCH(QString, champ);
    m.reset();
    m = std::make_unique<FenetreTest>([](EnvironnementTest &env) {
        const QString b = env.chemin(QStringLiteral("Poste B.trvx"));
        ecrireFiche(b,
                    avecChamps(echantillon(QStringLiteral("V6Long")),
                               {{mag(ChampMAG::Designation), texte("SheetB text")},
                                {mag(ChampMAG::StickOut), texte("")},
                                {{ChampBloc::Contenu::CordonOK, 0}, ElementBloc::dEntier(0)}}));
        AffectFichierRecent(b);
        return QString();
    });
    m->afficher();
    Utilisateur::cliquer(ligneDe(controle(f(), champ)));
    Utilisateur::livrer();
    QCOMPARE(Clavier::focus(), champ);
    m->env.dialogues.choisir(m->env.chemin(QStringLiteral("Poste B.trvx")));
    if (recent) {
        Utilisateur::raccourci(Qt::ALT | Qt::Key_F);
        Utilisateur::frapper(Qt::Key_R);
        Utilisateur::frapper(Qt::Key_1);
    } else {
        Utilisateur::raccourci(Qt::CTRL | Qt::Key_O);
    }
    Utilisateur::livrer();
    QTRY_COMPARE(s().ComboMAG[ChampMAG::Designation]->texte(), QStringLiteral("SheetB text"));
    QCOMPARE(s().Combo[ChampEntete::Usine]->texte(), QStringLiteral("Usine Nord"));
    QCOMPARE(s().ComboMAG[ChampMAG::StickOut]->texte(), QString());

    // Offscreen, the window a menu's popup leaves is not made active again, as the display does.
    m->activer();
    Utilisateur::raccourci(Qt::CTRL | Qt::Key_N);
    Utilisateur::livrer();
    QVERIFY(m->env.dialogues.messages().isEmpty());
    QCOMPARE(s().ComboMAG[ChampMAG::Designation]->texte(), QString());
}

QTEST_MAIN(TestForm1Touches)
#include "TestForm1Touches.moc"
