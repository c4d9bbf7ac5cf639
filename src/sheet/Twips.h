#pragma once

#include "sheet/ConceptionForm1.h"

#include <QRect>

// The windows' designs give places and sizes in twips, 15 to a pixel at 96 dots per inch.
inline QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    const int t = ConceptionForm1::TwipsParPixel;
    return {gauche / t, haut / t, largeur / t, hauteur / t};
}
