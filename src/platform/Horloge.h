#pragma once

// The program's deliberate waits (banners shown for a moment, short pauses, the splash) all go
// through this clock, which tests run at zero so that nothing in them sleeps.
namespace Horloge {

// 1 for real time, 0 for no waiting at all.
void definirEchelle(double echelle);

// The duration to give a timer or a pause of the given length.
int duree(int millisecondes);

// The one wait of a command that is still running (a banner to be read, a pause, a progress count
// to show): the windows repaint and the timers run, but the user's keys and clicks stay in their
// queue until the command has returned, so that no other command starts inside this one. With 0
// (or at the tests' scale) it is one pass over what is due. A dialog the command then opens runs
// its own loop, which takes the user's answer and, first, the input held until then: what was
// meant for the window the dialog blocks goes nowhere.
void attendre(int millisecondes);

// The wait of a command whose dialog has just closed, before the work it asked for: the windows
// repaint where the dialog stood. The display hands that area over a few milliseconds after the
// dialog has gone, later where a window manager first takes the dialog's frame away; one pass often
// comes before it, and the closed dialog would stay drawn over the window while the work runs.
inline constexpr int ApresDialogue = 50; // ms

} // namespace Horloge
