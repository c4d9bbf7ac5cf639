#include "Echantillons.h"
#include "FenetreTest.h"

#include "joints/ImageRedim.h"
#include "platform/DossierProgramme.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetmodel/TableChampsFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <memory>

// The joint procedures of the main window applied to its controls. The change rules of the
// position, joint-type and orientation fields call these same procedures; here they are called
// in the rules' order after each choice, so the test holds with or without those rules.

namespace {

QImage imageProgramme(const QString &relatif)
{
    const QImage image(cheminProgramme(relatif));
    if (image.isNull())
        qWarning("missing picture %s", qPrintable(relatif));
    return image;
}

QString fichierImage(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin).section(QDir::separator(), -1);
}

// The sheet as a sheet file of the test's folder.
QString ficheSurDisque(EnvironnementTest &env, const FicheParametres &fiche)
{
    const QString chemin = env.chemin(QStringLiteral("lue.trvx"));
    ecrireOctets(chemin, ConteneurFiche::assembler({{MembreFiche::Donnees, BlocDonnees::ecrire(fiche)}}).value());
    return chemin;
}

} // namespace

class TestForm1Images : public QObject
{
    Q_OBJECT

    // What the position rule does with the joint fields after the user picks a position.
    static void choisirPosition(Form1 &f, int index)
    {
        SondeForm1 s(f);
        s.ComboMAG[ChampMAG::Position]->setIndexListe(index);
        s.ListeTypeJoint();
        s.ListIndexComboMag56_Fr();
        s.ChargImageAngleSoud();
    }
    static void choisirTypeJoint(Form1 &f, int index)
    {
        SondeForm1 s(f);
        s.ComboMAG[ChampMAG::TypeJoint]->setIndexListe(index);
        s.ChargImageAngleSoud();
    }
    static void choisirOrientation(Form1 &f, const QString &orientation)
    {
        SondeForm1 s(f);
        const int index = s.ComboMAG[ChampMAG::OrientationJoint]->elements().indexOf(orientation);
        QVERIFY2(index >= 0, qPrintable(orientation));
        s.ComboMAG[ChampMAG::OrientationJoint]->setIndexListe(index);
        s.ChoixImageOrientJoint();
    }

private slots:
    // The start shows the no-angle sketch, the fallback joint sketch and the default logo, which
    // the sheet keeps as its logo.
    void demarrage()
    {
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        QCOMPARE(s.ImageRedim5->image(), imageProgramme(QStringLiteral("Images\\Angle0.jpg")));
        QCOMPARE(s.ImageRedim6->image(), imageProgramme(QStringLiteral("Images\\AS_PB00P00.jpg")));
        const QImage logo = imageProgramme(QStringLiteral("Images\\LogoDef.jpg"));
        QCOMPARE(s.ImageRedim2->image(), logo);
        QVERIFY(!s.ImageRedim5->cadreVisible() && !s.ImageRedim2->cadreVisible());
        QVERIFY(s.ImageRedim4->cadreVisible() && s.ImageRedim4->image().isNull());

        // One store: the window's names, the store window's and the sheet's pictures agree.
        QCOMPARE(s.Frm_Donnees.ImageSave[EtatImages::Logo].image, logo);
        QCOMPARE(f.ficheActuelle().images[EtatImages::Logo].image, logo);
        QVERIFY(f.ficheActuelle().images[EtatImages::Assemblage].image.isNull());
        QCOMPARE(&s.str_MemMenu, &EtatImages::programme().str_MemMenu);
        QCOMPARE(s.str_MemMenu, QString());
        QVERIFY(s.l_LargeurImage > 0 && s.l_HauteurImage > 0);
    }

    // Position, joint type and orientation, each chosen in turn: the sketch and the orientation
    // list follow.
    void choixSuccessifs_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("typeJoint");
        QTest::addColumn<QString>("orientation"); // picked from the list; empty: none picked
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("liste"); // first and last items, and their count
        QTest::addColumn<QString>("texteApresRemplissage");
        // clang-format off
        QTest::addRow("PA butt, default") << 0 << 0 << "" << "AS_PA00P00.jpg" << QStringList{"-10°", "+10°", "5"} << "0°";
        QTest::addRow("PA corner +70") << 0 << 4 << "+70°" << "AS_PA03P70.jpg" << QStringList{"+20°", "+70°", "11"} << "+70°";
        QTest::addRow("PB tubes -15") << 1 << 8 << "-15°" << "AS_PB08M15.jpg" << QStringList{"-15°", "+15°", "7"} << "-15°";
        QTest::addRow("PF keeps its one sketch") << 5 << 4 << "+20°" << "AS_PF03P00.jpg" << QStringList{"-45°", "+45°", "19"} << "0°";
        QTest::addRow("J- 45°") << 8 << 0 << "0°" << "AS_JL00P00.jpg" << QStringList{"0°", "0°", "1"} << "0°";
        // clang-format on
    }
    void choixSuccessifs()
    {
        QFETCH(int, position);
        QFETCH(int, typeJoint);
        QFETCH(QString, orientation);
        QFETCH(QString, image);
        QFETCH(QStringList, liste);
        QFETCH(QString, texteApresRemplissage);
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;

        choisirPosition(f, position);
        // A new position leaves the joint type to choose, and with it the sketch as it was.
        QCOMPARE(s.ComboMAG[ChampMAG::TypeJoint]->indexListe(), -1);
        QVERIFY(s.ComboMAG[ChampMAG::TypeJoint]->nombreElements() > 0);

        choisirTypeJoint(f, typeJoint);
        QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->elements().first(), liste[0]);
        QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->elements().last(), liste[1]);
        QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->nombreElements(), liste[2].toInt());
        if (!orientation.isEmpty())
            choisirOrientation(f, orientation);
        QCOMPARE(fichierImage(s.str_CheminImage[SlotImage::Joint]), image);
        QCOMPARE(s.ImageRedim6->image(), imageProgramme(QStringLiteral("Images\\") + image));
        QVERIFY(!s.ImageRedim6->cadreVisible());

        // The next refill shows the orientation the sheet keeps.
        s.ChargImageAngleSoud();
        QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->texte(), texteApresRemplissage);
        QCOMPARE(s.str_ValeurFichier[ChampMAG::OrientationJoint], texteApresRemplissage);
    }

    // Another joint type of the same position: the list changes and an orientation its group
    // does not permit gives way to the group's default.
    void changementDeTypeJoint()
    {
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        choisirPosition(f, 0);
        choisirTypeJoint(f, 0);
        choisirOrientation(f, QStringLiteral("+05°"));
        QCOMPARE(fichierImage(s.str_CheminImage[SlotImage::Joint]), QStringLiteral("AS_PA00P05.jpg"));

        choisirTypeJoint(f, 1);
        QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->elements().first(), QStringLiteral("+20°"));
        QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->texte(), QStringLiteral("+45°"));
        QCOMPARE(fichierImage(s.str_CheminImage[SlotImage::Joint]), QStringLiteral("AS_PA01P45.jpg"));

        // A new position without a joint type keeps the sketch and the orientations as they were.
        const QImage avant = s.ImageRedim6->image();
        choisirPosition(f, 1);
        QCOMPARE(s.ImageRedim6->image(), avant);
        QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->elements().first(), QStringLiteral("+20°"));
    }

    // A joint type put in the field by program is selected by its French text, in either language.
    void selectionParTexte_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("index");
        QTest::addRow("PC plug weld") << Langue::Fr << 2 << "Soudure bouchon verticale" << 12;
        QTest::addRow("PC plug weld, English") << Langue::En << 2 << "Soudure bouchon verticale" << 12;
        QTest::addRow("PE lap") << Langue::Fr << 4 << "Tôles à clin" << 1;
        QTest::addRow("PA lap of old sheets") << Langue::Fr << 0 << "Tôles à clin" << -1;
        QTest::addRow("trailing blank") << Langue::Fr << 4 << "Tôles à clin " << -1;
    }
    void selectionParTexte()
    {
        QFETCH(Langue, langue);
        QFETCH(int, position);
        QFETCH(QString, texte);
        QFETCH(int, index);
        FenetreTest t;
        SondeForm1 &s = t.s;
        s.str_Language = langue;
        s.ComboMAG[ChampMAG::Position]->setIndexListe(position);
        s.ListeTypeJoint();
        s.ComboMAG[ChampMAG::TypeJoint]->setTexte(texte);
        s.ListIndexComboMag56_Fr();
        QCOMPARE(s.ComboMAG[ChampMAG::TypeJoint]->indexListe(), index);
        QCOMPARE(s.ComboMAG[ChampMAG::TypeJoint]->texte(), texte);
    }

    // A position text with no key leaves the joint-type list of the position before.
    void positionInconnue()
    {
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        choisirPosition(f, 4);
        s.ComboMAG[ChampMAG::TypeJoint]->setIndexListe(2);
        s.ComboMAG[ChampMAG::Position]->setTexte(QStringLiteral("pa minuscule"));
        s.ListeTypeJoint();
        QCOMPARE(s.ComboMAG[ChampMAG::TypeJoint]->nombreElements(), 6);
        QCOMPARE(s.ComboMAG[ChampMAG::TypeJoint]->texte(), QStringLiteral("Tôles bord relevé"));
        s.ChargImageAngleSoud();
        QCOMPARE(fichierImage(s.str_CheminImage[SlotImage::Joint]), QStringLiteral("AS_PB00P00.jpg"));
        QCOMPARE(s.str_ValeurFichier[ChampMAG::OrientationJoint], QString());
    }

    // The travel angle ticks the direction and shows the sketch of its band.
    void angleAvance_data()
    {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<int>("sens");
        QTest::addColumn<int>("numero");
        QTest::addRow("empty") << "" << 1 << 0;
        QTest::addRow("push") << "75" << 1 << 75;
        QTest::addRow("89") << "89" << 1 << 90;
        QTest::addRow("neutral") << "90" << 2 << 90;
        QTest::addRow("pull") << "91" << 0 << 90;
        QTest::addRow("between two bands") << "37.503" << 1 << 145;
        QTest::addRow("negative") << "-20" << 1 << 145;
        QTest::addRow("text after the number") << "143°" << 0 << 145;
    }
    void angleAvance()
    {
        QFETCH(QString, angle);
        QFETCH(int, sens);
        QFETCH(int, numero);
        FenetreTest t;
        SondeForm1 &s = t.s;
        s.ComboMAG[ChampMAG::AngleAvance]->setTexte(angle);
        s.ChargImageAvance();
        QVERIFY(s.Option_Sens[std::size_t(sens)]->valeur());
        QCOMPARE(s.Angle, numero);
        const QString fichier = QStringLiteral("Angle%1.jpg").arg(numero);
        QCOMPARE(fichierImage(s.str_CheminImage[SlotImage::AngleAvance]), fichier);
        QCOMPARE(s.ImageRedim5->image(), imageProgramme(QStringLiteral("Images\\") + fichier));
    }

    // A sheet file may hold an angle no key could type: its sketch is the band's, or 145 between
    // two bands.
    void angleAvanceLu_data()
    {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("fichier");
        QTest::addRow("in a band") << "37.51"
                                   << "Angle40.jpg";
        QTest::addRow("between two bands") << "37.505"
                                           << "Angle145.jpg";
        QTest::addRow("negative") << "-5"
                                  << "Angle145.jpg";
    }
    void angleAvanceLu()
    {
        QFETCH(QString, angle);
        QFETCH(QString, fichier);
        FenetreTest t;
        SondeForm1 &s = t.s;
        FicheParametres fiche = BlocDonnees::ficheVidee();
        fiche.comboMAG[ChampMAG::AngleAvance] = angle;
        QVERIFY(s.lisOpen(ficheSurDisque(t.env, fiche)));
        QCOMPARE(s.ComboMAG[ChampMAG::AngleAvance]->texte(), angle);
        QCOMPARE(fichierImage(s.str_CheminImage[SlotImage::AngleAvance]), fichier);
        QCOMPARE(s.ImageRedim5->image(), imageProgramme(QStringLiteral("Images\\") + fichier));
    }

    // The PA defaults fill empty angles, or typed ones only on the position rule's own Yes.
    void defautsPA_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("typeJoint");
        QTest::addColumn<QString>("angleTape");
        QTest::addColumn<bool>("photoRemplacee");
        QTest::addColumn<QStringList>("attendu"); // travel angle, work angle, slope
        QTest::addColumn<bool>("pousse");
        // clang-format off
        QTest::addRow("lap, empty") << 0 << 1 << "" << false << QStringList{"75", "45", "Descendante 10°"} << true;
        QTest::addRow("tube butt, empty") << 0 << 11 << "" << false << QStringList{"70", "90", "Horizontale"} << true;
        QTest::addRow("no joint type") << 0 << -1 << "" << false << QStringList{"", "", ""} << true;
        QTest::addRow("typed angle kept") << 0 << 1 << "100" << false << QStringList{"100", "", ""} << false;
        QTest::addRow("typed angle, photo replaced") << 0 << 1 << "100" << true << QStringList{"75", "45", "Descendante 10°"} << true;
        QTest::addRow("not PA") << 1 << 1 << "" << false << QStringList{"", "", ""} << false;
        // clang-format on
    }
    void defautsPA()
    {
        QFETCH(int, position);
        QFETCH(int, typeJoint);
        QFETCH(QString, angleTape);
        QFETCH(bool, photoRemplacee);
        QFETCH(QStringList, attendu);
        QFETCH(bool, pousse);
        FenetreTest t;
        SondeForm1 &s = t.s;
        s.ComboMAG[ChampMAG::Position]->setIndexListe(position);
        s.ListeTypeJoint();
        if (typeJoint >= 0)
            s.ComboMAG[ChampMAG::TypeJoint]->setIndexListe(typeJoint);
        for (const std::size_t i : {18u, 19u, 54u})
            s.ComboMAG[i]->setTexte({});
        s.ComboMAG[ChampMAG::AngleAvance]->setTexte(angleTape);
        for (BoutonOption *sens : s.Option_Sens)
            sens->setValeur(false);
        s.b_PhotoRemplacee = photoRemplacee;
        s.AngleDefautPA();
        QCOMPARE(s.ComboMAG[ChampMAG::AngleAvance]->texte(), attendu[0]);
        QCOMPARE(s.ComboMAG[ChampMAG::AngleSoudage]->texte(), attendu[1]);
        QCOMPARE(s.ComboMAG[ChampMAG::Pente]->texte(), attendu[2]);
        QCOMPARE(s.Option_Sens[1]->valeur(), pousse);
    }

    // An old lap-joint sheet read from a file is converted, then selected in the window.
    void correctionClin_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("typeJoint");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("nouvellePosition");
        QTest::addColumn<QString>("nouveauType");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("image");
        // clang-format off
        QTest::addRow("PA lap") << 0 << "Tôles à clin" << "0°" << "PB Position à Plat Angle Interieur"
                                << "Tôles à clin en bord horizontal" << 14 << "AS_PB14P00.jpg";
        QTest::addRow("PC cornice +45") << 2 << "Tôles corniche à clin" << "+45°" << "PA Position à Plat"
                                        << "Tôles à clin gouttière" << 1 << "AS_PA01P45.jpg";
        QTest::addRow("PC cornice -30") << 2 << "Tôles corniche à clin" << "-30°" << "PB Position à Plat Angle Interieur"
                                        << "Tôles à clin en bord vertical" << 15 << "AS_PB15P15.jpg";
        // clang-format on
    }
    void correctionClin()
    {
        QFETCH(int, position);
        QFETCH(QString, typeJoint);
        QFETCH(QString, orientation);
        QFETCH(QString, nouvellePosition);
        QFETCH(QString, nouveauType);
        QFETCH(int, index);
        QFETCH(QString, image);
        FenetreTest t;
        SondeForm1 &s = t.s;
        FicheParametres fiche = BlocDonnees::ficheVidee();
        fiche.comboMAG[ChampMAG::Position] = TableChampsFiche::comboMAG(ChampMAG::Position).liste.elements[position];
        fiche.comboMAG[ChampMAG::TypeJoint] = typeJoint;
        fiche.comboMAG[ChampMAG::OrientationJoint] = orientation;
        QVERIFY(s.lisOpen(ficheSurDisque(t.env, fiche)));

        QCOMPARE(s.ComboMAG[ChampMAG::Position]->texte(), nouvellePosition);
        QCOMPARE(s.ComboMAG[ChampMAG::TypeJoint]->texte(), nouveauType);
        QCOMPARE(s.ComboMAG[ChampMAG::TypeJoint]->indexListe(), index);
        QCOMPARE(fichierImage(s.str_CheminImage[SlotImage::Joint]), image);
    }

    // After any reading the joint sketch is the one of the orientation shown. A joint the sketches
    // have no group for (no joint type, as in the older layouts, or one its position's list lacks)
    // shows none, never the sketch of the sheet read before.
    void croquisApresLecture_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("image"); // empty: no sketch
        const QByteArray v68 = echantillon(QStringLiteral("V6Long"));
        const auto joint = [&](const char *position, const char *type, const char *orientation) {
            return avecChamps(v68,
                              {{mag(ChampMAG::Position), texte(position)},
                               {mag(ChampMAG::TypeJoint), texte(type)},
                               {mag(ChampMAG::OrientationJoint), texte(orientation)}});
        };
        // clang-format off
        QTest::addRow("Version 6.8 alone") << QByteArray() << v68 << "+10°" << "AS_PB14P10.jpg";
        QTest::addRow("Version 5.0 after Version 6.8") << v68 << echantillon(QStringLiteral("V5")) << "" << "";
        QTest::addRow("PA, joint type its list lacks") << QByteArray() << joint("PA Position à Plat", "Joint inconnu", "+10°")
                                                       << "+10°" << "";
        QTest::addRow("PA after PA") << joint("PA Position à Plat", "Tôles bout à bout", "0°")
                                     << joint("PA Position à Plat", "Joint inconnu", "+10°") << "+10°" << "";
        QTest::addRow("PD, no joint type") << v68 << joint("PD Position Plafond Angle Interieur", "", "-15°") << "-15°" << "";
        QTest::addRow("PA butt after Version 6.8") << v68 << joint("PA Position à Plat", "Tôles bout à bout", "+05°")
                                                   << "+05°" << "AS_PA00P05.jpg";
        // clang-format on
    }
    void croquisApresLecture()
    {
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, bloc);
        QFETCH(QString, orientation);
        QFETCH(QString, image);
        FenetreTest t;
        SondeForm1 &s = t.s;
        const QString chemin = t.env.chemin(QStringLiteral("lue.trvx"));
        if (!avant.isEmpty()) {
            ecrireFiche(chemin, avant);
            QVERIFY(s.lisOpen(chemin));
        }
        ecrireFiche(chemin, bloc);
        QVERIFY(s.lisOpen(chemin));
        QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->texte(), orientation);
        QCOMPARE(fichierImage(s.str_CheminImage[SlotImage::Joint]), image);
        if (image.isEmpty())
            QVERIFY(s.ImageRedim6->image().isNull());
        else
            QCOMPARE(s.ImageRedim6->image(), imageProgramme(QStringLiteral("Images\\") + image));
    }

    // The one conversion that also recomputes the work angle.
    void correctionClinAngleSoudage()
    {
        FenetreTest t;
        SondeForm1 &s = t.s;
        FicheParametres fiche = BlocDonnees::ficheVidee();
        fiche.comboMAG[ChampMAG::Position] = QStringLiteral("PC Position Corniche ");
        fiche.comboMAG[ChampMAG::TypeJoint] = QStringLiteral("Tôles corniche à clin");
        fiche.comboMAG[ChampMAG::OrientationJoint] = QStringLiteral("+75°");
        fiche.comboMAG[ChampMAG::AngleSoudage] = QStringLiteral("30");
        QVERIFY(s.lisOpen(ficheSurDisque(t.env, fiche)));
        QCOMPARE(s.str_ValeurFichier[ChampMAG::TypeJoint], QStringLiteral("Tôles à clin en bord horizontal"));
        QCOMPARE(s.str_ValeurFichier[ChampMAG::OrientationJoint], QStringLiteral("+15°"));
        QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->texte(), QStringLiteral("+15°"));
        QCOMPARE(s.ComboMAG[ChampMAG::AngleSoudage]->texte(), QStringLiteral("60"));
        QCOMPARE(s.str_ValeurFichier[ChampMAG::AngleSoudage], QStringLiteral("60"));
        // The position changed, and the joint-type list with it.
        QCOMPARE(s.ComboMAG[ChampMAG::TypeJoint]->nombreElements(), 16);
    }
};

QTEST_MAIN(TestForm1Images)
#include "TestForm1Images.moc"
