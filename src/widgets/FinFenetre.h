#pragma once

#include <QList>

class QObject;

// The end of a window. Its destructor runs first, then Qt destroys the window's controls, which
// still send events and signals as they go: the control that has the focus gives it up, and a
// field's leave rule would write its pick list and the undo stack of a window whose members are
// gone. Nothing of the window's own code may take them: once its destruction has begun, no event
// filter, timer or slot of the window runs.
namespace FinFenetre {

// Called first in a window's destructor: the window and its parts (the objects made to take its
// events and signals: a filter of its fields, its commands) are taken away as event filters of every
// object of the window and of the parts, and disconnected from their signals, a timer's tick
// included. A null part is skipped.
void couper(QObject &fenetre, const QList<QObject *> &parties = {});

} // namespace FinFenetre
