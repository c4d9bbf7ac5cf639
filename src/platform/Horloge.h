#pragma once

// The program's deliberate waits (banners shown for a moment, short pauses, the splash) all go
// through this clock, which tests run at zero so that nothing in them sleeps.
namespace Horloge {

// 1 for real time, 0 for no waiting at all.
void definirEchelle(double echelle);

// The duration to give a timer or a pause of the given length.
int duree(int millisecondes);

// Waits while the windows keep handling their events.
void attendre(int millisecondes);

} // namespace Horloge
