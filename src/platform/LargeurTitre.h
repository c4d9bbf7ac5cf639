#pragma once

#include <QString>

// The width a window needs for the window manager to show its whole title: the title in the bold
// font title bars use, measured with the program's font (the manager's own is not known to it),
// and room for the bar's icon and its three buttons. A window narrower than that has its title
// cut ("L…e" for "List Usine").
int largeurTitre(const QString &titre);
