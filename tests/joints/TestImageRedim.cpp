/*
 * Exercises ImageRedim, which fits a loaded picture into its box, together with the EtatImages
 * state it shares with the sheet. Each load reads the mode left in str_MemMenu, then places the
 * picture and shows or hides the frame. It may also copy the picture into one of the ImageSave
 * slots or set the logo size fields. init rebuilds a temporary environment, the state and three
 * bitmap files before every test, and cleanup deletes the environment, so no test sees another's
 * files. The paste tests go through collerImage and the system clipboard, which needs the full
 * QApplication that QTEST_MAIN creates.
 */
#include "EnvironnementTest.h"
#include "OctetsHostiles.h"
#include "joints/Cadrage.h"
#include "joints/CollageImage.h"
#include "joints/CommandesImages.h"
#include "joints/ImageRedim.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>

namespace {

// A box of the sheet window's photo places: 3495 by 2655 twips.
const QSize kBoitePhoto(233, 177);

// Always saved as BMP, whatever the name's suffix, so photo.jpg holds BMP bytes. Returns the full
// path inside the test environment.
QString ecrireImage(const EnvironnementTest &env, const QString &nom, QSize taille, QColor couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    const QString chemin = env.chemin(nom);
    image.save(chemin, "BMP");
    return chemin;
}

} // namespace

class TestImageRedim : public QObject
{
    Q_OBJECT

    EnvironnementTest *m_env = nullptr;
    // Shared through definirEtat with every place that nouvelle makes, and reset in init.
    EtatImages m_etat;
    QString m_photo; // 4:3, red
    QString m_autre; // 4:3, green
    QString m_logo;  // 3:1

    // A mode lasts for one load only. LoadImage must clear str_MemMenu, and the check fails the
    // test if it does not.
    void charger(ImageRedim &place, const QString &mode, const QString &fichier)
    {
        m_etat.str_MemMenu = mode;
        place.LoadImage(fichier);
        QVERIFY(m_etat.str_MemMenu.isEmpty());
    }

    // Returns a heap widget that the caller owns; each test wraps it in a unique_ptr. placeFiche
    // decides whether loads into this place write to the shared state.
    ImageRedim *nouvelle(bool placeFiche, QSize taille = kBoitePhoto)
    {
        auto *place = new ImageRedim;
        place->definirEtat(&m_etat);
        place->definirPlaceFiche(placeFiche);
        place->resize(taille);
        return place;
    }

private slots:
    void init()
    {
        m_env = new EnvironnementTest;
        m_etat = EtatImages();
        // 160 by 120 is 4:3 and 300 by 100 is 3:1, which keeps the fitted sizes easy to compute.
        m_photo = ecrireImage(*m_env, QStringLiteral("photo.jpg"), QSize(160, 120), Qt::red);
        m_autre = ecrireImage(*m_env, QStringLiteral("autre.bmp"), QSize(160, 120), Qt::green);
        m_logo = ecrireImage(*m_env, QStringLiteral("logo.bmp"), QSize(300, 100), Qt::blue);
    }
    void cleanup() { delete m_env; }

    // Placement, frame and stored copy of each mode, in a sheet place and in a display-only one.
    void modes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("placeFiche");
        QTest::addColumn<QPointF>("origine");
        QTest::addColumn<bool>("cadre");
        QTest::addColumn<int>("stockee"); // -1: no stored picture changes
        // Vertical centring: 160 by 120 fitted to 3495 twips wide is 3495 × 120 / 160 = 2621.25
        // high, and (2655 − 2621.25) / 2 = 16.875.
        const QPointF centre(0, 16.875);
        QTest::addRow("AvecCadre") << "AvecCadre" << true << centre << true << -1;
        QTest::addRow("SansCadre") << "SansCadre" << true << centre << false << -1;
        QTest::addRow("Assemblage") << "Assemblage" << true << centre << true << int(EtatImages::Assemblage);
        QTest::addRow("macro") << "macro" << true << centre << true << int(EtatImages::Macro);
        // logoG puts the picture at the top left with no frame, also on a display-only place.
        QTest::addRow("logoG") << "logoG" << true << QPointF(0, 0) << false << int(EtatImages::Logo);
        QTest::addRow("no mode") << "" << true << QPointF(0, 0) << true << -1;
        // Modes are matched case-sensitively. Lowercase assemblage acts like no mode: origin,
        // frame shown, nothing stored.
        QTest::addRow("other case") << "assemblage" << true << QPointF(0, 0) << true << -1;
        // A place outside the sheet positions the picture as the sheet would, but stores nothing.
        QTest::addRow("display only Assemblage") << "Assemblage" << false << centre << true << -1;
        QTest::addRow("display only macro") << "macro" << false << centre << true << -1;
        QTest::addRow("display only logoG") << "logoG" << false << QPointF(0, 0) << false << -1;
    }
    void modes()
    {
        QFETCH(QString, mode);
        QFETCH(bool, placeFiche);
        QFETCH(QPointF, origine);
        QFETCH(bool, cadre);
        QFETCH(int, stockee);
        QImage temoin(5, 5, QImage::Format_RGB32);
        temoin.fill(Qt::black);
        // Each slot starts with a black 5 by 5 witness, so any slot a load writes shows up as
        // changed.
        m_etat.ImageSave = {PlaceImage{temoin}, PlaceImage{temoin}, PlaceImage{temoin}};
        std::unique_ptr<ImageRedim> place(nouvelle(placeFiche));
        charger(*place, mode, m_photo);

        QCOMPARE(place->image().size(), QSize(160, 120));
        QCOMPARE(place->rectImage().topLeft(), origine);
        QCOMPARE(place->rectImage().width(), 3495.0); // fitted, proportions kept, whatever the mode
        QCOMPARE(place->rectImage().height(), 2621.25);
        QCOMPARE(place->cadreVisible(), cadre);
        for (int i = 0; i < 3; ++i) {
            // A stockee of -1 matches no slot, so all three slots must still hold the witness.
            if (i == stockee)
                QCOMPARE(m_etat.ImageSave[size_t(i)].image.pixelColor(0, 0), QColor(Qt::red));
            else
                QCOMPARE(m_etat.ImageSave[size_t(i)].image, temoin);
        }
    }

    // The photo places keep the reduced canvas, the logo the picture as read.
    void copieStockee()
    {
        std::unique_ptr<ImageRedim> place(nouvelle(true));
        const QString grande = ecrireImage(*m_env, QStringLiteral("grande.bmp"), QSize(4000, 2000), Qt::red);
        charger(*place, QStringLiteral("Assemblage"), grande);
        // The 4000 by 2000 picture is reduced onto a 727 by 545 canvas. At 727 wide its 2:1 shape
        // fills only about 363 rows, leaving white bands, so a pixel near the top edge is white.
        QCOMPARE(m_etat.ImageSave[EtatImages::Assemblage].image.size(), QSize(727, 545));
        QCOMPARE(m_etat.ImageSave[EtatImages::Assemblage].image.pixelColor(363, 5), QColor(Qt::white));
        charger(*place, QStringLiteral("logoG"), grande);
        // The logo slot keeps the full 4000 by 2000 picture, not a reduced copy.
        QCOMPARE(m_etat.ImageSave[EtatImages::Logo].image.size(), QSize(4000, 2000));
    }

    void tailleDuLogo()
    {
        // With a 169 by 41 box, the 3:1 logo sets the shared size to 108 by 36.
        std::unique_ptr<ImageRedim> logo(nouvelle(true, QSize(169, 41)));
        charger(*logo, QStringLiteral("logoG"), m_logo);
        QCOMPARE(m_etat.l_LargeurImage, 108);
        QCOMPARE(m_etat.l_HauteurImage, 36);
        // Another window's control leaves the sheet's logo size alone.
        std::unique_ptr<ImageRedim> ailleurs(nouvelle(false, QSize(169, 41)));
        charger(*ailleurs, QStringLiteral("logoG"), m_photo);
        QCOMPARE(m_etat.l_LargeurImage, 108);
        // An empty file name clears the logo: the stored picture becomes null and the height 0,
        // while the width becomes 109.
        charger(*logo, QStringLiteral("logoG"), QString());
        QCOMPARE(m_etat.l_LargeurImage, 109);
        QCOMPARE(m_etat.l_HauteurImage, 0);
        QVERIFY(m_etat.ImageSave[EtatImages::Logo].image.isNull());
    }

    void fichierIllisible()
    {
        std::unique_ptr<ImageRedim> place(nouvelle(true));
        charger(*place, QStringLiteral("Assemblage"), m_photo);
        // The slot is emptied first, so the check below proves the failed load wrote it again.
        m_etat.ImageSave[EtatImages::Assemblage] = {};
        // Bytes that are no picture, and later a path that does not exist, both leave the place
        // showing its red picture instead of going blank.
        ecrireOctets(m_env->chemin(QStringLiteral("faux.jpg")), "no picture");
        charger(*place, QStringLiteral("Assemblage"), m_env->chemin(QStringLiteral("faux.jpg")));
        QCOMPARE(place->image().pixelColor(0, 0), QColor(Qt::red));
        // The picture kept is stored again, as the place shows it.
        QCOMPARE(m_etat.ImageSave[EtatImages::Assemblage].image.pixelColor(0, 0), QColor(Qt::red));
        charger(*place, QStringLiteral("Assemblage"), m_env->chemin(QStringLiteral("absent.jpg")));
        QCOMPARE(place->image().pixelColor(0, 0), QColor(Qt::red));
    }

    void vider()
    {
        std::unique_ptr<ImageRedim> place(nouvelle(true));
        charger(*place, QStringLiteral("macro"), m_photo);
        // An empty file name empties both the place and its Macro slot. The rect keeps the box
        // width with zero height.
        charger(*place, QStringLiteral("macro"), QString());
        QVERIFY(place->image().isNull());
        QVERIFY(m_etat.ImageSave[EtatImages::Macro].image.isNull());
        QCOMPARE(place->rectImage().size(), QSizeF(3495, 0));
    }

    void cadreCacheUneFoisPourToutes()
    {
        std::unique_ptr<ImageRedim> place(nouvelle(false));
        charger(*place, QStringLiteral("SansCadre"), m_photo);
        // Once SansCadre has hidden the frame, a later AvecCadre load does not show it again.
        charger(*place, QStringLiteral("AvecCadre"), m_photo);
        QVERIFY(!place->cadreVisible());
    }

    // While the zoom window shows a stored photo, every load shows that photo.
    void casDuZoom()
    {
        QImage stockee(40, 30, QImage::Format_RGB32);
        stockee.fill(Qt::yellow);
        m_etat.ImageSave[EtatImages::Macro] = PlaceImage{stockee};
        std::unique_ptr<ImageRedim> place(nouvelle(false));
        // While tagZoom names the macro slot, a load shows ImageSave[Macro] instead of the file.
        // The text False turns this off.
        m_etat.tagZoom = QStringLiteral("macro");
        charger(*place, QStringLiteral("SansCadre"), m_photo);
        QCOMPARE(place->image(), stockee);
        m_etat.tagZoom = QStringLiteral("False");
        charger(*place, QStringLiteral("SansCadre"), m_photo);
        QCOMPARE(place->image().pixelColor(0, 0), QColor(Qt::red));
    }

    // A new size fits the picture again with its proportions, where the last mode placed it.
    void redimensionner()
    {
        std::unique_ptr<ImageRedim> place(nouvelle(false));
        charger(*place, QStringLiteral("SansCadre"), m_photo);
        // 300 by 100 pixels is 4500 by 1500 twips. The 4:3 picture fits the height at 2000 by 1500
        // and is centred across: (4500 − 2000) / 2 = 1250.
        place->resize(300, 100);
        QCOMPARE(place->rectImage(), QRectF(1250, 0, 2000, 1500));
        charger(*place, QString(), m_autre);
        QCOMPARE(place->rectImage().topLeft(), QPointF(1250, 0)); // no mode: stays where it was
    }

    // The photo and the sheet's copy are the clipboard's picture as it shows there, pixel for
    // pixel, also when its indices run past its colour table: a bitmap written from those indices
    // would come back in other colours.
    void coller_data()
    {
        QTest::addColumn<QImage>("copiee");
        QImage unie(80, 60, QImage::Format_RGB32);
        unie.fill(Qt::magenta);
        QTest::addRow("one colour") << unie;
        // Its second run names colour 17 of a table of two, which Qt decodes as it stands and shows
        // black.
        const QByteArray horsTable = bmpBrut(QSize(8, 1), 8, 1, {qRgb(255, 0, 0), qRgb(0, 255, 0)},
                                             QByteArray("\x04\x00\x04\x11\x00\x00\x00\x01", 8));
        // The picture put on the clipboard is whatever fromData decodes from these bytes, and the
        // expected result is compared with that decoded picture.
        QTest::addRow("indices past the colour table") << QImage::fromData(horsTable);
    }

    void coller()
    {
        QFETCH(QImage, copiee);
        std::unique_ptr<ImageRedim> place(nouvelle(true));
        // Setting the clipboard needs the QApplication that QTEST_MAIN creates.
        QApplication::clipboard()->setImage(copiee);
        QVERIFY(CommandesImages::pressePapiersAImage());
        QString chemin;
        // The paste goes through a temporary file, and collerImage reports that file's path in
        // chemin.
        QVERIFY(collerImage(*place, QStringLiteral("Assemblage"), Langue::Fr, &chemin));
        const QImage montree = copiee.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(place->image().convertToFormat(QImage::Format_RGB32), montree);
        QCOMPARE(m_etat.ImageSave[EtatImages::Assemblage].image.convertToFormat(QImage::Format_RGB32), montree);
        // The temporary file is Temp.bmp and is removed after the paste. The clipboard no longer
        // holds a picture afterwards.
        QCOMPARE(QFileInfo(chemin).fileName(), QStringLiteral("Temp.bmp"));
        QVERIFY(!QFile::exists(chemin));
        QVERIFY(!CommandesImages::pressePapiersAImage());
    }

    void collerSansImage()
    {
        std::unique_ptr<ImageRedim> place(nouvelle(true));
        QApplication::clipboard()->setText(QStringLiteral("du texte"));
        QVERIFY(!CommandesImages::pressePapiersAImage());
        QString chemin;
        // With text on the clipboard the paste fails before writing any file. chemin stays empty,
        // the place stays blank and the clipboard text is left as it was.
        QVERIFY(!collerImage(*place, QStringLiteral("Assemblage"), Langue::Fr, &chemin));
        QVERIFY(chemin.isEmpty());
        QVERIFY(place->image().isNull());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("du texte"));
    }
};

QTEST_MAIN(TestImageRedim)
#include "TestImageRedim.moc"
