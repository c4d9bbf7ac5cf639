#include "platform/DialoguesQt.h"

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
