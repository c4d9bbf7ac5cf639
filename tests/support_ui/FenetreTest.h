#pragma once

#include "EnvironnementTest.h"

#include "sheet/Form1.h"

#include <QObject>
#include <QString>
#include <QTest>

// What window tests share: a main window over a fresh program folder and settings file (with
// scripted dialogs and a clock that does not wait), controls found by their objectName, and a
// sheet put into the window as a program fill.
class FenetreTest
{
public:
    // ligneCommande: as the program's command line; empty for a new sheet.
    explicit FenetreTest(const QString &ligneCommande = {});

    EnvironnementTest env;
    Form1 f;

    // Shows the window, waits for the end of the splash and makes it active, so that the focus
    // and keys reach its fields as they do for a user.
    void afficher();
};

// The control of that objectName under parent; fails the test when there is none.
template <typename T = QWidget>
T *controle(const QObject &parent, const QString &nom)
{
    T *c = parent.findChild<T *>(nom);
    if (!c)
        qFatal("no control named %s", qPrintable(nom));
    return c;
}
