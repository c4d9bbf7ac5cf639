/*
 * Checks the rules the main sheet window applies when its fields change, the travel-speed and
 * arc-correction units, the calculations and their cost window, the lock of a validated sheet and
 * the switch between the two parameter frames. Each test works on a FenetreTest whose Form1 is
 * reached through f() and whose probe, reached through s(), exposes the window's widgets, paths
 * and flags. Values go in through BoiteCombo setters, Clavier typing or QTest mouse and key
 * events, and the tests then compare texts, visibility, colours, focus and the messages the
 * scripted dialogues recorded. Data-driven tests pair each body with a _data table of rows.
 */
#include "Clavier.h"
#include "FenetreTest.h"

#include "sheet/Frm_Cout.h"
#include "sheetmodel/TableChampsFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

// The change rules, the travel-speed units, the calculations and the cost window, the lock of a
// validated sheet and the parameter frames, as the main window applies them.
class TestForm1Regles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and every data row, so each row starts on the
    // window fenetreAffichee returns instead of what an earlier row left.
    void init() { m = fenetreAffichee(); }
    // Destroys the window before the next init builds another, so no widget or probe flag outlives
    // its row.
    void cleanup() { m.reset(); }

    void defautsPosition_data();
    void defautsPosition();
    void typeJointPA_data();
    void typeJointPA();
    void photoUtilisateur_data();
    void photoUtilisateur();
    void regleSens_data();
    void regleSens();
    void uniteVitesse();
    void uniteCorrectionArc();
    void titreDuNumero();
    void calculsEtCout();
    void fenetreCout();
    void cycleSection();
    void ficheValidee();
    void cadres_data();
    void cadres();

private:
    Form1 &f() { return m->f; }
    SondeForm1 &s() { return m->s; }
    // The index of the ticked direction, -1 for none.
    int sens()
    {
        // Scans the direction buttons in order and returns the first whose valeur() is true; if
        // several were ticked, the lowest index wins.
        for (std::size_t i = 0; i < s().Option_Sens.size(); ++i) {
            if (s().Option_Sens[i]->valeur())
                return int(i);
        }
        return -1;
    }
    std::unique_ptr<FenetreTest> m;
};

// sens() returns only -1 or an index of at least 0, so -2 can never match and marks rows whose
// direction is not compared.
constexpr int PasVerifie = -2;

void TestForm1Regles::defautsPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("avance");
    QTest::addColumn<QString>("soudage");
    QTest::addColumn<QString>("pente");
    QTest::addColumn<int>("sens");
    QTest::addColumn<QString>("image");
    // clang-format off
    QTest::addRow("PA empties") << 0 << "" << "" << "" << PasVerifie << "Angle PA.jpg";
    QTest::addRow("PB pushed") << 1 << "75" << "45" << "Horizontale" << 1 << "Angle PB.jpg";
    QTest::addRow("PC neutral") << 2 << "90" << "110" << "Horizontale" << 2 << "Angle PC.jpg";
    QTest::addRow("PE pulled to 110") << 4 << "110" << "90" << "Horizontale" << 0 << "Angle PE.jpg";
    QTest::addRow("PG keeps 105") << 6 << "105" << "90" << "Descendante 90°" << 0 << "Angle PG.jpg";
    QTest::addRow("H-L045 no angle, pushed") << 7 << "" << "90" << "Montante 45°" << 1 << "Angle HL.jpg";
    QTest::addRow("J-L045 keeps 110") << 8 << "110" << "90" << "Descendante 45°" << 0 << "Angle JL.jpg";
    // clang-format on
}

void TestForm1Regles::defautsPosition()
{
    QFETCH(int, position);
    QFETCH(QString, avance);
    QFETCH(QString, soudage);
    QFETCH(QString, pente);
    QFETCH(int, sens);
    QFETCH(QString, image);
    // Angles typed before do not stop the defaults while the assembly box shows the sketch.
    s().ComboMAG[ChampMAG::AngleAvance]->setTexte(QStringLiteral("45"));
    s().ComboMAG[ChampMAG::AngleSoudage]->setTexte(QStringLiteral("60"));
    s().ComboMAG[ChampMAG::Position]->setIndexListe(position);
    QCOMPARE(s().ComboMAG[ChampMAG::AngleAvance]->texte(), avance);
    QCOMPARE(s().ComboMAG[ChampMAG::AngleSoudage]->texte(), soudage);
    QCOMPARE(s().ComboMAG[ChampMAG::Pente]->texte(), pente);
    if (sens != PasVerifie)
        QCOMPARE(this->sens(), sens);
    // The sketch path must end with the row's file name, and the zoom button and delete item come
    // with it; an empty messages() shows that no question was asked.
    QVERIFY(s().str_CheminImage[SlotImage::Assemblage].endsWith(image));
    QVERIFY(s().Cmd_ZoomAssemblage->isVisible());
    QVERIFY(s().mnu(QStringLiteral("mnuSupprimeAssemblage"))->isEnabled());
    QVERIFY(m->env.dialogues.messages().isEmpty());
}

// Once PA has emptied the angles, the joint type chosen writes its own defaults, pushed.
void TestForm1Regles::typeJointPA_data()
{
    QTest::addColumn<int>("typeJoint");
    QTest::addColumn<QString>("avance");
    QTest::addColumn<QString>("soudage");
    QTest::addColumn<QString>("pente");
    // clang-format off
    QTest::addRow("lap joint") << 1 << "75" << "45" << "Descendante 10°";
    // Type 15 writes 90, then ticking Poussé brings a PA travel angle of 90 to 70.
    QTest::addRow("type 15") << 15 << "70" << "90" << "Descendante 10°";
    // clang-format on
}

void TestForm1Regles::typeJointPA()
{
    QFETCH(int, typeJoint);
    QFETCH(QString, avance);
    QFETCH(QString, soudage);
    QFETCH(QString, pente);
    // Choosing PA first empties the angles, so the joint type's defaults are written into empty
    // fields; sens() must then be 1, the pushed direction.
    s().ComboMAG[ChampMAG::Position]->setIndexListe(0);
    s().ComboMAG[ChampMAG::TypeJoint]->setIndexListe(typeJoint);
    QCOMPARE(s().ComboMAG[ChampMAG::AngleAvance]->texte(), avance);
    QCOMPARE(s().ComboMAG[ChampMAG::AngleSoudage]->texte(), soudage);
    QCOMPARE(s().ComboMAG[ChampMAG::Pente]->texte(), pente);
    QCOMPARE(sens(), 1);
}

void TestForm1Regles::photoUtilisateur_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QString>("avance");
    QTest::addColumn<bool>("photoGardee");
    QTest::addRow("No keeps the angles and the photo") << int(Reponse::Non) << "80" << true;
    QTest::addRow("Yes writes the defaults") << int(Reponse::Oui) << "110" << false;
}

void TestForm1Regles::photoUtilisateur()
{
    QFETCH(int, reponse);
    QFETCH(QString, avance);
    QFETCH(bool, photoGardee);
    // With the flag marking a user photo, a position change asks a question; the scripted answer
    // is queued before setIndexListe(4) raises it.
    s().b_ImageUtilisateur = true;
    s().ComboMAG[ChampMAG::AngleAvance]->setTexte(QStringLiteral("80"));
    s().ComboMAG[ChampMAG::AngleSoudage]->setTexte(QStringLiteral("60"));
    m->env.dialogues.repondre(reponse);
    // Index 4 is PE, whose default travel angle is 110 in defautsPosition: Yes writes that 110,
    // while No keeps the typed 80 and the photo.
    s().ComboMAG[ChampMAG::Position]->setIndexListe(4);
    // value(0) gives a default Message when nothing was recorded, so a missing question fails on
    // the text comparison instead of reading out of range.
    const Message &question = m->env.dialogues.messages().value(0);
    QCOMPARE(question.texte, QStringLiteral("Voulez vous remplacer la photo assemblage ?"));
    QCOMPARE(question.titre, QStringLiteral("Image existante"));
    QCOMPARE(question.defaut, BoutonDefaut::Deuxieme);
    QCOMPARE(s().ComboMAG[ChampMAG::AngleAvance]->texte(), avance);
    QCOMPARE(s().b_ImageUtilisateur, photoGardee);
    QCOMPARE(s().b_PhotoRemplacee, !photoGardee);
    // The window keeps the answer it received as the same int the row passed to repondre.
    QCOMPARE(s().i_message, reponse);
}

void TestForm1Regles::regleSens_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("sens");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<QString>("image");
    // The PA defaults of joint types 15 and 16 write 90, which a pushed torch brings back to 70.
    // clang-format off
    QTest::addRow("PA pushed from 90") << 0 << "90" << 1 << "70" << "Angle70.jpg";
    QTest::addRow("PA pushed keeps 75") << 0 << "75" << 1 << "75" << "Angle0.jpg";
    QTest::addRow("PB pulled") << 1 << "75" << 0 << "105" << "Angle105.jpg";
    QTest::addRow("neutral") << 3 << "" << 2 << "90" << "Angle90.jpg";
    QTest::addRow("45° pulled empties") << 7 << "70" << 0 << "" << "Angle0.jpg";
    // clang-format on
}

void TestForm1Regles::regleSens()
{
    QFETCH(int, position);
    QFETCH(QString, avant);
    QFETCH(int, sens);
    QFETCH(QString, apres);
    QFETCH(QString, image);
    s().ComboMAG[ChampMAG::Position]->setIndexListe(position);
    s().ComboMAG[ChampMAG::AngleAvance]->setTexte(avant);
    QTest::mouseClick(s().Option_Sens[std::size_t(sens)], Qt::LeftButton);
    QCOMPARE(s().ComboMAG[ChampMAG::AngleAvance]->texte(), apres);
    // On failure the message shows the path actually held.
    QVERIFY2(s().str_CheminImage[SlotImage::AngleAvance].endsWith(image),
             qPrintable(s().str_CheminImage[SlotImage::AngleAvance]));
}

void TestForm1Regles::uniteVitesse()
{
    // Under unit 0 the list holds 491 speeds; unit 1 multiplies by 6, so 12,5 becomes 75, and unit
    // 2 divides that by 100, giving 0,75.
    BoiteCombo *vitesse = s().ComboMAG[ChampMAG::VitesseSoudage];
    BoiteCombo *unite = s().ComboMAG[ChampMAG::UniteVitesseSoudage];
    QCOMPARE(vitesse->nombreElements(), 491);
    vitesse->setTexte(QStringLiteral("12,5"));
    unite->setIndexListe(1);
    QCOMPARE(vitesse->texte(), QStringLiteral("75"));
    QCOMPARE(vitesse->nombreElements(), 295);
    QCOMPARE(vitesse->element(0), QStringLiteral("6"));
    unite->setIndexListe(2);
    QCOMPARE(vitesse->texte(), QStringLiteral("0,75"));
    QCOMPARE(vitesse->element(0), QStringLiteral("0,06"));
    // Going back to unit 0 must give 12,5 again, the value first typed.
    unite->setIndexListe(0);
    QCOMPARE(vitesse->texte(), QStringLiteral("12,5"));
    // 1,19 mm/s is 7,14 cm/min: rounded to 7, not 8.
    vitesse->setTexte(QStringLiteral("1,19"));
    unite->setIndexListe(1);
    QCOMPARE(vitesse->texte(), QStringLiteral("7"));
}

void TestForm1Regles::uniteCorrectionArc()
{
    // The list holds 61 corrections under unit 0, 801 under unit 1 and 201 under unit 2.
    BoiteCombo *correction = s().ComboMAG[ChampMAG::CorrectionArc];
    QCOMPARE(correction->nombreElements(), 61);
    correction->setTexte(QStringLiteral("-5"));
    // A new sheet keeps its value; an opened one starts again from 0.
    s().ComboMAG[ChampMAG::UniteCorrectionArc]->setIndexListe(1);
    QCOMPARE(correction->texte(), QStringLiteral("-5"));
    QCOMPARE(correction->nombreElements(), 801);
    // This title makes the sheet count as opened, which makes the next unit change reset the value
    // to 0.
    f().setWindowTitle(QStringLiteral("Trevolux - Essai.trvx"));
    s().ComboMAG[ChampMAG::UniteCorrectionArc]->setIndexListe(2);
    QCOMPARE(correction->texte(), QStringLiteral("0"));
    QCOMPARE(correction->nombreElements(), 201);
    QCOMPARE(f().findChild<QLabel *>(QStringLiteral("Label32_CorrectionArc"))->text(),
             QStringLiteral("Correction............."));
}

void TestForm1Regles::titreDuNumero()
{
    // A current file path is set so the test can show that typing a number clears it, besides
    // putting the number in the title label.
    s().str_CheminTravail[SlotTravail::FicheEnCours] = QStringLiteral("/tmp/Essai.trvx");
    Clavier::taper(s().ComboMAG[ChampMAG::NumeroParam], QStringLiteral("12"));
    QCOMPARE(s().Lbl_TypeFiche->text(), QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG 12"));
    QVERIFY(s().str_CheminTravail[SlotTravail::FicheEnCours].isEmpty());
}

void TestForm1Regles::calculsEtCout()
{
    // The sheet of the examples: 300 mm at 40 cm/min, 8 m/min of wire, 12 l/min of gas.
    s().v_RapportPrixFil = 4.5;
    s().v_RapportPoidsFil = 8.9 / 1000;
    s().v_RapportGaz = 6.5 / 1000;
    s().str_MemoDevise = QStringLiteral("€");
    // clang-format off
    const std::pair<int, const char *> valeurs[] = {
        {9, "12"}, {10, "1.2"}, {17, "300"}, {23, "8"}, {24, "200"}, {27, "25.5"}, {28, "40"},
        {32, "0.5"}, {33, "1.0"}, {36, "0.5"}, {41, "0.3"}};
    // clang-format on
    s().ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(1);
    for (const auto &[index, texte] : valeurs)
        s().ComboMAG[std::size_t(index)]->setTexte(QString::fromUtf8(texte));
    Clavier::entrer(s().ComboMAG[ChampMAG::VitesseSoudage]);
    m->quitter();

    QCOMPARE(s().TB_Energie->text(), QStringLiteral("7,650"));
    QCOMPARE(s().TB_Section->text(), QStringLiteral("22,60"));
    QCOMPARE(s().TB_FilConsomme->text(), QStringLiteral("6000"));
    QCOMPARE(s().TB_GazConsomme->text(), QStringLiteral("9,46"));
    QCOMPARE(s().TB_TpsArc->text(), QStringLiteral("45,80"));
    // The costs follow from the ratios set above: 53 g at 4.5 per 1000 g is about 0,2385, shown
    // 0,24; 9,46 of gas at 6.5/1000 is about 0,0615, shown 0,061.
    QCOMPARE(s().Label47_FilConsomme->toolTip(), QStringLiteral("Coût : 0,24 € / Poids : 53 g"));
    QCOMPARE(s().Label48_GazConsomme->toolTip(), QStringLiteral("Coût : 0,061 €"));

    QTest::mouseDClick(s().Label48_GazConsomme, Qt::LeftButton);
    Frm_Cout &cout = s().Frm_Cout();
    QVERIFY(cout.isVisible());
    QCOMPARE(cout.TB_Poids->text(), QStringLiteral("53 g"));
    QCOMPARE(cout.TB_PrixFil->text(), QStringLiteral("0,24 €"));
    QCOMPARE(cout.TB_PrixGaz->text(), QStringLiteral("0,061 €"));
    // The main window stays usable beside it.
    QVERIFY(!cout.isModal() && !cout.parentWidget());

    // A travel speed of 0 empties what depends on it, without a message.
    s().ComboMAG[ChampMAG::VitesseSoudage]->setTexte(QStringLiteral("0"));
    s().CalculEnergie();
    s().CalculFil();
    QCOMPARE(s().TB_Energie->text(), QString());
    QCOMPARE(s().TB_FilConsomme->text(), QString());
    QVERIFY(m->env.dialogues.messages().isEmpty());
}

void TestForm1Regles::fenetreCout()
{
    // Only the gas values are given, and CalculGaz fills the gas cost before the cost window
    // opens.
    s().v_RapportGaz = 6.5 / 1000;
    s().str_MemoDevise = QStringLiteral("€");
    s().ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(1);
    for (const auto &[index, texte] : {std::pair{9, "12"}, {17, "300"}, {28, "40"}, {32, "0.5"}, {33, "1.0"}})
        s().ComboMAG[std::size_t(index)]->setTexte(QString::fromUtf8(texte));
    s().CalculGaz();
    QTest::mouseDClick(s().Label47_FilConsomme, Qt::LeftButton);
    // A QPointer becomes null once the window is destroyed, which is how the close box is told
    // apart from the Fermer button.
    QPointer<Frm_Cout> cout = &s().Frm_Cout();
    QVERIFY(cout->isVisible());
    // "Fermer" hides it with its texts; the close box discards it.
    cout->CMD_Fermer->click();
    QVERIFY(!cout->isVisible());
    QCOMPARE(cout->TB_PrixGaz->text(), QStringLiteral("0,06 €"));
    // The window is shown again, so the close that follows acts on a visible window.
    s().Label47_FilConsomme_DblClick();
    cout->close();
    // Delivers pending deleteLater events now, so a destroyed window has already nulled the
    // QPointer when it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(cout.isNull());
    // Frm_Cout() then hands back a window with an empty gas cost, not the one holding 0,06 €.
    QCOMPARE(s().Frm_Cout().TB_PrixGaz->text(), QString());
}

void TestForm1Regles::cycleSection()
{
    s().ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(1);
    for (const auto &[index, texte] : {std::pair{10, "1.2"}, {23, "8"}, {28, "40"}})
        s().ComboMAG[std::size_t(index)]->setTexte(QString::fromUtf8(texte));
    // Each double click in Frame4 shows the next quantity, and the third returns to the section;
    // the throat follows from the height, 6,72 / √2 ≈ 4,75.
    const QStringList attendu = {"Z (Ht) mm 6,72", "a (gorge) mm 4,75", "Section mm² 22,60"};
    QStringList vus;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseDClick(s().Frame4, Qt::LeftButton, {}, QPoint(5, 5));
        vus << s().Frame4->title() + u' ' + s().Label34->text() + u' ' + s().TB_Section->text();
    }
    QCOMPARE(vus, attendu);
}

void TestForm1Regles::ficheValidee()
{
    // Ticking the box turns it and Shape4 green, locks every BoiteCombo named in TableChampsFiche,
    // disables the three group boxes, and leaves TB_Resistivite editable.
    QTest::mouseClick(s().Check_CordonOK, Qt::LeftButton);
    QVERIFY(s().Check_CordonOK->isChecked());
    const QColor vert(0, 128, 0);
    QCOMPARE(s().Check_CordonOK->palette().color(s().Check_CordonOK->backgroundRole()), vert);
    QCOMPARE(s().Shape4->palette().color(QPalette::Window), vert);
    for (const ChampFiche &champ : TableChampsFiche::champs())
        QVERIFY2(f().findChild<BoiteCombo *>(champ.nom())->verrouille(), qPrintable(champ.nom()));
    for (const char *cadre : {"Frame_Phase", "Frame1", "Frame2"})
        QVERIFY(!f().findChild<QGroupBox *>(QString::fromLatin1(cadre))->isEnabled());
    QVERIFY(!s().TB_Resistivite->isReadOnly());

    // Typing and the change rules stop while the sheet is validated.
    s().ComboMAG[ChampMAG::Intensite]->setTexte(QStringLiteral("200"));
    Clavier::taper(s().ComboMAG[ChampMAG::Intensite], QStringLiteral("5"));
    QCOMPARE(s().ComboMAG[ChampMAG::Intensite]->texte(), QStringLiteral("200"));
    // Unlocked, PB would write 75 into the travel angle; staying empty shows that the change rules
    // do not run.
    s().ComboMAG[ChampMAG::Position]->setIndexListe(1);
    QCOMPARE(s().ComboMAG[ChampMAG::AngleAvance]->texte(), QString());
    QVERIFY(s().Check_CordonOK->isChecked());

    QTest::keyClick(s().Check_CordonOK, Qt::Key_Space);
    QVERIFY(!s().Check_CordonOK->isChecked());
    QCOMPARE(s().Shape4->palette().color(QPalette::Window), QColor(255, 0, 0));
    for (const ChampFiche &champ : TableChampsFiche::champs())
        QVERIFY2(!f().findChild<BoiteCombo *>(champ.nom())->verrouille(), qPrintable(champ.nom()));
    QVERIFY(f().findChild<QGroupBox *>(QStringLiteral("Frame2"))->isEnabled());

    // Return on the ticked box moves the focus on to Cmd_ParamStand.
    QTest::keyClick(s().Check_CordonOK, Qt::Key_Return);
    QCOMPARE(Clavier::focus(), QStringLiteral("Cmd_ParamStand"));
}

void TestForm1Regles::cadres_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QPoint>("appui"); // pixels in Frm_ParamStand, 15 twips each
    QTest::addColumn<bool>("specifique");
    QTest::addColumn<QString>("focus"); // empty: not looked at
    // Three commands and a right press on the frame's caption show the specific frame; a press one
    // pixel to the left or below the caption keeps the standard frame and puts the focus in
    // ComboMAG(24).
    QTest::addRow("button ->") << "Cmd_ParamStand" << QPoint() << true << "ComboMAG(42)";
    QTest::addRow("Ctrl+M") << "Ctrl+M" << QPoint() << true << "";
    QTest::addRow("menu") << "mnuParamSpecif" << QPoint() << true << "";
    QTest::addRow("caption of the frame") << "" << QPoint(7, 3) << true << "";
    QTest::addRow("left of the caption") << "" << QPoint(6, 3) << false << "ComboMAG(24)";
    QTest::addRow("below the caption") << "" << QPoint(7, 20) << false << "ComboMAG(24)";
}

void TestForm1Regles::cadres()
{
    QFETCH(QString, commande);
    QFETCH(QPoint, appui);
    QFETCH(bool, specifique);
    QFETCH(QString, focus);
    // The focus starts in the current field, which also receives the Ctrl+M of that row.
    Clavier::entrer(s().ComboMAG[ChampMAG::Intensite]);
    if (commande == u"Cmd_ParamStand")
        s().Cmd_ParamStand->click();
    else if (commande == u"Ctrl+M")
        QTest::keyClick(s().ComboMAG[ChampMAG::Intensite], Qt::Key_M, Qt::ControlModifier);
    else if (commande.startsWith(u"mnu"))
        s().mnu(commande)->trigger();
    else
        QTest::mousePress(s().Frm_ParamStand, Qt::RightButton, {}, appui);
    QCOMPARE(s().Frm_ParamSpecif->isVisible(), specifique);
    QCOMPARE(s().Frm_ParamStand->isVisible(), !specifique);
    if (!focus.isEmpty())
        QCOMPARE(Clavier::focus(), focus);

    // And back with the other frame's own commands.
    QTest::keyClick(&f(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(s().Frm_ParamStand->isVisible() && !s().Frm_ParamSpecif->isVisible());
    s().Cmd_ParamStand->click();
    s().Cmd_ParamSpecif->click();
    QVERIFY(s().Frm_ParamStand->isVisible());
    QCOMPARE(Clavier::focus(), QStringLiteral("ComboMAG(23)"));
}

// QTEST_MAIN supplies main, which builds the application object and runs every private slot with
// its data rows.
QTEST_MAIN(TestForm1Regles)
#include "TestForm1Regles.moc"
