/*
 * Builds three windows from their design tables with construireConception and checks the text
 * colours the build gives each control. A data column carries a pointer to each design's controles
 * function. The test builds the controls under a bare parent widget, looks each one up by its
 * design name in the returned hash, disables it and compares its palette. A second test shows the
 * column-switch window and counts painted pixels to see that the disabled Valider caption no
 * longer uses its enabled colour.
 */
#include "archive/ConceptionFrmBase.h"
#include "export/ConceptionOptionExcel.h"
#include "joints/ImageRedim.h"
#include "sheet/ConceptionForm1.h"
#include "widgets/ConstructionConception.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

using Conception = std::span<const ControleConception> (*)();
// Registering the function-pointer type lets it be stored in a QTest data column and read back
// with QFETCH.
Q_DECLARE_METATYPE(Conception)

// The windows built from their design tables.
class TestConstructionConception : public QObject
{
    Q_OBJECT

    static QPalette::ColorRole roleTexte(SorteControle sorte)
    {
        // Picks the palette role each kind of control draws its text with: buttons use ButtonText,
        // combos and text boxes use Text, and every other kind uses WindowText.
        switch (sorte) {
        case SorteControle::Bouton:
            return QPalette::ButtonText;
        case SorteControle::Combo:
        // clang-format off
        case SorteControle::Texte: return QPalette::Text;
        default: return QPalette::WindowText;
            // clang-format on
        }
    }

private slots:
    // The design gives each control its text colour; a disabled control still shows its text
    // greyed, as every disabled control of the system does.
    void inactifGrise_data()
    {
        QTest::addColumn<Conception>("conception");
        QTest::addRow("sheet") << Conception(&ConceptionForm1::controles);
        QTest::addRow("archive browser") << Conception(&ConceptionFrmBase::controles);
        QTest::addRow("column switches") << Conception(&ConceptionOptionExcel::controles);
    }
    void inactifGrise()
    {
        QFETCH(Conception, conception);
        QWidget racine;
        const QHash<QString, QWidget *> controles = construireConception(conception(), &racine, &ImageRedim::creer);
        for (const ControleConception &c : conception()) {
            // Shapes and images carry no text, so they are left out.
            if (c.sorte == SorteControle::Forme || c.sorte == SorteControle::Image)
                continue;
            QWidget *w = controles.value(c.nom);
            w->setEnabled(false);
            const QPalette::ColorRole role = roleTexte(c.sorte);
            // The disabled colour must differ from the active one; the control's name is printed
            // when it does not.
            QVERIFY2(w->palette().color(QPalette::Disabled, role) != w->palette().color(QPalette::Active, role),
                     qPrintable(c.nom));
            // The active and inactive groups must match, so a control keeps its colour when its
            // window loses focus.
            QCOMPARE(w->palette().color(QPalette::Active, role), w->palette().color(QPalette::Inactive, role));
        }
    }

    // What the user sees: the column-switch window's Valider draws its caption in the design's
    // colour while enabled, and not once disabled.
    void boutonInactifDessineAutrement()
    {
        QWidget racine;
        const QHash<QString, QWidget *> controles =
            construireConception(ConceptionOptionExcel::controles(), &racine, &ImageRedim::creer);
        auto *valider = qobject_cast<QPushButton *>(controles.value(QStringLiteral("Cmd_Valider")));
        QVERIFY(valider);
        racine.show();
        // Grabbing before the window is exposed could capture an unpainted button.
        QVERIFY(QTest::qWaitForWindowExposed(&racine));
        const QRgb texte = valider->palette().color(QPalette::Active, QPalette::ButtonText).rgb();
        // Counts the pixels whose colour exactly equals the enabled caption colour.
        const auto points = [texte](const QImage &image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixel(x, y) == texte;
            }
            return n;
        };
        QVERIFY(points(valider->grab().toImage()) > 0);
        valider->setEnabled(false);
        // Once the button is disabled, no pixel of the grabbed image may still be drawn in that
        // colour.
        QCOMPARE(points(valider->grab().toImage()), 0);
    }
};

// A full application object is used because this test shows and grabs a window.
QTEST_MAIN(TestConstructionConception)
#include "TestConstructionConception.moc"
