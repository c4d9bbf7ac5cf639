#pragma once

#include "EnvironnementTest.h"

#include "sheet/BoiteCombo.h"
#include "sheet/Form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>

// A main window over a fresh program folder, shown and active once its start is over, so that
// focus and keys reach its fields as they do for a user. French locale, as the sheet's examples.
class FenetreActive
{
public:
    FenetreActive()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        f.show();
        QTRY_VERIFY(!f.Timer2->isActive());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
    }

    EnvironnementTest env;
    Form1 f;

    // The name of the control that has the focus, "" for none.
    static QString focus()
    {
        const QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    // Gives the focus to a field as a click would, with its select-all.
    static void entrer(QWidget *champ)
    {
        champ->setFocus(Qt::MouseFocusReason);
    }

    // Each character as a key typing it, letters with accents and others included.
    static void frapper(QWidget *champ, const QString &touches)
    {
        for (QChar c : touches) {
            if (c.unicode() < 0x80)
                QTest::keyClick(champ, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // The field takes these keys, as typed over its selected text.
    static void taper(BoiteCombo *champ, const QString &touches)
    {
        entrer(champ);
        champ->lineEdit()->selectAll();
        frapper(champ, touches);
    }

    // The focus goes to a box that has no rule, so the field that had it is left.
    void quitter() { f.TB_Energie->setFocus(Qt::MouseFocusReason); }
};
