/*
 * Tests the zoom window on its own. Each test gets a fresh EtatImages, holding a red 727×545
 * assembly photo and a blue 300×600 macro photo, and a new Frm_Zoom bound to it by definirEtat.
 * The tests drive preparer, the slider, ouvrir and the captions, then read the window's controls
 * and the shared state's tagZoom and str_MemMenu.
 */
#include "joints/Cadrage.h"
#include "joints/Frm_Zoom.h"
#include "joints/ImageRedim.h"

#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TestFrmZoom : public QObject
{
    Q_OBJECT

    EtatImages m_etat;
    // The window keeps a pointer to m_etat through definirEtat, so m_etat must outlive it.
    // Recreating the window in init and resetting it in cleanup keeps slider positions from one
    // test out of the next.
    std::unique_ptr<Frm_Zoom> m_zoom;

    // Width over height: the 727×545 photo gives about 1.334, the 300×600 photo gives 0.5.
    static double proportions(const QRectF &r) { return r.width() / r.height(); }

private slots:
    void init()
    {
        m_etat = EtatImages();
        QImage assemblage(727, 545, QImage::Format_RGB32); // a stored photo of the 4:3 canvas
        assemblage.fill(Qt::red);
        QImage macro(300, 600, QImage::Format_RGB32);
        macro.fill(Qt::blue);
        // The macro photo is portrait while the frame is landscape, so a wrong ratio shows up in
        // the proportion checks.
        m_etat.ImageSave[EtatImages::Assemblage] = PlaceImage{assemblage};
        m_etat.ImageSave[EtatImages::Macro] = PlaceImage{macro};
        m_zoom = std::make_unique<Frm_Zoom>();
        m_zoom->definirEtat(&m_etat);
    }
    void cleanup() { m_zoom.reset(); }

    void ouvertureA100_data()
    {
        QTest::addColumn<int>("photo");
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QColor>("couleur");
        // clang-format off
        QTest::addRow("assembly") << int(Frm_Zoom::Photo::Assemblage) << Langue::Fr << "Zoom photo Assemblage" << "assemblage" << QColor(Qt::red);
        QTest::addRow("macro cut") << int(Frm_Zoom::Photo::Macro) << Langue::En << "Zoom photo Cuts Macro. / visual inspection" << "macro" << QColor(Qt::blue);
        // clang-format on
    }
    void ouvertureA100()
    {
        QFETCH(int, photo);
        QFETCH(Langue, langue);
        QFETCH(QString, titre);
        QFETCH(QString, tag);
        QFETCH(QColor, couleur);
        m_zoom->preparer(Frm_Zoom::Photo(photo), langue);
        QCOMPARE(m_zoom->windowTitle(), titre);
        QCOMPARE(m_etat.tagZoom, tag);
        QCOMPARE(m_zoom->Lbl_Pourcent->text(), QStringLiteral("100%"));
        QCOMPARE(m_zoom->Slider1->value(), 100);
        // The frame is 673×545 at (8, 8) for either photo; the photo's own shape is checked
        // through rectImage instead.
        QCOMPARE(m_zoom->ImageRedim1->geometry(), QRect(8, 8, 673, 545));
        QCOMPARE(m_zoom->ImageRedim1->image().pixelColor(0, 0), couleur);
        // The result of comparing with Macro, 0 or 1, is the index into ImageSave of the photo
        // just shown.
        const QImage &stockee = m_etat.ImageSave[size_t(photo == int(Frm_Zoom::Photo::Macro))].image;
        QCOMPARE(proportions(m_zoom->ImageRedim1->rectImage()), double(stockee.width()) / stockee.height());
        QVERIFY(!m_zoom->ImageRedim1->cadreVisible());
        QVERIFY(m_etat.str_MemMenu.isEmpty());
    }

    // Arrow keys and the mouse change the size; the photo keeps its proportions at every size.
    void pasDeZoom()
    {
        m_zoom->preparer(Frm_Zoom::Photo::Assemblage, Langue::Fr);
        m_zoom->show();
        QTest::keyClick(m_zoom->Slider1, Qt::Key_Left);
        const int valeur = m_zoom->Slider1->value();
        QVERIFY(valeur < 100);
        // Once the slider moves, the label reads with a space ("%1 %"), unlike the "100%" written
        // on opening.
        QCOMPARE(m_zoom->Lbl_Pourcent->text(), QStringLiteral("%1 %").arg(valeur));
        const QRectF attendue = Cadrage::dispositionZoom(valeur);
        QCOMPARE(m_zoom->ImageRedim1->size(), (attendue.size() / Cadrage::TwipsParPixel).toSize());
        QCOMPARE(proportions(m_zoom->ImageRedim1->rectImage()), 727.0 / 545.0);

        const QSize avant = m_zoom->ImageRedim1->size();
        // Home moves the slider to its minimum and the label follows at once, but the picture
        // keeps its size until the mouse release applies the value.
        QTest::keyClick(m_zoom->Slider1, Qt::Key_Home);
        QCOMPARE(m_zoom->Lbl_Pourcent->text(), QStringLiteral("%1 %").arg(m_zoom->Slider1->minimum()));
        QCOMPARE(m_zoom->ImageRedim1->size(), avant);

        QTest::mouseRelease(m_zoom->Slider1, Qt::LeftButton);
        QCOMPARE(m_zoom->ImageRedim1->size(),
                 (Cadrage::dispositionZoom(m_zoom->Slider1->minimum()).size() / Cadrage::TwipsParPixel).toSize());
        QCOMPARE(proportions(m_zoom->ImageRedim1->rectImage()), 727.0 / 545.0);
    }

    // Opening again after a zoom shows the photo at 100 % with its own proportions.
    void rouvrir()
    {
        m_zoom->preparer(Frm_Zoom::Photo::Assemblage, Langue::Fr);
        m_zoom->show();
        // PageDown and a release apply a real zoom before closing, so the reopen must undo it:
        // 673×545, "100%" and the macro photo's ratio of 0.5.
        QTest::keyClick(m_zoom->Slider1, Qt::Key_PageDown);
        QTest::mouseRelease(m_zoom->Slider1, Qt::LeftButton);
        m_zoom->Command1->click();
        m_zoom->preparer(Frm_Zoom::Photo::Macro, Langue::Fr);
        QCOMPARE(m_zoom->ImageRedim1->geometry(), QRect(8, 8, 673, 545));
        QCOMPARE(m_zoom->Lbl_Pourcent->text(), QStringLiteral("100%"));
        QCOMPARE(proportions(m_zoom->ImageRedim1->rectImage()), 0.5);
    }

    // However the modal window is closed, loads read their files again.
    void fermeture_data()
    {
        QTest::addColumn<int>("maniere"); // 0 button, 1 close box, 2 Escape
        QTest::addRow("button") << 0;
        QTest::addRow("close box") << 1;
        QTest::addRow("escape") << 2;
    }
    void fermeture()
    {
        QFETCH(int, maniere);
        bool modale = false;
        // ouvrir returns only after the window closes, so the modality check and the close run
        // from this zero timer, queued before the call.
        QTimer::singleShot(0, this, [&] {
            modale = m_zoom->isVisible() && m_zoom->isModal();
            QCOMPARE(m_etat.tagZoom, QStringLiteral("assemblage"));
            if (maniere == 0)
                m_zoom->Command1->click();
            else if (maniere == 1)
                m_zoom->close();
            else
                QTest::keyClick(m_zoom.get(), Qt::Key_Escape);
        });
        // While open, tagZoom names the photo; after any of the three closings it reads "False".
        m_zoom->ouvrir(Frm_Zoom::Photo::Assemblage, Langue::Fr);
        QVERIFY(modale);
        QVERIFY(!m_zoom->isVisible());
        QCOMPARE(m_etat.tagZoom, QStringLiteral("False"));
    }

    void legendes()
    {
        // The English caption sets both the button's text and its tooltip; the French check reads
        // only the tooltip.
        m_zoom->Caption_Frm_Zoom_En();
        QCOMPARE(m_zoom->Command1->text(), QStringLiteral("Close"));
        QCOMPARE(m_zoom->Command1->toolTip(), QStringLiteral("Close"));
        m_zoom->Caption_Frm_Zoom_Fr();
        QCOMPARE(m_zoom->Command1->toolTip(), QStringLiteral("Fermer"));
    }
};

QTEST_MAIN(TestFrmZoom)
#include "TestFrmZoom.moc"
