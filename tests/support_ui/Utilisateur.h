#pragma once

#include <QKeyCombination>
#include <QPoint>
#include <QString>

class QWidget;
class QWindow;

// The user's keys and clicks as the display hands them to the program: queued where the platform
// queues them, and delivered only when the event loop takes the user's input next. QTest's keys and
// clicks are sent at once, past that queue; these are what a wait that holds the input holds.
namespace Utilisateur {

// A key goes to `fenetre`, or, when it is null, to the window that has the focus once the key is
// delivered: with a window manager, the window it made active. Without one, a key reaches the
// window under the pointer, active or not: pass that window.
void appuyer(Qt::Key touche, Qt::KeyboardModifiers modificateurs = {}, QWindow *fenetre = nullptr);
void relacher(Qt::Key touche, Qt::KeyboardModifiers modificateurs = {}, QWindow *fenetre = nullptr);
void frapper(Qt::Key touche, Qt::KeyboardModifiers modificateurs = {}, QWindow *fenetre = nullptr);

// A key as the X display hands it over: what the layout and the modifiers make of it (Qt's key, the
// text, the key symbol) and the key the finger is on (the key code), which neither changes.
struct ToucheX
{
    Qt::Key touche;
    QString texte;
    quint32 code;
    quint32 symbole;
};
// The modifiers are those down before the key, as X's event gives them in its state: a Shift going
// down comes without Shift, coming up with it.
void appuyer(const ToucheX &touche, Qt::KeyboardModifiers modificateurs, QWindow *fenetre = nullptr);
void relacher(const ToucheX &touche, Qt::KeyboardModifiers modificateurs, QWindow *fenetre = nullptr);

// A shortcut as fingers make it: the modifiers down, the key down and up, the modifiers up.
void raccourci(QKeyCombination combinaison, QWindow *fenetre = nullptr);

// A left click at that point of the widget (its middle by default), delivered to the widget's window
// (a window a modal one blocks takes no click).
void cliquer(const QWidget *widget, QPoint point = {-1, -1});

// Runs the event loop until the program has taken everything queued.
void livrer();

} // namespace Utilisateur
