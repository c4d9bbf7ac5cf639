/*
 * Sets up and drives the main window for tests. Members are built in declaration order (env, f,
 * s), so preparer already receives a constructed environment before the window is made. afficher
 * shows the window, waits for Timer2 to stop, then activates it. pendantModale queues steps to run
 * inside a modal dialog's own event loop.
 */
#include "FenetreTest.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

FenetreTest::FenetreTest(const QString &ligneCommande)
    : f(ligneCommande)
{}

FenetreTest::FenetreTest(const std::function<QString(EnvironnementTest &)> &preparer)
    : f(preparer(env))
{}

void FenetreTest::afficher()
{
    f.show();
    // QTRY_VERIFY processes events while it polls, so the timer can run out; the test fails if it
    // is still active at the macro's timeout.
    QTRY_VERIFY(!s.Timer2->isActive());
    activer();
}

void FenetreTest::activer()
{
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

void FenetreTest::quitter()
{
    s.TB_Energie->setFocus(Qt::MouseFocusReason);
}

std::unique_ptr<FenetreTest> fenetreAffichee()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto fenetre = std::make_unique<FenetreTest>();
    fenetre->afficher();
    return fenetre;
}

void cliquer(const QObject *parent, const QString &nom)
{
    QTest::mouseClick(controle<QAbstractButton>(parent, nom), Qt::LeftButton);
}

void pendantModale(QObject *contexte, std::function<void(QDialog *)> etapes)
{
    // A zero timer fires only once an event loop runs, here the modal's exec() from the call that
    // follows. A failing QVERIFY returns from this lambda only, not from the test.
    QTimer::singleShot(0, contexte, [etapes] {
        auto *fenetre = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(fenetre);
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        etapes(fenetre);
        // The dialog is rejected only if the steps left this same dialog open and topmost; one the
        // steps closed, or one they opened over it, is left alone.
        if (fenetre->isVisible() && QApplication::activeModalWidget() == fenetre)
            fenetre->reject();
    });
}
