#include "LectureClasseur.h"
#include "NavigateurExport.h"

#include "export/Frm_OptionExcel.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace {

namespace I = InterrupteurXLS;

QString stocke(int interrupteur)
{
    return ReglagesRegistre::lire(OptionsXLS::cle(interrupteur));
}

} // namespace

class TestFrmOptionExcel : public QObject
{
    Q_OBJECT

private slots:
    // The column switches: all ticked in a fresh window; Valider stores the 45 states and is
    // enabled only while a box is ticked (a greyed box does not count).
    void optionsValider()
    {
        Navigateur n;
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            QCOMPARE(o.windowTitle(), QStringLiteral("Options colonnes pour fichier *.xls"));
            QCOMPARE(o.etats(), OptionsXLS::toutesCochees());
            QVERIFY(o.Cmd_Valider->isEnabled());
            o.Check_Param[I::Intensite]->click();
            o.Cmd_Valider->click();
        });
        for (int i = 0; i < I::Nombre; ++i)
            QCOMPARE(stocke(i), QString(i == I::Intensite ? "0" : "1"));

        OptionsXLS::Etats etats{};
        etats[I::Self] = OptionsXLS::Grise;
        // Every switch changed from a window all ticked: all stored.
        OptionsXLS::ecrire(etats, OptionsXLS::toutesCochees());
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            QCOMPARE(o.Check_Param[I::Self]->checkState(), Qt::PartiallyChecked);
            QVERIFY(!o.Cmd_Valider->isEnabled());
            o.Check_Param[I::Tension]->click();
            QVERIFY(o.Cmd_Valider->isEnabled());
            o.Check_Param[I::Tension]->click();
            QVERIFY(!o.Cmd_Valider->isEnabled());
            o.Check_Param[I::Tension]->click();
            o.Cmd_Valider->click();
        });
        QCOMPARE(stocke(I::Self), QStringLiteral("2"));
        QCOMPARE(stocke(I::Tension), QStringLiteral("1"));
        QCOMPARE(stocke(I::TypeGaz), QStringLiteral("0"));
    }

    // Two copies of the program, each with its window open on the same stored switches: each
    // stores the switch its user changed, and neither puts the other's back as its window showed
    // it.
    void deuxCopies()
    {
        Navigateur n;
        Frm_OptionExcel autreCopie;
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [&autreCopie](Frm_OptionExcel &o) {
            autreCopie.ChargOptionsXLS();
            o.Check_Param[I::Intensite]->click();
            o.Cmd_Valider->click();
        });
        QCOMPARE(autreCopie.Check_Param[I::Intensite]->checkState(), Qt::Checked);
        autreCopie.Check_Param[I::Tension]->click();
        autreCopie.Cmd_Valider->click();
        for (int i = 0; i < I::Nombre; ++i)
            QCOMPARE(stocke(i), QString(i == I::Intensite || i == I::Tension ? "0" : "1"));
    }

    // A click ticks a greyed box; the user only ticks and unticks.
    void caseGrisee()
    {
        Navigateur n;
        Frm_OptionExcel &o = n.options();
        OptionsXLS::Etats etats = OptionsXLS::toutesCochees();
        etats[I::Self] = OptionsXLS::Grise;
        o.definirEtats(etats);
        o.Check_Param[I::Self]->click();
        QCOMPARE(o.Check_Param[I::Self]->checkState(), Qt::Checked);
        o.Check_Param[I::Self]->click();
        o.Check_Param[I::Self]->click();
        QCOMPARE(o.Check_Param[I::Self]->checkState(), Qt::Checked);
    }

    // Annuler keeps the boxes for the rest of the run (and for the export) without storing them;
    // the close box ends the window, and the next one starts all ticked under the stored values.
    void optionsAnnulerEtFermer()
    {
        Navigateur n;
        ReglagesRegistre::ecrire(OptionsXLS::cle(I::TypeGaz), QStringLiteral("1"));
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            o.Check_Param[I::DiaFil]->click();
            o.Check_Param[I::TypeGaz]->click();
            o.Cmd_Annuler->click();
        });
        QCOMPARE(stocke(I::DiaFil), QString());
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            QCOMPARE(o.Check_Param[I::DiaFil]->checkState(), Qt::Unchecked);
            QCOMPARE(o.Check_Param[I::TypeGaz]->checkState(), Qt::Checked);
            o.Cmd_Annuler->click();
        });
        const QString cible = n.env.chemin(QStringLiteral("export.xlsx"));
        n.env.dialogues.choisir(cible);
        n.declencher("mnuConvertirXLS");
        QVERIFY(!Classeur(cible).titres().contains(QStringLiteral("Diamètre")));

        QPointer<Frm_OptionExcel> premiere;
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [&](Frm_OptionExcel &o) {
            premiere = &o;
            o.Check_Param[I::StickOut]->click();
            o.close();
        });
        QTRY_VERIFY(!premiere);
        QCOMPARE(stocke(I::StickOut), QString());
        QCOMPARE(n.options().etats(), OptionsXLS::toutesCochees());
    }

    // Enter moves along the chain; Valider disabled, Enter in the last box stays there; Escape
    // closes nothing.
    void optionsClavier()
    {
        Navigateur n;
        n.afficher();
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            o.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &o);
            for (const auto &[de, vers] : {std::pair{4, 19}, std::pair{27, 42}, std::pair{43, 5}, std::pair{44, 28},
                                           std::pair{39, 12}, std::pair{38, 39}, std::pair{7, 40}}) {
                o.Check_Param[std::size_t(de)]->setFocus();
                QTest::keyClick(o.Check_Param[std::size_t(de)], Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), o.Check_Param[std::size_t(vers)]);
                QCOMPARE(o.Check_Param[std::size_t(de)]->checkState(), Qt::Checked);
            }
            o.Check_Param[I::Self]->setFocus();
            QTest::keyClick(o.Check_Param[I::Self], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), o.Cmd_Valider);
            QTest::keyClick(&o, Qt::Key_Escape);
            QVERIFY(o.isVisible());

            OptionsXLS::Etats rien{};
            o.definirEtats(rien);
            o.Check_Param[I::Self]->setFocus();
            QTest::keyClick(o.Check_Param[I::Self], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), o.Check_Param[I::Self]);
            o.Cmd_Annuler->click();
        });
    }
};

QTEST_MAIN(TestFrmOptionExcel)
#include "TestFrmOptionExcel.moc"
