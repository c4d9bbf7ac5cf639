#include "platform/DialoguesQt.h"
#include "platform/LangueInterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The real message box: its buttons, default button and icon, and the answer numbers it gives.
class TestDialoguesQt : public QObject
{
    Q_OBJECT

    // Presses a key in the next message box to appear, and reads what it shows.
    void appuyerDansLaBoite(int touche, QStringList *boutons, QMessageBox::Icon *icone, QString *titre)
    {
        QTimer::singleShot(0, this, [=] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!boite)
                return;
            for (QAbstractButton *b : boite->buttons())
                boutons->append(b->text().remove(QLatin1Char('&')));
            *icone = boite->icon();
            *titre = boite->windowTitle();
            QTest::keyClick(boite, Qt::Key(touche));
        });
    }

    // Shows a message and tells whether its box keeps above other windows.
    bool boiteAuDessus()
    {
        bool dessus = false;
        QTimer::singleShot(0, this, [&] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!boite)
                return;
            dessus = boite->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            QTest::keyClick(boite, Qt::Key_Return);
        });
        DialoguesQt().message(QStringLiteral("Refus"), Boutons::OK, Icone::Critique);
        return dessus;
    }

private slots:
    void reponses_data()
    {
        QTest::addColumn<Boutons>("boutons");
        QTest::addColumn<BoutonDefaut>("defaut");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<int>("nombreBoutons");
        QTest::addRow("Yes No Cancel, Enter on Cancel") << Boutons::OuiNonAnnuler << BoutonDefaut::Troisieme << int(Qt::Key_Return) << int(Reponse::Annuler) << 3;
        QTest::addRow("Yes No Cancel, Enter on Yes") << Boutons::OuiNonAnnuler << BoutonDefaut::Premier << int(Qt::Key_Return) << int(Reponse::Oui) << 3;
        QTest::addRow("Yes No, Enter on No") << Boutons::OuiNon << BoutonDefaut::Deuxieme << int(Qt::Key_Return) << int(Reponse::Non) << 2;
        QTest::addRow("Yes No Cancel, Escape") << Boutons::OuiNonAnnuler << BoutonDefaut::Premier << int(Qt::Key_Escape) << int(Reponse::Annuler) << 3;
        QTest::addRow("OK") << Boutons::OK << BoutonDefaut::Premier << int(Qt::Key_Return) << int(Reponse::OK) << 1;
        QTest::addRow("OK, Escape") << Boutons::OK << BoutonDefaut::Premier << int(Qt::Key_Escape) << int(Reponse::OK) << 1;
    }
    void reponses()
    {
        QFETCH(Boutons, boutons);
        QFETCH(BoutonDefaut, defaut);
        QFETCH(int, touche);
        QFETCH(int, reponse);
        QFETCH(int, nombreBoutons);
        DialoguesQt d;
        QStringList vus;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QString titre;
        appuyerDansLaBoite(touche, &vus, &icone, &titre);
        QCOMPARE(d.message(QStringLiteral("Voulez vous sauvegarder ?"), boutons, Icone::Question,
                           QStringLiteral("Demande de sauvegarde"), defaut),
                 reponse);
        QCOMPARE(vus.size(), nombreBoutons);
        QCOMPARE(icone, QMessageBox::Question);
        QCOMPARE(titre, QStringLiteral("Demande de sauvegarde"));
    }

    // The buttons speak the interface language.
    void boutonsDansLaLangue_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<Boutons>("boutons");
        QTest::addColumn<QStringList>("textes");
        QTest::addRow("French, Yes No Cancel") << "Fr" << Boutons::OuiNonAnnuler << QStringList{"Oui", "Non", "Annuler"};
        QTest::addRow("French, Abort Retry Ignore") << "Fr" << Boutons::AbandonReessayerIgnorer
                                                    << QStringList{"Abandonner", "Réessayer", "Ignorer"};
        QTest::addRow("French, OK Cancel") << "Fr" << Boutons::OKAnnuler << QStringList{"OK", "Annuler"};
        QTest::addRow("English, Yes No Cancel") << "En" << Boutons::OuiNonAnnuler << QStringList{"Yes", "No", "Cancel"};
        QTest::addRow("English, Retry Cancel") << "En" << Boutons::ReessayerAnnuler << QStringList{"Retry", "Cancel"};
    }
    void boutonsDansLaLangue()
    {
        QFETCH(QString, langue);
        QFETCH(Boutons, boutons);
        QFETCH(QStringList, textes);
        LangueInterface::definir(langue);
        DialoguesQt d;
        QStringList vus;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QString titre;
        appuyerDansLaBoite(Qt::Key_Escape, &vus, &icone, &titre);
        d.message(QStringLiteral("Texte"), boutons, Icone::Question);
        LangueInterface::definir(QStringLiteral("Fr"));
        vus.sort();
        textes.sort();
        QCOMPARE(vus, textes);
    }

    // A message shown while the splash is up (a refusal at start-up) comes on top of it.
    void auDessusDuSplash()
    {
        QWidget splash(nullptr, Qt::SplashScreen);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QVERIFY(boiteAuDessus());
        splash.hide();
        QVERIFY(!boiteAuDessus());
    }

    void sansTitrePrendLeNomDuProgramme()
    {
        DialoguesQt d;
        QStringList vus;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QString titre;
        appuyerDansLaBoite(Qt::Key_Return, &vus, &icone, &titre);
        d.message(QStringLiteral("Texte"), Boutons::OK, Icone::Critique);
        QCOMPARE(titre, QStringLiteral("TestDialoguesQt"));
        QCOMPARE(icone, QMessageBox::Critical);
    }

    // The input box gives what was typed, and nothing when it is cancelled.
    void saisie_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("texte");
        QTest::addRow("OK") << int(Qt::Key_Return) << "12";
        QTest::addRow("Cancel") << int(Qt::Key_Escape) << "";
    }
    void saisie()
    {
        QFETCH(int, touche);
        QFETCH(QString, texte);
        DialoguesQt d;
        QString invite;
        QString titre;
        QTimer::singleShot(0, this, [&] {
            auto *boite = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!boite)
                return;
            invite = boite->labelText();
            titre = boite->windowTitle();
            boite->setTextValue(QStringLiteral("12"));
            QTest::keyClick(boite, Qt::Key(touche));
        });
        QCOMPARE(d.saisie({QStringLiteral("indiquez le n° du paramètre"), {}}), texte);
        QCOMPARE(invite, QStringLiteral("indiquez le n° du paramètre"));
        QCOMPARE(titre, QStringLiteral("TestDialoguesQt"));
    }
};

QTEST_MAIN(TestDialoguesQt)
#include "TestDialoguesQt.moc"
