/*
 * Checks the Cadrage geometry: fitting a picture into a box with its proportions kept, centring
 * it, sizing the header logo, laying a photo on the work canvas in twips, and the zoomed display
 * rectangle. The data rows hold sizes computed by hand, so each expected value can be traced. The
 * extreme-size rows, built from the LectureImage limit, check only bounds. The photo tests render
 * real QImages through photoSurToile and sample pixel colours to see the bands, the picture and
 * the size limits.
 */
#include "images/LectureImage.h"
#include "joints/Cadrage.h"

#include <QTest>

using namespace Cadrage;

class TestCadrage : public QObject
{
    Q_OBJECT

private slots:
    void ajustement_data()
    {
        QTest::addColumn<QSizeF>("boite");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSizeF>("taille");
        QTest::addColumn<QPointF>("centre");
        // clang-format off
        QTest::addRow("4:3 in the photo box") << QSizeF(3495, 2655) << QSize(1600, 1200) << QSizeF(3495, 2621.25) << QPointF(0, 16.875);
        // A 3:4 picture is limited by height instead: 300 × 2655 / 400 = 1991.25 wide, offset
        // (3495 − 1991.25) / 2 = 751.875 across.
        QTest::addRow("3:4 in the photo box") << QSizeF(3495, 2655) << QSize(300, 400) << QSizeF(1991.25, 2655) << QPointF(751.875, 0);
        // A 4 by 3 picture reaches the same size as 1600 by 1200: fitting enlarges as well as
        // shrinks.
        QTest::addRow("small picture grows") << QSizeF(3495, 2655) << QSize(4, 3) << QSizeF(3495, 2621.25) << QPointF(0, 16.875);
        QTest::addRow("wide picture in the logo box") << QSizeF(2535, 615) << QSize(500, 100) << QSizeF(2535, 507) << QPointF(0, 54);
        // A square in the wide logo box is limited by the 615 height and centred at (2535 − 615) /
        // 2 = 960.
        QTest::addRow("square in the logo box") << QSizeF(2535, 615) << QSize(100, 100) << QSizeF(615, 615) << QPointF(960, 0);
        // An empty QSize gets the box's width and zero height, so centre places it halfway down,
        // at 1410 / 2 = 705.
        QTest::addRow("empty picture") << QSizeF(1575, 1410) << QSize() << QSizeF(1575, 0) << QPointF(0, 705);
        // clang-format on
    }
    void ajustement()
    {
        QFETCH(QSizeF, boite);
        QFETCH(QSize, image);
        QFETCH(QSizeF, taille);
        QFETCH(QPointF, centre);
        const Ajustement a = ajuster(boite, image);
        QCOMPARE(a.taille, taille);
        QCOMPARE(Cadrage::centre(boite, a.taille), centre);
    }

    // The header logo on the printed page, fitted into 109 by 70 points from the logo box.
    void tailleLogo_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("logo");
        // 5 to 1 reaches the 109 width first: 109 / 5 = 21.8, held as a whole 22. A square and a
        // tall picture reach the 70 height first, giving 70 by 70 and 35 by 70.
        QTest::addRow("5 to 1") << QSize(500, 100) << QSize(109, 22);
        // 3 to 1 is expected as 108 by 36, not 109 wide: 36 rows at three to one.
        QTest::addRow("3 to 1") << QSize(300, 100) << QSize(108, 36);
        QTest::addRow("square") << QSize(100, 100) << QSize(70, 70);
        QTest::addRow("twice as high") << QSize(100, 200) << QSize(35, 70);
        // An empty picture keeps the full 109 width with no height, as in the photo box case.
        QTest::addRow("empty") << QSize() << QSize(109, 0);
    }
    void tailleLogo()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, logo);
        QCOMPARE(ajuster(QSizeF(2535, 615), image).logo, logo);
    }

    // How a photo lies on the work canvas, in twips.
    void toile_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSizeF>("canevas");
        QTest::addColumn<QRectF>("dessin");
        // clang-format off
        QTest::addRow("4:3 fills the canvas") << QSize(1600, 1200) << QSizeF(10900, 8175) << QRectF(0, 0, 10900, 8175);
        QTest::addRow("2:1 with bands above and below") << QSize(4000, 2000) << QSizeF(10900, 8175) << QRectF(0, 1362.5, 10900, 5450);
        QTest::addRow("5:4 with bands left and right") << QSize(2500, 2000) << QSizeF(10900, 8175) << QRectF(340.625, 0, 10218.75, 8175);
        // Square and large portrait pictures get a canvas narrowed to their own proportions at the
        // 8175 height, so the drawing fills it.
        QTest::addRow("large square") << QSize(2000, 2000) << QSizeF(8175, 8175) << QRectF(0, 0, 8175, 8175);
        QTest::addRow("large portrait") << QSize(1500, 3000) << QSizeF(4087.5, 8175) << QRectF(0, 0, 4087.5, 8175);
        // The last two rows use the picture's own size in twips as canvas, fifteen per pixel (600
        // × 15 = 9000), even 15000 wide, beyond the 10900 of the rows above.
        QTest::addRow("narrow portrait keeps its size") << QSize(600, 800) << QSizeF(9000, 12000) << QRectF(0, 0, 9000, 12000);
        QTest::addRow("low landscape keeps its size") << QSize(1000, 500) << QSizeF(15000, 7500) << QRectF(0, 0, 15000, 7500);
        // clang-format on
    }
    void toile()
    {
        QFETCH(QSize, pixels);
        QFETCH(QSizeF, canevas);
        QFETCH(QRectF, dessin);
        // toile takes a size in twips, so the pixels go through enTwips first.
        const Toile t = Cadrage::toile(enTwips(pixels));
        QCOMPARE(t.taille, canevas);
        QCOMPARE(t.dessin, dessin);
    }

    // Pictures of the extreme proportions and sizes a file may announce (up to
    // LectureImage::PixelsAnnoncesMax): the sizes computed from them are whole numbers of pixels
    // within their boxes, never a conversion the address sanitizer's build stops on.
    void taillesExtremes_data()
    {
        QTest::addColumn<QSize>("image");
        const int plusLong = int(LectureImage::PixelsAnnoncesMax);
        QTest::addRow("one pixel") << QSize(1, 1);
        QTest::addRow("one row of the most pixels") << QSize(plusLong, 1);
        QTest::addRow("one column of the most pixels") << QSize(1, plusLong);
        QTest::addRow("the largest square") << QSize(16384, 16384);
        QTest::addRow("two rows") << QSize(plusLong / 2, 2);
    }
    void taillesExtremes()
    {
        QFETCH(QSize, image);
        const QSize logo = ajuster(QSizeF(2535, 615), image).logo;
        // The logo must stay within LargeurLogoPage by HauteurLogoPage and never go negative; on
        // failure the message prints the size found.
        QVERIFY2(logo.width() >= 0 && logo.width() <= LargeurLogoPage && logo.height() >= 0
                     && logo.height() <= HauteurLogoPage,
                 qPrintable(QStringLiteral("%1 × %2").arg(logo.width()).arg(logo.height())));
        const QSizeF boite(3495, 2655);
        const QSizeF taille = ajuster(boite, image).taille;
        // Whatever the proportions, the fitted photo must not exceed the box on either side.
        QVERIFY(taille.width() <= boite.width() && taille.height() <= boite.height());
        const QSize surToile = tailleSurToile(image);
        // boundedTo returning the same size proves tailleSurToile is no larger than the picture on
        // either side, and it must not be empty.
        QVERIFY(!surToile.isEmpty() && surToile.boundedTo(image) == surToile);
        const Toile t = Cadrage::toile(enTwips(image));
        // The drawing rectangle must lie inside the canvas measured from its origin.
        QVERIFY(QRectF(QPointF(), t.taille).contains(t.dessin));
    }

    // The stored photo is the canvas: white bands, the picture in between, its proportions kept.
    void photoReduite()
    {
        QImage photo(4000, 2000, QImage::Format_RGB32);
        photo.fill(Qt::red);
        const QImage stockee = photoSurToile(photo);
        // 727 by 545 is the 10900 by 8175 canvas at fifteen twips per pixel, rounded: 10900 / 15 ≈
        // 726.7.
        QCOMPARE(stockee.size(), QSize(727, 545));
        // The 2:1 picture is 727 / 2 ≈ 363.5 pixels high, leaving white bands of about 90.8 above
        // and below it. Rows 5 and 540 are therefore white and row 272 red.
        QCOMPARE(stockee.pixelColor(363, 5), QColor(Qt::white));
        QCOMPARE(stockee.pixelColor(363, 540), QColor(Qt::white));
        QCOMPARE(stockee.pixelColor(363, 272), QColor(Qt::red));
        QCOMPARE(stockee.pixelColor(2, 95), QColor(Qt::red)); // the band ends 90.8 pixels down
    }

    // A strip narrow enough to keep its own size, of more pixels than the program reads of a
    // picture, is kept smaller, its proportions kept: the sheet saved with it must open with it.
    void bandeEtroiteBornee()
    {
        QImage photo(1, 100, QImage::Format_RGB32);
        photo.fill(Qt::red);
        const QSize bande(560, 60000);
        const QImage stockee = photoSurToile(photo, bande);
        QVERIFY(LectureImage::tailleAdmise(stockee.size()));
        // 60000 / 560 ≈ 107.1 rows per column. The stored height may miss the band's proportion by
        // at most one column's worth, the rounding of a whole width.
        const double hauteurParColonne = double(bande.height()) / bande.width();
        QVERIFY(qAbs(stockee.width() * hauteurParColonne - stockee.height()) <= hauteurParColonne);
        // The red centre shows the picture was drawn, not only sized.
        QCOMPARE(stockee.pixelColor(stockee.width() / 2, stockee.height() / 2), QColor(Qt::red));
    }

    // A 600 by 800 picture is stored at its own size, and a null QImage gives a null result.
    void photoPetiteGardee()
    {
        QImage photo(600, 800, QImage::Format_ARGB32);
        photo.fill(Qt::transparent);
        const QImage stockee = photoSurToile(photo);
        QCOMPARE(stockee.size(), QSize(600, 800));
        QCOMPARE(stockee.pixelColor(10, 10), QColor(Qt::white)); // transparency becomes white
        QVERIFY(photoSurToile(QImage()).isNull());
    }

    void zoom_data()
    {
        QTest::addColumn<int>("pourcent");
        QTest::addColumn<QRectF>("boite");
        QTest::addRow("100 percent") << 100 << QRectF(120, 122.5, 10095, 8175);
        // At 50 percent the 100 percent box is halved to 5047.5 by 4087.5 and stays centred on it:
        // 120 + (10095 − 5047.5) / 2 = 2643.75 and 122.5 + (8175 − 4087.5) / 2 = 2166.25.
        QTest::addRow("50 percent") << 50 << QRectF(2643.75, 2166.25, 5047.5, 4087.5);
    }
    void zoom()
    {
        QFETCH(int, pourcent);
        QFETCH(QRectF, boite);
        QCOMPARE(dispositionZoom(pourcent), boite);
    }
};

QTEST_MAIN(TestCadrage)
#include "TestCadrage.moc"
