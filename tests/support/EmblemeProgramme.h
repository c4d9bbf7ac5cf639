#pragma once

#include <QByteArray>
#include <QImage>

// The safety-bead emblem of the program folder (Images\LogoSR.jpg) in the states the windows must
// cope with: the program's own file, none, or a file that is no picture.
namespace EmblemeProgramme {

// The column "logoSR" and a row per state, for a test's _data().
void lignes();

// Puts the program folder in that state; gives the emblem the windows must then show (the
// built-in one where the folder has none that can be read).
QImage preparer(const QByteArray &logoSR);

} // namespace EmblemeProgramme
