/*
 * Drives the separator dialog of a browser built by Navigateur and checks which radio button it
 * opens on, then what is stored and what the browser's separator field holds after OK, Annuler or
 * the close box. Each case opens the dialog through the mnuSeparateur menu item and handles it in
 * a callback given to dansLaFenetre. The checks that follow run after that call returns.
 */
#include "NavigateurExport.h"

#include "export/Dlg_Separateur.h"

#include <QPushButton>
#include <QRadioButton>

class TestDlgSeparateur : public QObject
{
    Q_OBJECT

private slots:
    // The dialog opens on the stored separator (";" exactly, otherwise the comma) and OK stores
    // the choice; Annuler and the close box store nothing.
    void separateur_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<int>("preselection");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QString>("apres");
        // clang-format off
        QTest::addRow("nothing stored, OK") << "" << 0 << "OK" << ",";
        // Index 0 of Opt_Separateur is the comma button and 1 the semicolon, so tab and " ;" open
        // on the comma yet stay stored after Annuler.
        QTest::addRow("semicolon stored, comma chosen, OK") << ";" << 1 << "OK virgule" << ",";
        QTest::addRow("comma stored, semicolon chosen, OK") << "," << 0 << "OK point-virgule" << ";";
        QTest::addRow("semicolon stored, comma chosen, Annuler") << ";" << 1 << "Annuler" << ";";
        QTest::addRow("semicolon stored, close box") << ";" << 1 << "fermer" << ";";
        QTest::addRow("tab stored") << "\t" << 0 << "Annuler" << "\t";
        QTest::addRow("\" ;\" stored") << " ;" << 0 << "Annuler" << " ;";
        // clang-format on
    }
    void separateur()
    {
        QFETCH(QString, stocke);
        QFETCH(int, preselection);
        QFETCH(QString, fin);
        QFETCH(QString, apres);
        Navigateur n;
        if (!stocke.isEmpty())
            ReglagesRegistre::ecrire(CleRegistre::Separateur, stocke);
        n.dansLaFenetre<Dlg_Separateur>("mnuSeparateur", [&](Dlg_Separateur &d) {
            QVERIFY(d.Opt_Separateur[std::size_t(preselection)]->isChecked());
            // Only a value of fin ending in point-virgule clicks the semicolon, so the close-box
            // row clicks the comma before closing and must still store nothing.
            if (fin.endsWith(u"point-virgule"))
                d.Opt_Separateur[1]->click();
            else
                d.Opt_Separateur[0]->click();
            if (fin.startsWith(u"OK"))
                d.OKButton->click();
            else if (fin == u"Annuler")
                d.CancelButton->click();
            else
                d.close();
        });
        QVERIFY(!n.convertir().Dlg_Separateur().isVisible());
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::Separateur), apres);
        // str_separateur equals the text stored before the menu was used, even in rows where OK
        // stored another one; it stays empty when nothing was stored.
        QCOMPARE(n.convertir().str_separateur, stocke);
    }

    // An abandoned choice is not shown again: each opening starts from the stored value.
    void separateurAbandonne()
    {
        Navigateur n(Langue::En);
        ReglagesRegistre::ecrire(CleRegistre::Separateur, QStringLiteral(";"));
        n.dansLaFenetre<Dlg_Separateur>("mnuSeparateur", [](Dlg_Separateur &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Dividing choice for file *.CSV"));
            QCOMPARE(d.CancelButton->text(), QStringLiteral("Cancel"));
            d.Opt_Separateur[0]->click();
            d.CancelButton->click();
        });
        n.dansLaFenetre<Dlg_Separateur>("mnuSeparateur", [](Dlg_Separateur &d) {
            // The second opening is on the semicolon again because the comma clicked before Cancel
            // was never stored.
            QVERIFY(d.Opt_Separateur[1]->isChecked());
            d.CancelButton->click();
        });
    }
};

QTEST_MAIN(TestDlgSeparateur)
#include "TestDlgSeparateur.moc"
