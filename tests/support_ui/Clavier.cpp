/*
 * Drives keys and focus through QTest on real widgets. frapper sends one key event per character.
 * taper focuses a combo box and selects its line edit first, so the keys replace its text.
 * cliquerPuisTaper records what a real click followed by typing leaves, for QCOMPARE, whose
 * message toString builds.
 */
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
        // ASCII characters go through keyClick, which maps a char to its key. Any other character
        // has no key code, so it is sent as Key_unknown carrying the character as its text.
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

SaisieAuClic cliquerPuisTaper(BoiteCombo *champ, const QString &touches)
{
    SaisieAuClic r;
    QLineEdit *ligne = champ->lineEdit();
    QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(ligne->width() / 2, ligne->height() / 2));
    r.focus = focus();
    r.selection = ligne->selectedText();
    frapper(champ, touches);
    r.texte = champ->texte();
    // This click lands 2 pixels from the left, inside the field that has the focus now, so the
    // result shows whether a click into a focused field keeps a selection.
    QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(2, ligne->height() / 2));
    r.selectionApresSecondClic = ligne->hasSelectedText();
    return r;
}

char *toString(const SaisieAuClic &saisie)
{
    // qstrdup gives QTest a heap copy, which it frees once the message is printed.
    return qstrdup(
        qPrintable(QStringLiteral("focus %1, selected \"%2\", text \"%3\", selected after a second click: %4")
                       .arg(saisie.focus, saisie.selection, saisie.texte)
                       .arg(saisie.selectionApresSecondClic)));
}

} // namespace Clavier
