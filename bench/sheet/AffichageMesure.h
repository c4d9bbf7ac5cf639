#pragma once

#include <QtGlobal>

class QWidget;

// The end of one measured start, in the child process that made the window: shows it maximised,
// waits until the platform has exposed it and the events so far are handled, then prints the
// milliseconds since `departNs` (on the clock every process shares, instantNs) and the peak
// memory in kB, the line executerEnfant reads.
void mesurerAffichage(QWidget &fenetre, qint64 departNs);
