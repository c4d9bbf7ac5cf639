#include "platform/DialoguesQt.h"
#include "platform/Erreur.h"
#include "platform/LangueInterface.h"
#include "platform/LargeurTitre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Qt's file dialog reads the folders it shows on a thread of its own, which hands what it read to
// the dialog as queued calls through the main thread's event queue: the calls' allocations, their
// insertions in the queue and their deletions are guarded by Qt's mutexes, futexes the thread
// sanitizer does not see, and come from functions of Qt's core library that have no name in its
// reports, which no suppression can name. No code of the program runs on that thread: the thread
// sanitizer's build leaves the tests of the file dialog to the other builds.
#if defined(__SANITIZE_THREAD__)
#define SAUTER_DIALOGUE_FICHIER()                                                                                      \
    QSKIP("the thread sanitizer cannot follow the queued calls of the file dialog's own thread")
#else
#define SAUTER_DIALOGUE_FICHIER() static_cast<void>(0)
#endif

// The real message box: its buttons, default button and icon, and the answer numbers it gives.
class TestDialoguesQt : public QObject
{
    Q_OBJECT

    // Presses a key in the next message box to appear, and reads what it shows.
    void appuyerDansLaBoite(int touche, QStringList *boutons, QMessageBox::Icon *icone, QString *titre,
                            QString *texte = nullptr)
    {
        QTimer::singleShot(0, this, [=] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!boite)
                return;
            for (QAbstractButton *b : boite->buttons())
                boutons->append(b->text().remove(QLatin1Char('&')));
            *icone = boite->icon();
            *titre = boite->windowTitle();
            if (texte)
                *texte = boite->text();
            QTest::keyClick(boite, Qt::Key(touche));
        });
    }

    // Types a name in the file dialog open now and presses Enter, as the user does. With texte,
    // the dialog is expected to answer with a message box over it: what it shows is read and it
    // is closed with Escape.
    void taperNom(const QString &nom, QString *texte = nullptr, QStringList *boutons = nullptr)
    {
        auto *f = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(f);
        auto *edition = f->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edition);
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QString titre;
        if (texte)
            appuyerDansLaBoite(Qt::Key_Escape, boutons, &icone, &titre, texte);
        edition->setText(nom);
        QTest::keyClick(edition, Qt::Key_Return);
        if (boutons)
            boutons->sort();
    }

    static DialogueFichier enregistrementDans(const QString &dossier)
    {
        DialogueFichier d;
        d.sorte = DialogueFichier::Sorte::Enregistrer;
        d.dossierDepart = dossier;
        d.dossierExistant = true;
        return d;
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
        // clang-format off
        QTest::addRow("Yes No Cancel, Enter on Cancel") << Boutons::OuiNonAnnuler << BoutonDefaut::Troisieme << int(Qt::Key_Return) << int(Reponse::Annuler) << 3;
        QTest::addRow("Yes No Cancel, Enter on Yes") << Boutons::OuiNonAnnuler << BoutonDefaut::Premier << int(Qt::Key_Return) << int(Reponse::Oui) << 3;
        QTest::addRow("Yes No, Enter on No") << Boutons::OuiNon << BoutonDefaut::Deuxieme << int(Qt::Key_Return) << int(Reponse::Non) << 2;
        QTest::addRow("Yes No Cancel, Escape") << Boutons::OuiNonAnnuler << BoutonDefaut::Premier << int(Qt::Key_Escape) << int(Reponse::Annuler) << 3;
        QTest::addRow("OK") << Boutons::OK << BoutonDefaut::Premier << int(Qt::Key_Return) << int(Reponse::OK) << 1;
        QTest::addRow("OK, Escape") << Boutons::OK << BoutonDefaut::Premier << int(Qt::Key_Escape) << int(Reponse::OK) << 1;
        // clang-format on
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
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<Boutons>("boutons");
        QTest::addColumn<QStringList>("textes");
        // clang-format off
        QTest::addRow("French, Yes No Cancel") << Langue::Fr << Boutons::OuiNonAnnuler << QStringList{"Oui", "Non", "Annuler"};
        QTest::addRow("French, Abort Retry Ignore") << Langue::Fr << Boutons::AbandonReessayerIgnorer
                                                    << QStringList{"Abandonner", "Réessayer", "Ignorer"};
        QTest::addRow("French, OK Cancel") << Langue::Fr << Boutons::OKAnnuler << QStringList{"OK", "Annuler"};
        QTest::addRow("English, Yes No Cancel") << Langue::En << Boutons::OuiNonAnnuler << QStringList{"Yes", "No", "Cancel"};
        QTest::addRow("English, Retry Cancel") << Langue::En << Boutons::ReessayerAnnuler << QStringList{"Retry", "Cancel"};
        // clang-format on
    }
    void boutonsDansLaLangue()
    {
        QFETCH(Langue, langue);
        QFETCH(Boutons, boutons);
        QFETCH(QStringList, textes);
        LangueInterface::definir(langue);
        DialoguesQt d;
        QStringList vus;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QString titre;
        appuyerDansLaBoite(Qt::Key_Escape, &vus, &icone, &titre);
        d.message(QStringLiteral("Texte"), boutons, Icone::Question);
        LangueInterface::definir(Langue::Fr);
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

    // A box without a title of its own shows the program's name, as the about box does: the
    // program's refusals and failures as much as the product's messages.
    void sansTitrePrendLeNomDuProgramme_data()
    {
        QTest::addColumn<QString>("sorte");
        QTest::addColumn<QMessageBox::Icon>("attendue");
        QTest::addRow("message") << "message" << QMessageBox::Critical;
        QTest::addRow("refusal") << "refus" << QMessageBox::Information;
        QTest::addRow("memory refused") << "memoire" << QMessageBox::Warning;
    }
    void sansTitrePrendLeNomDuProgramme()
    {
        QFETCH(QString, sorte);
        QFETCH(QMessageBox::Icon, attendue);
        DialoguesQt d;
        installerDialogues(&d);
        const auto desinstaller = qScopeGuard([] { installerDialogues(nullptr); });
        QStringList vus;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QString titre;
        appuyerDansLaBoite(Qt::Key_Return, &vus, &icone, &titre);
        const QString fichier = QStringLiteral("/tmp/ArchiveHL.trvd");
        if (sorte == QLatin1String("message"))
            d.message(QStringLiteral("Texte"), Boutons::OK, Icone::Critique);
        else if (sorte == QLatin1String("refus"))
            signaler({Erreur::Cause::Refus, QStringLiteral("Le fichier %1 n'est pas remplacé."),
                      QStringLiteral("The file %1 is not replaced."), fichier},
                     Langue::Fr);
        else
            signaler(Erreur::memoireRefusee(fichier), Langue::Fr);
        QCOMPARE(titre, QStringLiteral("TestDialoguesQt"));
        QCOMPARE(icone, attendue);
    }

    // A save dialog that wants an existing folder refuses a name in a missing one as the dialog
    // itself: its message over it, and it stays open for another name.
    void enregistrerDansUnDossierInexistant()
    {
        SAUTER_DIALOGUE_FICHIER();
        QTemporaryDir dossier;
        const QString absent = dossier.filePath(QStringLiteral("absent/fiche.trvx"));
        const QString present = dossier.filePath(QStringLiteral("fiche.trvx"));
        QString refus;
        QStringList boutons;
        bool resteOuvert = false;
        QTimer::singleShot(0, this, [&] {
            taperNom(absent, &refus, &boutons);
            resteOuvert = QApplication::activeModalWidget() != nullptr;
            taperNom(present);
        });
        QCOMPARE(DialoguesQt().fichier(enregistrementDans(dossier.path())), present);
        QCOMPARE(refus, messageDossierIntrouvable(absent));
        QVERIFY(resteOuvert);
    }

    // The save dialog's own boxes (the file to replace, the folder not found) show the dialog's
    // title whole, however short their text.
    void boitesDuDialogueAussiLargesQueSonTitre_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addRow("file to replace") << "fiche.trvx";
        QTest::addRow("folder not found") << "absent/fiche.trvx";
    }
    void boitesDuDialogueAussiLargesQueSonTitre()
    {
        SAUTER_DIALOGUE_FICHIER();
        QFETCH(QString, nom);
        QTemporaryDir dossier;
        QVERIFY(QFile(dossier.filePath(QStringLiteral("fiche.trvx"))).open(QIODevice::WriteOnly));
        DialogueFichier d = enregistrementDans(dossier.path());
        d.titre = QStringLiteral("Sauver une Fiche Paramètre MIG/MAG dans un dossier de l'atelier");
        int largeur = 0;
        QString titre;
        QTimer::singleShot(0, this, [&] {
            auto *f = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(f);
            QTimer::singleShot(0, this, [&] {
                QWidget *boite = QApplication::activeModalWidget();
                QVERIFY(qobject_cast<QMessageBox *>(boite));
                largeur = boite->width();
                titre = boite->windowTitle();
                QTest::keyClick(boite, Qt::Key_Escape);
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
            });
            auto *edition = f->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edition->setText(nom);
            QTest::keyClick(edition, Qt::Key_Return);
        });
        QCOMPARE(DialoguesQt().fichier(d), QString());
        QCOMPARE(titre, d.titre);
        QVERIFY2(largeur >= largeurTitre(titre), qPrintable(QString::number(largeur)));
    }

    // Qt's own words in its dialogs speak the interface language: the input box's buttons, and
    // the save dialog's question before it replaces a file, with its buttons.
    void motsDeQtDansLaLangue_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QStringList>("boutonsSaisie");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("boutonsQuestion");
        QTest::addRow("French") << Langue::Fr << QStringList{"Annuler", "OK"} << "Le fichier fiche.trvx existe déjà"
                                << QStringList{"Non", "Oui"};
        QTest::addRow("English") << Langue::En << QStringList{"Cancel", "OK"} << "fiche.trvx already exists"
                                 << QStringList{"No", "Yes"};
    }
    void motsDeQtDansLaLangue()
    {
        SAUTER_DIALOGUE_FICHIER();
        QFETCH(Langue, langue);
        QFETCH(QStringList, boutonsSaisie);
        QFETCH(QString, question);
        QFETCH(QStringList, boutonsQuestion);
        LangueInterface::definir(langue);
        const auto boutons = [](const QWidget *w) {
            QStringList textes;
            for (const QAbstractButton *b : w->findChildren<QAbstractButton *>())
                textes.append(b->text().remove(QLatin1Char('&')));
            textes.sort();
            return textes;
        };

        QStringList vus;
        QTimer::singleShot(0, this, [&] {
            QWidget *boite = QApplication::activeModalWidget();
            QVERIFY(boite);
            vus = boutons(boite);
            QTest::keyClick(boite, Qt::Key_Escape);
        });
        DialoguesQt().saisie({QStringLiteral("Numéro"), {}});
        QCOMPARE(vus, boutonsSaisie);

        QTemporaryDir dossier;
        QVERIFY(QFile(dossier.filePath(QStringLiteral("fiche.trvx"))).open(QIODevice::WriteOnly));
        QString texte;
        QStringList vusQuestion;
        QTimer::singleShot(0, this, [&] {
            taperNom(QStringLiteral("fiche.trvx"), &texte, &vusQuestion);
            if (QWidget *f = QApplication::activeModalWidget())
                QTest::keyClick(f, Qt::Key_Escape);
        });
        QCOMPARE(DialoguesQt().fichier(enregistrementDans(dossier.path())), QString());
        LangueInterface::definir(Langue::Fr);
        QVERIFY2(texte.startsWith(question), qPrintable(texte));
        QCOMPARE(vusQuestion, boutonsQuestion);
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
