// Linked into the tests of what the screen shows (trevolux_add_test's ECRAN) only. On X, Qt looks for
// the user's session bus twice: its accessibility bridge, once a control first changes, and its
// generic theme, for a menu bar a desktop would show in its own. The first look starts Qt's D-Bus
// thread for the rest of the run and, where no bus is named (DBUS_SESSION_BUS_ADDRESS unset, as on a
// machine without a desktop), has libdbus start one, in a child it forks. Neither is the program's
// work, and both came into the sanitizers' reports of the tests: the leak checker ran in that child
// and found a block of libdbus, and the thread sanitizer took Qt's hand-overs with its D-Bus thread,
// made under Qt's own locks, for races (a text Qt made there and freed on the main thread, an event
// the other way), with no frame of the program in them.
//
// The tests run as on a machine that has no session bus, without the thread: this definition comes
// before Qt's own through the dynamic linker, as those of PassagesQt.cpp do, and gives a connection to
// no bus without starting anything. The bridge and the theme then do without, as they do wherever the
// bus cannot be reached; the program's code is the same.
#include <QDBusConnection>
#include <QString>

QDBusConnection QDBusConnection::sessionBus()
{
    return QDBusConnection(QString());
}
