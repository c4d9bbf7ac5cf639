#include "Utilisateur.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The display's connection hands the input it has queued to a loop run inside a command, as X does;
// GLib's main loop never re-enters the source of Qt's own queue, so that a key given while a
// command started by a key waits would, offscreen, wait for that command whatever its wait does.
// The tests that give input this way run on Qt's other dispatcher, which takes it as X does.
void sansGlib()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}
Q_CONSTRUCTOR_FUNCTION(sansGlib)

// The text a key types, for the keys the tests give: a letter (a control character with Ctrl),
// Enter and Escape.
QString texte(Qt::Key touche, Qt::KeyboardModifiers modificateurs)
{
    if (touche >= Qt::Key_A && touche <= Qt::Key_Z) {
        const int rang = touche - Qt::Key_A;
        return QString(QChar(modificateurs & Qt::ControlModifier ? 1 + rang : 'a' + rang));
    }
    if (touche >= Qt::Key_0 && touche <= Qt::Key_9)
        return QString(QChar('0' + (touche - Qt::Key_0)));
    switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        return {};
    }
}

void cle(QEvent::Type type, Qt::Key touche, Qt::KeyboardModifiers modificateurs, QWindow *fenetre)
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        fenetre, type, touche, modificateurs, texte(touche, modificateurs));
}

// X's state bits of the modifiers.
quint32 etatX(Qt::KeyboardModifiers modificateurs)
{
    // clang-format off
    static constexpr std::pair<Qt::KeyboardModifier, quint32> kBits[] = {
        {Qt::ShiftModifier, 1}, {Qt::ControlModifier, 4}, {Qt::AltModifier, 8}};
    // clang-format on
    quint32 etat = 0;
    for (const auto &[modificateur, bit] : kBits) {
        if (modificateurs & modificateur)
            etat |= bit;
    }
    return etat;
}

void cleX(QEvent::Type type, const Utilisateur::ToucheX &t, Qt::KeyboardModifiers modificateurs, QWindow *fenetre)
{
    QWindowSystemInterface::handleExtendedKeyEvent(fenetre, type, t.touche, modificateurs, t.code, t.symbole,
                                                   etatX(modificateurs), t.texte);
}

void souris(const QWidget *widget, QPoint point, Qt::MouseButtons boutons, QEvent::Type type)
{
    const QWidget *fenetre = widget->window();
    const QPoint local = widget->mapTo(fenetre, point);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        fenetre->windowHandle(), local, fenetre->mapToGlobal(local), boutons, Qt::LeftButton, type);
}

} // namespace

namespace Utilisateur {

void appuyer(Qt::Key touche, Qt::KeyboardModifiers modificateurs, QWindow *fenetre)
{
    cle(QEvent::KeyPress, touche, modificateurs, fenetre);
}

void relacher(Qt::Key touche, Qt::KeyboardModifiers modificateurs, QWindow *fenetre)
{
    cle(QEvent::KeyRelease, touche, modificateurs, fenetre);
}

void appuyer(const ToucheX &touche, Qt::KeyboardModifiers modificateurs, QWindow *fenetre)
{
    cleX(QEvent::KeyPress, touche, modificateurs, fenetre);
}

void relacher(const ToucheX &touche, Qt::KeyboardModifiers modificateurs, QWindow *fenetre)
{
    cleX(QEvent::KeyRelease, touche, modificateurs, fenetre);
}

void frapper(Qt::Key touche, Qt::KeyboardModifiers modificateurs, QWindow *fenetre)
{
    appuyer(touche, modificateurs, fenetre);
    relacher(touche, modificateurs, fenetre);
}

void raccourci(QKeyCombination combinaison, QWindow *fenetre)
{
    // clang-format off
    static constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kModificateurs[] = {
        {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}, {Qt::ShiftModifier, Qt::Key_Shift}};
    // clang-format on
    const Qt::KeyboardModifiers tous = combinaison.keyboardModifiers();
    Qt::KeyboardModifiers enfonces;
    for (const auto &[modificateur, touche] : kModificateurs) {
        if (tous & modificateur)
            appuyer(touche, enfonces |= modificateur, fenetre);
    }
    frapper(combinaison.key(), tous, fenetre);
    for (const auto &[modificateur, touche] : kModificateurs) {
        if (tous & modificateur)
            relacher(touche, enfonces &= ~modificateur, fenetre);
    }
}

void cliquer(const QWidget *widget, QPoint point)
{
    if (point == QPoint(-1, -1))
        point = widget->rect().center();
    souris(widget, point, Qt::LeftButton, QEvent::MouseButtonPress);
    souris(widget, point, Qt::NoButton, QEvent::MouseButtonRelease);
}

void livrer()
{
    while (QWindowSystemInterface::windowSystemEventsQueued() > 0)
        QCoreApplication::processEvents();
}

} // namespace Utilisateur
