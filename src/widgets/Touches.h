#pragma once

#include <QtGlobal>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;

// What the windows' key rules see of Qt's keyboard and focus events.
namespace Touches {

// The Windows virtual-key code of a key (CodesTouches.h), which the key rules compare.
int codeTouche(const QKeyEvent *touche);

// A key of the keyboard, whatever the layout and the modifiers make it give: on a French keyboard
// the "2" key gives "2" with Shift and "é" without, and Shift may come up before it.
struct ToucheMaterielle
{
    enum class Source {
        CodeClavier,     // the platform's code of the key: X's key code, Windows' scan code
        ToucheVirtuelle, // the platform's virtual key, where it gives no code of the key
        CleQt,           // Qt's key, for a key that comes with neither (sent by a program)
    };
    Source source;
    quint32 code;

    bool operator==(const ToucheMaterielle &) const = default;
};
ToucheMaterielle toucheMaterielle(const QKeyEvent *touche);

// The character a key types, as the key rules see it: Enter and Backspace by their codes (13,
// 8), a printable character as itself, 0 for a key that types nothing (arrows, Delete,
// shortcuts). A key that types more than one code unit gives its first one, which the filter
// refuses, so no text reaches a field past the filter.
char16_t caractereTape(const QKeyEvent *touche);

// Focus leaving for a menu, the list of a box or another window: no leave of the field.
bool focusHorsFenetre(const QEvent *focus);

// The line a field is typed into: a combo box's own line, or the text box itself.
QLineEdit *ligne(QObject *controle);

} // namespace Touches
