#pragma once

#include "platform/Langue.h"

#include <QString>

class ImageRedim;

// Pastes the clipboard's picture into a picture place with the given mode. The picture goes
// through the work file Temp.bmp of the run's working folder (DossierExecution), whose path goes
// to *chemin, and is deleted after; the clipboard is then emptied. False, with nothing changed,
// when the clipboard holds no picture, or one that cannot be pasted (too large, unreadable), the
// work file cannot be written or the system refuses the memory the paste needs at any step (the
// user is told of these).
bool collerImage(ImageRedim &place, const QString &mode, Langue langue, QString *chemin);
