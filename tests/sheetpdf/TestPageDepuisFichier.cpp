/*
 * Checks that a sheet file gives the same printed page whichever way its page input is built. One
 * way opens the file in the test window and takes the window's page input. The other passes the
 * file to LireFiche and builds the input with entreePage. memePage_data builds sheet containers
 * from layout samples of every version, some with an added torch field, some with images, and some
 * rewritten from the version-6 sample with changed list values. memePage gives both inputs the
 * same day and cost display, compares their data blocks, images, logo size and the window's
 * computed texts, then compares the two PDFs byte for byte with the creation time removed.
 */
#include "Echantillons.h"
#include "FenetreTest.h"
#include "FichesPage.h"

#include "sheet/Frm_Cout.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ImageMembre.h"
#include "sheetfile/LectureFiche.h"
#include "sheetpdf/DocumentFiche.h"
#include "sheetpdf/ImagesPage.h"
#include "widgets/BoiteCombo.h"

#include <QBuffer>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

// A sheet file printed from the window (opened, then Ctrl+P's page) and printed by the core alone
// (as a run over sheet files prints it) gives the same page, byte for byte.

namespace {

// The data member always comes first and the images follow in the order given; value() takes the
// assembled container unchecked, so every row relies on assembly succeeding.
QByteArray fichier(const QByteArray &bloc, const QList<MembreConteneur> &images = {})
{
    return ConteneurFiche::assembler(QList<MembreConteneur>{{MembreFiche::Donnees, bloc}} + images).value();
}

// The version-6 sample with some fields changed, written as the program writes sheets.
QByteArray modele(const std::function<void(FicheParametres &)> &changer)
{
    // Only the decoded sheet is kept, so the bytes of the sample itself do not reach the result.
    FicheParametres f = BlocDonnees::lire(echantillon(QStringLiteral("V6Long"))).fiche;
    changer(f);
    // Writing the block back with BlocDonnees::ecrire gives the layout the writer produces, not
    // the sample's own bytes.
    return fichier(BlocDonnees::ecrire(f));
}

// A JPEG that asks to be turned a quarter clockwise (Exif orientation 6).
QByteArray jpegTourne(int largeur, int hauteur)
{
    QByteArray jpeg;
    // The JPEG is encoded straight into the byte array through a write-only buffer.
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    photoPage(largeur, hauteur, Qt::yellow).save(&tampon, "JPG");
    static const char kExif[] = "\xFF\xE1\x00\x22"
                                "Exif\0\0"
                                "MM\x00\x2A\x00\x00\x00\x08"
                                "\x00\x01"
                                "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                                "\x00\x00\x00\x00";
    // Offset 2 is just after the two-byte JPEG start-of-image marker, so the inserted segment
    // comes before all the encoder's segments; the minus one drops the null the string literal
    // adds at its end.
    jpeg.insert(2, QByteArray(kExif, sizeof kExif - 1));
    return jpeg;
}

// The document's bytes with its creation time taken out.
QByteArray sansDate(QByteArray pdf)
{
    // Fourteen digits after "D:" are replaced by nothing, so two documents written at different
    // moments can compare equal.
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]{14}\\)"));
    // The Latin-1 round trip maps each byte to one character and back, so every other byte of the
    // document is kept unchanged.
    return QString::fromLatin1(pdf).replace(date, QStringLiteral("/CreationDate (D:)")).toLatin1();
}

QByteArray page(const QString &cible, const EntreePage &entree)
{
    // A write failure stops the whole test run through qFatal, not just the current row, and
    // prints the error's message in English.
    if (const Erreur erreur = ecrireFichePdf(cible, entree, chargerImagesPage(entree).images))
        qFatal("the page was not written: %s", qPrintable(erreur.message(Langue::En)));
    return sansDate(lireOctets(cible));
}

} // namespace

class TestPageDepuisFichier : public QObject
{
    Q_OBJECT

private slots:
    // Every row runs under the French default locale, so both ways of building the page format
    // numbers with the same conventions.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void memePage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // Each sample version gives two rows: the file as sampled, and the same file with the
        // pulled-torch fields added.
        for (const char *e : {"SansVersion", "V3", "V3_4", "V4", "V5", "V6Court", "V6Long"}) {
            const QString nom = QString::fromLatin1(e);
            QTest::addRow("%s", e) << fichier(echantillon(nom));
            // Whether the reading finds the position decides the angle the direction gives: version
            // 6 chooses the position's list entry, older layouts none.
            QTest::addRow("%s, pulled torch at 75 in PA", e) << fichier(avecChamps(echantillon(nom), tireEnPA("75")));
        }
        // Image members go in slots 0 to 2 as BMP data, each with its own size and colour, so a
        // swapped slot would change the page.
        QTest::addRow("photos and logo") << fichier(
            echantillon(QStringLiteral("V6Long")),
            {{MembreFiche::image(0), ImageMembre::versBmp(photoPage(320, 240, Qt::cyan))},
             {MembreFiche::image(1), ImageMembre::versBmp(photoPage(160, 120, Qt::green))},
             {MembreFiche::image(2), ImageMembre::versBmp(photoPage(300, 60, Qt::white))}});
        QTest::addRow("logo turned by its file")
            << fichier(echantillon(QStringLiteral("V5")), {{MembreFiche::image(2), jpegTourne(160, 60)}});
        QTest::addRow("old lap joint in PA") << modele([](FicheParametres &f) {
            f.comboMAG[ChampMAG::Position] = QStringLiteral("PA Position à Plat");
            f.comboMAG[ChampMAG::TypeJoint] = QStringLiteral("Tôles à clin");
            f.comboMAG[ChampMAG::OrientationJoint] = QStringLiteral("0°");
        });
        QTest::addRow("old lap joint in PC") << modele([](FicheParametres &f) {
            f.comboMAG[ChampMAG::Position] = QStringLiteral("PC Position Corniche");
            f.comboMAG[ChampMAG::TypeJoint] = QStringLiteral("Tôles corniche à clin");
            f.comboMAG[ChampMAG::OrientationJoint] = QStringLiteral("+75°");
            f.comboMAG[ChampMAG::AngleSoudage] = QStringLiteral("30");
        });
        QTest::addRow("pulled torch at a pushed angle") << modele([](FicheParametres &f) {
            f.comboMAG[ChampMAG::Position] = QStringLiteral("PA Position à Plat");
            f.comboMAG[ChampMAG::AngleAvance] = QStringLiteral("80");
            f.optionSens = {true, false, false};
        });
        // The travel speed is written with a point while the locale uses a comma, so both reading
        // paths must treat it the same way.
        QTest::addRow("travel speed with a point, in cm/min, validated") << modele([](FicheParametres &f) {
            f.comboMAG[ChampMAG::VitesseSoudage] = QStringLiteral("45.5");
            f.comboMAG[ChampMAG::UniteVitesseSoudage] = QStringLiteral("cm/min");
            f.cordonConforme = true;
        });
        QTest::addRow("unit the list lacks")
            << modele([](FicheParametres &f) { f.comboMAG[ChampMAG::UniteVitesseSoudage] = QStringLiteral("in/min"); });
    }
    void memePage()
    {
        QFETCH(QByteArray, octets);
        FenetreTest t;
        SondeForm1 &s = t.s;
        // These ratios are set before the file is opened; reglagesPage is taken from the same
        // window afterwards, so both paths see them.
        s.v_RapportPrixFil = 4.5;
        s.v_RapportPoidsFil = 0.0089;
        s.v_RapportGaz = 0.0065;
        s.str_MemoDevise = QStringLiteral("€");
        const QString chemin = t.env.chemin(QStringLiteral("fiche.trvx"));
        ecrireOctets(chemin, octets);
        QVERIFY(s.lisOpen(chemin));
        // One fixed day goes into both inputs, so the printed date cannot differ between them.
        const QDate jour(2024, 3, 5);

        EntreePage fenetre = s.entreePage();
        fenetre.date = jour;
        fenetre.afficherCouts = true;
        ReglagesPage reglages = s.reglagesPage();
        reglages.date = jour;
        reglages.afficherCouts = true;
        // LireFiche receives a local copy of the window's colour, not the window's member itself.
        QString couleur = s.str_Couleur;
        const std::optional<FicheLue> lue = LireFiche(chemin, couleur);
        QVERIFY(lue);
        const EntreePage coeur = entreePage(lue->lecture.fiche, lue->tailleLogo, reglages);

        // The sheets are compared as written data blocks, so any field the writer keeps must match
        // on both sides.
        QCOMPARE(BlocDonnees::ecrire(coeur.fiche), BlocDonnees::ecrire(fenetre.fiche));
        QVERIFY(coeur.fiche.images == fenetre.fiche.images);
        QCOMPARE(coeur.tailleLogo, fenetre.tailleLogo);
        // What the window shows after opening is what the core derives.
        QCOMPARE(coeur.energie, s.TB_Energie->text());
        QCOMPARE(coeur.section, s.TB_Section->text());
        QCOMPARE(coeur.filConsomme, s.TB_FilConsomme->text());
        QCOMPARE(coeur.gazConsomme, s.TB_GazConsomme->text());
        QCOMPARE(coeur.tpsArc, s.TB_TpsArc->text());
        // The cost texts come from the cost form reached through Frm_Cout(), not from the main
        // window's fields.
        QCOMPARE(coeur.poids, s.Frm_Cout().TB_Poids->text());
        QCOMPARE(coeur.prixFil, s.Frm_Cout().TB_PrixFil->text());
        QCOMPARE(coeur.prixGaz, s.Frm_Cout().TB_PrixGaz->text());

        // Both pages go through page(), so they share the image loading and the removal of the
        // creation time before the bytes are compared.
        QCOMPARE(page(t.env.chemin(QStringLiteral("coeur.pdf")), coeur),
                 page(t.env.chemin(QStringLiteral("fenetre.pdf")), fenetre));
    }
};

QTEST_MAIN(TestPageDepuisFichier)
#include "TestPageDepuisFichier.moc"
