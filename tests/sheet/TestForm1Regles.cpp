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
    void init() { m = fenetreAffichee(); }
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
    // The index of the ticked direction, -1 for none.
    int sens()
    {
        for (std::size_t i = 0; i < f().Option_Sens.size(); ++i) {
            if (f().Option_Sens[i]->valeur())
                return int(i);
        }
        return -1;
    }
    std::unique_ptr<FenetreTest> m;
};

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
    f().ComboMAG[ChampMAG::AngleAvance]->setTexte(QStringLiteral("45"));
    f().ComboMAG[ChampMAG::AngleSoudage]->setTexte(QStringLiteral("60"));
    f().ComboMAG[ChampMAG::Position]->setIndexListe(position);
    QCOMPARE(f().ComboMAG[ChampMAG::AngleAvance]->texte(), avance);
    QCOMPARE(f().ComboMAG[ChampMAG::AngleSoudage]->texte(), soudage);
    QCOMPARE(f().ComboMAG[ChampMAG::Pente]->texte(), pente);
    if (sens != PasVerifie)
        QCOMPARE(this->sens(), sens);
    QVERIFY(f().str_CheminImage[SlotImage::Assemblage].endsWith(image));
    QVERIFY(f().Cmd_ZoomAssemblage->isVisible());
    QVERIFY(f().mnu(QStringLiteral("mnuSupprimeAssemblage"))->isEnabled());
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
    f().ComboMAG[ChampMAG::Position]->setIndexListe(0);
    f().ComboMAG[ChampMAG::TypeJoint]->setIndexListe(typeJoint);
    QCOMPARE(f().ComboMAG[ChampMAG::AngleAvance]->texte(), avance);
    QCOMPARE(f().ComboMAG[ChampMAG::AngleSoudage]->texte(), soudage);
    QCOMPARE(f().ComboMAG[ChampMAG::Pente]->texte(), pente);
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
    f().b_ImageUtilisateur[SlotImage::Assemblage] = true;
    f().ComboMAG[ChampMAG::AngleAvance]->setTexte(QStringLiteral("80"));
    f().ComboMAG[ChampMAG::AngleSoudage]->setTexte(QStringLiteral("60"));
    m->env.dialogues.repondre(reponse);
    f().ComboMAG[ChampMAG::Position]->setIndexListe(4);
    const Message &question = m->env.dialogues.messages().value(0);
    QCOMPARE(question.texte, QStringLiteral("Voulez vous remplacer la photo assemblage ?"));
    QCOMPARE(question.titre, QStringLiteral("Image existante"));
    QCOMPARE(question.defaut, BoutonDefaut::Deuxieme);
    QCOMPARE(f().ComboMAG[ChampMAG::AngleAvance]->texte(), avance);
    QCOMPARE(f().b_ImageUtilisateur[SlotImage::Assemblage], photoGardee);
    QCOMPARE(f().b_PhotoRemplacee, !photoGardee);
    QCOMPARE(f().i_message, reponse);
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
    f().ComboMAG[ChampMAG::Position]->setIndexListe(position);
    f().ComboMAG[ChampMAG::AngleAvance]->setTexte(avant);
    QTest::mouseClick(f().Option_Sens[std::size_t(sens)], Qt::LeftButton);
    QCOMPARE(f().ComboMAG[ChampMAG::AngleAvance]->texte(), apres);
    QVERIFY2(f().str_CheminImage[SlotImage::AngleAvance].endsWith(image),
             qPrintable(f().str_CheminImage[SlotImage::AngleAvance]));
}

void TestForm1Regles::uniteVitesse()
{
    BoiteCombo *vitesse = f().ComboMAG[ChampMAG::VitesseSoudage];
    BoiteCombo *unite = f().ComboMAG[ChampMAG::UniteVitesseSoudage];
    QCOMPARE(vitesse->nombreElements(), 491);
    vitesse->setTexte(QStringLiteral("12,5"));
    unite->setIndexListe(1);
    QCOMPARE(vitesse->texte(), QStringLiteral("75"));
    QCOMPARE(vitesse->nombreElements(), 295);
    QCOMPARE(vitesse->element(0), QStringLiteral("6"));
    unite->setIndexListe(2);
    QCOMPARE(vitesse->texte(), QStringLiteral("0,75"));
    QCOMPARE(vitesse->element(0), QStringLiteral("0,06"));
    unite->setIndexListe(0);
    QCOMPARE(vitesse->texte(), QStringLiteral("12,5"));
    // 1,19 mm/s is 7,14 cm/min: rounded to 7, not 8.
    vitesse->setTexte(QStringLiteral("1,19"));
    unite->setIndexListe(1);
    QCOMPARE(vitesse->texte(), QStringLiteral("7"));
}

void TestForm1Regles::uniteCorrectionArc()
{
    BoiteCombo *correction = f().ComboMAG[ChampMAG::CorrectionArc];
    QCOMPARE(correction->nombreElements(), 61);
    correction->setTexte(QStringLiteral("-5"));
    // A new sheet keeps its value; an opened one starts again from 0.
    f().ComboMAG[ChampMAG::UniteCorrectionArc]->setIndexListe(1);
    QCOMPARE(correction->texte(), QStringLiteral("-5"));
    QCOMPARE(correction->nombreElements(), 801);
    f().setWindowTitle(QStringLiteral("Trevolux - Essai.trvx"));
    f().ComboMAG[ChampMAG::UniteCorrectionArc]->setIndexListe(2);
    QCOMPARE(correction->texte(), QStringLiteral("0"));
    QCOMPARE(correction->nombreElements(), 201);
    QCOMPARE(f().findChild<QLabel *>(QStringLiteral("Label32_CorrectionArc"))->text(),
             QStringLiteral("Correction............."));
}

void TestForm1Regles::titreDuNumero()
{
    f().str_CheminTravail[SlotTravail::FicheEnCours] = QStringLiteral("/tmp/Essai.trvx");
    Clavier::taper(f().ComboMAG[ChampMAG::NumeroParam], QStringLiteral("12"));
    QCOMPARE(f().Lbl_TypeFiche->text(), QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG 12"));
    QVERIFY(f().str_CheminTravail[SlotTravail::FicheEnCours].isEmpty());
}

void TestForm1Regles::calculsEtCout()
{
    // The sheet of the examples: 300 mm at 40 cm/min, 8 m/min of wire, 12 l/min of gas.
    f().v_RapportPrixFil = 4.5;
    f().v_RapportPoidsFil = 8.9 / 1000;
    f().v_RapportGaz = 6.5 / 1000;
    f().str_MemoDevise = QStringLiteral("€");
    // clang-format off
    const std::pair<int, const char *> valeurs[] = {
        {9, "12"}, {10, "1.2"}, {17, "300"}, {23, "8"}, {24, "200"}, {27, "25.5"}, {28, "40"},
        {32, "0.5"}, {33, "1.0"}, {36, "0.5"}, {41, "0.3"}};
    // clang-format on
    f().ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(1);
    for (const auto &[index, texte] : valeurs)
        f().ComboMAG[std::size_t(index)]->setTexte(QString::fromUtf8(texte));
    Clavier::entrer(f().ComboMAG[ChampMAG::VitesseSoudage]);
    m->quitter();

    QCOMPARE(f().TB_Energie->text(), QStringLiteral("7,650"));
    QCOMPARE(f().TB_Section->text(), QStringLiteral("22,60"));
    QCOMPARE(f().TB_FilConsomme->text(), QStringLiteral("6000"));
    QCOMPARE(f().TB_GazConsomme->text(), QStringLiteral("9,46"));
    QCOMPARE(f().TB_TpsArc->text(), QStringLiteral("45,80"));
    QCOMPARE(f().Label47_FilConsomme->toolTip(), QStringLiteral("Coût : 0,24 € / Poids : 53 g"));
    QCOMPARE(f().Label48_GazConsomme->toolTip(), QStringLiteral("Coût : 0,061 €"));

    QTest::mouseDClick(f().Label48_GazConsomme, Qt::LeftButton);
    Frm_Cout &cout = f().Frm_Cout();
    QVERIFY(cout.isVisible());
    QCOMPARE(cout.TB_Poids->text(), QStringLiteral("53 g"));
    QCOMPARE(cout.TB_PrixFil->text(), QStringLiteral("0,24 €"));
    QCOMPARE(cout.TB_PrixGaz->text(), QStringLiteral("0,061 €"));
    // The main window stays usable beside it.
    QVERIFY(!cout.isModal() && !cout.parentWidget());

    // A travel speed of 0 empties what depends on it, without a message.
    f().ComboMAG[ChampMAG::VitesseSoudage]->setTexte(QStringLiteral("0"));
    f().CalculEnergie();
    f().CalculFil();
    QCOMPARE(f().TB_Energie->text(), QString());
    QCOMPARE(f().TB_FilConsomme->text(), QString());
    QVERIFY(m->env.dialogues.messages().isEmpty());
}

void TestForm1Regles::fenetreCout()
{
    f().v_RapportGaz = 6.5 / 1000;
    f().str_MemoDevise = QStringLiteral("€");
    f().ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(1);
    for (const auto &[index, texte] : {std::pair{9, "12"}, {17, "300"}, {28, "40"}, {32, "0.5"}, {33, "1.0"}})
        f().ComboMAG[std::size_t(index)]->setTexte(QString::fromUtf8(texte));
    f().CalculGaz();
    QTest::mouseDClick(f().Label47_FilConsomme, Qt::LeftButton);
    QPointer<Frm_Cout> cout = &f().Frm_Cout();
    QVERIFY(cout->isVisible());
    // "Fermer" hides it with its texts; the close box discards it.
    cout->CMD_Fermer->click();
    QVERIFY(!cout->isVisible());
    QCOMPARE(cout->TB_PrixGaz->text(), QStringLiteral("0,06 €"));
    f().Label47_FilConsomme_DblClick();
    cout->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(cout.isNull());
    QCOMPARE(f().Frm_Cout().TB_PrixGaz->text(), QString());
}

void TestForm1Regles::cycleSection()
{
    f().ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(1);
    for (const auto &[index, texte] : {std::pair{10, "1.2"}, {23, "8"}, {28, "40"}})
        f().ComboMAG[std::size_t(index)]->setTexte(QString::fromUtf8(texte));
    const QStringList attendu = {"Z (Ht) mm 6,72", "a (gorge) mm 4,75", "Section mm² 22,60"};
    QStringList vus;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseDClick(f().Frame4, Qt::LeftButton, {}, QPoint(5, 5));
        vus << f().Frame4->title() + u' ' + f().Label34->text() + u' ' + f().TB_Section->text();
    }
    QCOMPARE(vus, attendu);
}

void TestForm1Regles::ficheValidee()
{
    QTest::mouseClick(f().Check_CordonOK, Qt::LeftButton);
    QVERIFY(f().Check_CordonOK->isChecked());
    const QColor vert(0, 128, 0);
    QCOMPARE(f().Check_CordonOK->palette().color(f().Check_CordonOK->backgroundRole()), vert);
    QCOMPARE(f().Shape4->palette().color(QPalette::Window), vert);
    for (const ChampFiche &champ : TableChampsFiche::champs())
        QVERIFY2(f().findChild<BoiteCombo *>(champ.nom())->verrouille(), qPrintable(champ.nom()));
    for (const char *cadre : {"Frame_Phase", "Frame1", "Frame2"})
        QVERIFY(!f().findChild<QGroupBox *>(QString::fromLatin1(cadre))->isEnabled());
    QVERIFY(!f().TB_Resistivite->isReadOnly());

    // Typing and the change rules stop while the sheet is validated.
    f().ComboMAG[ChampMAG::Intensite]->setTexte(QStringLiteral("200"));
    Clavier::taper(f().ComboMAG[ChampMAG::Intensite], QStringLiteral("5"));
    QCOMPARE(f().ComboMAG[ChampMAG::Intensite]->texte(), QStringLiteral("200"));
    f().ComboMAG[ChampMAG::Position]->setIndexListe(1);
    QCOMPARE(f().ComboMAG[ChampMAG::AngleAvance]->texte(), QString());
    QVERIFY(f().Check_CordonOK->isChecked());

    QTest::keyClick(f().Check_CordonOK, Qt::Key_Space);
    QVERIFY(!f().Check_CordonOK->isChecked());
    QCOMPARE(f().Shape4->palette().color(QPalette::Window), QColor(255, 0, 0));
    for (const ChampFiche &champ : TableChampsFiche::champs())
        QVERIFY2(!f().findChild<BoiteCombo *>(champ.nom())->verrouille(), qPrintable(champ.nom()));
    QVERIFY(f().findChild<QGroupBox *>(QStringLiteral("Frame2"))->isEnabled());

    QTest::keyClick(f().Check_CordonOK, Qt::Key_Return);
    QCOMPARE(Clavier::focus(), QStringLiteral("Cmd_ParamStand"));
}

void TestForm1Regles::cadres_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QPoint>("appui"); // pixels in Frm_ParamStand, 15 twips each
    QTest::addColumn<bool>("specifique");
    QTest::addColumn<QString>("focus"); // empty: not looked at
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
    Clavier::entrer(f().ComboMAG[ChampMAG::Intensite]);
    if (commande == u"Cmd_ParamStand")
        f().Cmd_ParamStand->click();
    else if (commande == u"Ctrl+M")
        QTest::keyClick(f().ComboMAG[ChampMAG::Intensite], Qt::Key_M, Qt::ControlModifier);
    else if (commande.startsWith(u"mnu"))
        f().mnu(commande)->trigger();
    else
        QTest::mousePress(f().Frm_ParamStand, Qt::RightButton, {}, appui);
    QCOMPARE(f().Frm_ParamSpecif->isVisible(), specifique);
    QCOMPARE(f().Frm_ParamStand->isVisible(), !specifique);
    if (!focus.isEmpty())
        QCOMPARE(Clavier::focus(), focus);

    // And back with the other frame's own commands.
    QTest::keyClick(&f(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(f().Frm_ParamStand->isVisible() && !f().Frm_ParamSpecif->isVisible());
    f().Cmd_ParamStand->click();
    f().Cmd_ParamSpecif->click();
    QVERIFY(f().Frm_ParamStand->isVisible());
    QCOMPARE(Clavier::focus(), QStringLiteral("ComboMAG(23)"));
}

QTEST_MAIN(TestForm1Regles)
#include "TestForm1Regles.moc"
