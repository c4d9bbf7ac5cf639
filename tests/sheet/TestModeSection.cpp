/*
 * Checks that ModeSection::suivant moves the legend from Section to Z (Ht) to a (gorge) and back
 * to Section, and that any unknown legend falls back to the Section state.
 */
#include "sheetmodel/ModeSection.h"

#include <QTest>

class TestModeSection : public QObject
{
    Q_OBJECT

private slots:
    void cycleSection()
    {
        QStringList legendes{QStringLiteral("Section")};
        for (int i = 0; i < 3; ++i)
            legendes << ModeSection::suivant(legendes.last()).legende;
        QCOMPARE(legendes, QStringList({"Section", "Z (Ht)", "a (gorge)", "Section"}));
        // An unrecognised legend such as "Autre" gives the Section state with its unit, not an
        // error.
        const ModeSection::Etat autre = ModeSection::suivant(QStringLiteral("Autre"));
        QCOMPARE(autre.legende, ModeSection::Section);
        QCOMPARE(autre.unite, QStringLiteral("mm²"));
        // The tooltip returned here belongs to the state that follows Section.
        QCOMPARE(ModeSection::suivant(ModeSection::Section).infoBulle, QStringLiteral("Hauteur du cordon (Z)"));
    }
};

QTEST_GUILESS_MAIN(TestModeSection)
#include "TestModeSection.moc"
