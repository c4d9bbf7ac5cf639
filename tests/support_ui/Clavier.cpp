#include "Clavier.h"

#include "widgets/BoiteCombo.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace Clavier {

QString focus()
{
    const QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

void entrer(QWidget *champ)
{
    champ->setFocus(Qt::MouseFocusReason);
}

void frapper(QWidget *champ, const QString &touches)
{
    for (QChar c : touches) {
        if (c.unicode() < 0x80)
            QTest::keyClick(champ, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void taper(BoiteCombo *champ, const QString &touches)
{
    entrer(champ);
    champ->lineEdit()->selectAll();
    frapper(champ, touches);
}

} // namespace Clavier
