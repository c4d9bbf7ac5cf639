#pragma once

#include "EnvironnementTest.h"
#include "SondeForm1.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>

class QDialog;

// What window tests share: a main window over a fresh program folder and settings file (with
// scripted dialogs and a clock that does not wait), controls found by their objectName, and a
// sheet put into the window as a program fill (Form1::poserFiche). What the window keeps to itself
// is reached through the probe s.
class FenetreTest
{
public:
    // ligneCommande: as the program's command line; empty for a new sheet.
    explicit FenetreTest(const QString &ligneCommande = {});
    // The command line from what the test writes into the fresh folder first (a sheet file).
    explicit FenetreTest(const std::function<QString(EnvironnementTest &)> &preparer);

    EnvironnementTest env;
    Form1 f;
    SondeForm1 s{f}; // what the window keeps to itself

    // Shows the window, waits for the end of the splash and makes it active, so that the focus
    // and keys reach its fields as they do for a user.
    void afficher();

    // Makes the window active again, as a window manager does once a message box over it closes.
    void activer();

    // The focus goes to a box that has no rule, so the field that had it is left.
    void quitter();
};

// A new window shown and active, the French locale set as in the sheet's examples: for the tests
// that type into the fields.
std::unique_ptr<FenetreTest> fenetreAffichee();

// The control of that objectName under parent; fails the test when there is none.
template <typename T = QWidget>
T *controle(const QObject *parent, const QString &nom)
{
    T *c = parent->findChild<T *>(nom);
    if (!c)
        qFatal("no control named %s", qPrintable(nom));
    return c;
}

template <typename T = QWidget>
T *controle(const QObject &parent, const QString &nom)
{
    return controle<T>(&parent, nom);
}

// A left click on the button or box of that objectName.
void cliquer(const QObject *parent, const QString &nom);

// Runs the steps in the modal dialog once it is up and active (the call that opens it comes
// next). A dialog the steps leave open is closed, so that a failed step reports instead of hanging.
void pendantModale(QObject *contexte, std::function<void(QDialog *)> etapes);
