#pragma once

#include <QString>

class QWidget;

// The width a window needs for the window manager to show its whole title: the title in the bold
// font title bars use, measured with the program's font (the manager's own is not known to it),
// and room for the bar's icon and its three buttons. A window narrower than that has its title
// cut ("L…e" for "List Usine").
int largeurTitre(const QString &titre);

// A window of fixed size, its design's width, made wider to the right where its title needs it:
// its controls stay where the design puts them. Called on each change of the title.
void elargirAuTitre(QWidget &fenetre, int largeurConception);
