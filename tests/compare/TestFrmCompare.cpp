#include "compare/Frm_Compare.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// The comparison window on small screens. CTest gives the offscreen platform two screens side by
// side (ecrans.json): 1024 × 768, and 1024 × 744, as under a panel, where the design's height and
// the frame do not fit.
class TestFrmCompare : public QObject
{
    Q_OBJECT

private slots:
    // Centred in the screen's available area, frame included, and whole, its bands too.
    void placement_data()
    {
        QTest::addColumn<QString>("ecran");
        QTest::addRow("1024 x 768") << "1024x768";
        QTest::addRow("1024 x 744") << "1024x744";
    }
    void placement()
    {
        QFETCH(QString, ecran);
        QScreen *choisi = nullptr;
        for (QScreen *s : QGuiApplication::screens()) {
            if (s->name() == ecran)
                choisi = s;
        }
        QVERIFY2(choisi, "the test runs on the screens of ecrans.json");
        Frm_Compare w;
        w.setScreen(choisi);
        w.move(choisi->geometry().topLeft()); // the offscreen platform tells the screen by place
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect zone = choisi->availableGeometry();
        const QRect cadre = w.frameGeometry();
        QVERIFY2(cadre != w.geometry(), "the platform draws a frame");
        QVERIFY2(
            zone.contains(cadre),
            qPrintable(
                QStringLiteral("%1,%2 %3 x %4").arg(cadre.x()).arg(cadre.y()).arg(cadre.width()).arg(cadre.height())));
        QVERIFY(std::abs(cadre.center().x() - zone.center().x()) <= 1);
        QVERIFY(std::abs(cadre.center().y() - zone.center().y()) <= 1);
        QVERIFY(w.rect().contains(w.childrenRect()));
    }
};

QTEST_MAIN(TestFrmCompare)
#include "TestFrmCompare.moc"
