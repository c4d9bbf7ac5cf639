/*
 * Drives chargerImagesPage on a full test sheet that each case alters, and checks four things:
 * which picture boxes it fills, which sketch files it picks for position, travel angle and joint,
 * when it flags the joint picture as not found, and which source wins for the logo. Expected
 * pictures are read straight from the program folder, so a comparison checks both the chosen file
 * and its decoding. init builds a new EnvironnementTest before each test function and cleanup
 * releases it, so each function starts from its own environment. A last test deletes or damages
 * picture files and then writes the PDF.
 */
#include "EnvironnementTest.h"
#include "FichesPage.h"

#include "platform/DossierProgramme.h"
#include "settings/ImagesOptions.h"
#include "sheetfile/ImageMembre.h"
#include "sheetpdf/DocumentFiche.h"
#include "sheetpdf/ImagesPage.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Reads a program-folder file, given by its relative path with backslashes as in the data rows,
// into a QImage through ImageMembre::depuisFichier; this is the expected value the page's pictures
// are compared with.
QImage programme(const QString &relatif)
{
    return ImageMembre::depuisFichier(cheminProgramme(relatif));
}

// Turns the page's images into one character per box, in iteration order: 'x' for a picture, '-'
// for a null image. A whole page then compares as a short string such as "xx-xxxxxx".
QString present(const ImagesPage &images)
{
    QString s;
    for (const QImage &i : images)
        s += i.isNull() ? u'-' : u'x';
    return s;
}

} // namespace

class TestImagesPage : public QObject
{
    Q_OBJECT

private slots:
    // A fresh environment for each test function, since several cases delete or overwrite files in
    // the program folder.
    void init() { m_env = std::make_unique<EnvironnementTest>(); }
    void cleanup() { m_env.reset(); }

    // Which of the nine boxes get a picture: logo, macro-cut, placeholder, assembly, position,
    // safety bead, travel angle, joint, wire impact.
    void boitesRemplies_data()
    {
        // modifier edits the full sheet before loading; boites is the expected present() string,
        // one character per box in the order listed above.
        QTest::addColumn<std::function<void(EntreePage &)>>("modifier");
        QTest::addColumn<QString>("boites");
        using M = std::function<void(EntreePage &)>;
        // clang-format off
        QTest::addRow("full sheet") << M([](EntreePage &) {}) << "xx-xxxxxx";
        // Clearing only the parameter number leaves just the logo and the safety bead, so the
        // expected string has x in the first and sixth positions only.
        QTest::addRow("blank: logo and safety bead") << M([](EntreePage &e) {
            e.fiche.comboMAG[ChampMAG::NumeroParam].clear();
            // clang-format on
        }) << "x----x---";
        // clang-format off
        QTest::addRow("no macro-cut photo: the placeholder") << M([](EntreePage &e) {
            e.fiche.images[FicheParametres::Macro] = {};
            // clang-format on
        }) << "x-xxxxxxx";
        // Compared with the row before, setting cordonConforme also drops the placeholder: the
        // third character goes from x to -.
        QTest::addRow("validated, no macro-cut photo: nothing") << M([](EntreePage &e) {
            e.fiche.images[FicheParametres::Macro] = {};
            e.fiche.cordonConforme = true;
        }) << "x--xxxxxx";
        // With images emptied the expected string loses the logo, macro-cut and assembly boxes and
        // shows the placeholder; optSR set to {false, true} leaves the sixth box, the safety bead,
        // empty.
        QTest::addRow("no photos, no logo, safety bead no") << M([](EntreePage &e) {
            e.fiche.images = {};
            e.fiche.optSR = {false, true};
        }) << "--x-x-xxx";
        // Clearing these three fields empties the fifth, seventh and eighth boxes; the third stays
        // empty because the macro-cut photo is still there.
        QTest::addRow("no position, angles or joint") << M([](EntreePage &e) {
            for (int champ : {ChampMAG::Position, ChampMAG::AngleAvance, ChampMAG::AngleSoudage})
                e.fiche.comboMAG[std::size_t(champ)].clear();
        }) << "xx-x-x--x";
    }
    void boitesRemplies()
    {
        QFETCH(std::function<void(EntreePage &)>, modifier);
        QFETCH(QString, boites);
        EntreePage e = ficheComplete();
        modifier(e);
        const ChargementImages c = chargerImagesPage(e);
        QCOMPARE(present(c.images), boites);
        // No row here may flag the joint picture as not found, not even the last one, where the
        // work angle is cleared so no joint picture is asked for.
        QVERIFY(!c.jointIntrouvable);
    }

    // The sketches of the sheet's position, travel angle and joint.
    void croquisChoisis_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("avance");
        QTest::addColumn<QString>("typeJoint");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QStringList>("fichiers"); // position, travel angle, joint
        // clang-format off
        QTest::addRow("PB") << "PB Position à Plat Angle Interieur " << "37" << "Tôles Angle intérieur en bord horizontal incliné"
                            << "0°"
                            << QStringList{"Images\\Angle PB.jpg", "Images\\Angle35.jpg",
                                           "images\\imagesPDF\\PB\\AS_PB00P00.jpg"};
        // The row expects travel angle 148 to pick Angle90.jpg; the orientation "+10°" still leads
        // to the 00 joint file.
        QTest::addRow("45° position") << "H-L045 Position Montante" << "148" << "Tubes bout à bout" << "+10°"
                                      << QStringList{"Images\\Angle HL.jpg", "Images\\Angle90.jpg",
                                                     "images\\imagesPDF\\HL\\AS_HL00P00.jpg"};
        // Where 37 picks Angle35.jpg, 37.95 is expected to pick Angle90.jpg, so the fractional
        // part alone moves the choice.
        QTest::addRow("angle between two bands") << "PB Position à Plat Angle Interieur " << "37.95"
                                                 << "Tôles Angle intérieur en bord horizontal incliné" << "0°"
                                                 << QStringList{"Images\\Angle PB.jpg", "Images\\Angle90.jpg",
                                                                "images\\imagesPDF\\PB\\AS_PB00P00.jpg"};
        // A travel angle that does not read as a number, here "env. 80", is expected to give
        // Angle35.jpg.
        QTest::addRow("angle not a number") << "PF Position Montante" << "env. 80" << "Tôles bout à bout" << "0°"
                                            << QStringList{"Images\\Angle PF.jpg", "Images\\Angle35.jpg",
                                                           "images\\imagesPDF\\PF\\AS_PF00P00.jpg"};
        // clang-format on
    }
    void croquisChoisis()
    {
        QFETCH(QString, position);
        QFETCH(QString, avance);
        QFETCH(QString, typeJoint);
        QFETCH(QString, orientation);
        QFETCH(QStringList, fichiers);
        EntreePage e = ficheComplete();
        e.fiche.comboMAG[ChampMAG::Position] = position;
        e.fiche.comboMAG[ChampMAG::AngleAvance] = avance;
        e.fiche.comboMAG[ChampMAG::TypeJoint] = typeJoint;
        e.fiche.comboMAG[ChampMAG::OrientationJoint] = orientation;
        const ChargementImages c = chargerImagesPage(e);
        QVERIFY(!c.jointIntrouvable);
        // The data paths mix "Images" and "images" exactly as listed, and each is loaded fresh for
        // the comparison.
        QCOMPARE(image(c.images, ImagePage::Position), programme(fichiers[0]));
        QCOMPARE(image(c.images, ImagePage::Avance), programme(fichiers[1]));
        QCOMPARE(image(c.images, ImagePage::Joint), programme(fichiers[2]));
    }

    // A work angle asks for a joint picture; none for the joint type and orientation, or a file
    // missing from the set, is said once, and the box stays empty.
    void jointIntrouvable_data()
    {
        QTest::addColumn<QString>("typeJoint");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("angleSoudage");
        QTest::addColumn<bool>("supprimer");
        QTest::addColumn<bool>("introuvable");
        const QString type = QStringLiteral("Tôles Angle intérieur en bord horizontal");
        // clang-format off
        QTest::addRow("found") << type << "0°" << "45" << false << false;
        QTest::addRow("no joint type") << "" << "0°" << "45" << false << true;
        // The row expects no joint picture to be found for "-5°".
        QTest::addRow("orientation of one digit") << type << "-5°" << "45" << false << true;
        QTest::addRow("file missing") << type << "0°" << "45" << true << true;
        // With no work angle the joint box stays empty but nothing is flagged.
        QTest::addRow("no work angle: nothing asked") << "" << "" << "" << false << false;
        // clang-format on
    }
    void jointIntrouvable()
    {
        QFETCH(QString, typeJoint);
        QFETCH(QString, orientation);
        QFETCH(QString, angleSoudage);
        QFETCH(bool, supprimer);
        QFETCH(bool, introuvable);
        // Deleting the PB joint file makes the otherwise found case fail its lookup, which must
        // then set jointIntrouvable.
        if (supprimer)
            QVERIFY(QFile::remove(cheminProgramme(QStringLiteral("images\\imagesPDF\\PB\\AS_PB00P00.jpg"))));
        EntreePage e = ficheComplete();
        e.fiche.comboMAG[ChampMAG::TypeJoint] = typeJoint;
        e.fiche.comboMAG[ChampMAG::OrientationJoint] = orientation;
        e.fiche.comboMAG[ChampMAG::AngleSoudage] = angleSoudage;
        const ChargementImages c = chargerImagesPage(e);
        QCOMPARE(c.jointIntrouvable, introuvable);
        // The joint box is empty when the picture is flagged as not found, and also when no work
        // angle asks for one.
        QCOMPARE(image(c.images, ImagePage::Joint).isNull(), introuvable || angleSoudage.isEmpty());
    }

    // The settings' own emblem, the program's, then the sheet window's: the first that can be read.
    void logoCordon_data()
    {
        QTest::addColumn<QByteArray>("logoSR1"); // empty: no file
        QTest::addColumn<bool>("sansLogoSR");
        QTest::addColumn<QString>("attendu"); // "LogoSR1", "LogoSR", "fenetre", "integre" (no window)
        QTest::addRow("custom emblem") << QByteArray("png") << false << "LogoSR1";
        QTest::addRow("program folder's emblem") << QByteArray() << false << "LogoSR";
        // Bytes that are not a picture make the custom emblem unreadable, so LogoSR.jpg from the
        // program folder is expected.
        QTest::addRow("custom emblem unreadable") << QByteArray("garbage") << false << "LogoSR";
        QTest::addRow("the sheet window's") << QByteArray() << true << "fenetre";
        QTest::addRow("made without the window: the built-in emblem") << QByteArray() << true << "integre";
    }
    void logoCordon()
    {
        QFETCH(QByteArray, logoSR1);
        QFETCH(bool, sansLogoSR);
        QFETCH(QString, attendu);
        const QImage personnel = photoPage(40, 40, Qt::green);
        const QString chemin = m_env->dossierProgramme() + QStringLiteral("/Images/LogoSR1");
        // "png" saves a real picture, any other non-empty value is written as raw bytes, and an
        // empty value leaves no LogoSR1 file.
        if (logoSR1 == "png")
            QVERIFY(personnel.save(chemin, "PNG"));
        else if (!logoSR1.isEmpty())
            ecrireOctets(chemin, logoSR1);
        if (sansLogoSR)
            QVERIFY(QFile::remove(cheminProgramme(QStringLiteral("Images\\LogoSR.jpg"))));
        EntreePage e = ficheComplete();
        // Only the integre case leaves logoCordonFenetre unset; with LogoSR.jpg also removed,
        // ImagesOptions::emblemeCordon() is then expected.
        if (attendu != QLatin1String("integre"))
            e.logoCordonFenetre = photoPage(30, 30, Qt::magenta);
        const QImage logo = image(chargerImagesPage(e).images, ImagePage::LogoCordon);
        // The saved PNG is converted to the loaded logo's format because QImage equality compares
        // the format as well as the pixels.
        const QImage attendue = attendu == QLatin1String("LogoSR1") ? personnel.convertToFormat(logo.format())
            : attendu == QLatin1String("LogoSR")                    ? programme(QStringLiteral("Images\\LogoSR.jpg"))
            : attendu == QLatin1String("fenetre")                   ? e.logoCordonFenetre
                                                                    : ImagesOptions::emblemeCordon();
        QCOMPARE(logo, attendue);
    }

    // Missing or damaged picture files leave their boxes empty; the page is written all the same
    // and no working file is left.
    void imagesAbsentesOuEndommagees()
    {
        // Removed and garbled files must yield empty boxes rather than a failed load.
        QVERIFY(QFile::remove(cheminProgramme(QStringLiteral("Images\\ImpactFil.jpg"))));
        QVERIFY(QFile::remove(cheminProgramme(QStringLiteral("Images\\Angle70.jpg"))));
        ecrireOctets(cheminProgramme(QStringLiteral("Images\\Angle PB.jpg")), "not a picture");
        EntreePage e = ficheComplete();
        e.fiche.images[FicheParametres::Macro] = {};
        // With the macro-cut photo cleared and pasphoto.jpg removed, the expected string has the
        // second and third boxes empty.
        QVERIFY(QFile::remove(cheminProgramme(QStringLiteral("images\\pasphoto.jpg"))));
        const ChargementImages c = chargerImagesPage(e);
        QCOMPARE(present(c.images), QStringLiteral("x--x-x-x-"));
        const QString pdf = m_env->chemin(QStringLiteral("fiche.pdf"));
        // Writing the PDF must still go through despite the empty boxes: the returned value is
        // tested false and the file has content.
        QVERIFY(!ecrireFichePdf(pdf, e, c.images));
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(QDir(m_env->dossierProgramme() + QStringLiteral("/TEMP")).isEmpty());
        // No dialogue may have been raised for the missing or damaged files.
        QVERIFY(m_env->dialogues.messages().isEmpty());
    }

private:
    std::unique_ptr<EnvironnementTest> m_env;
};

QTEST_MAIN(TestImagesPage)
#include "TestImagesPage.moc"
