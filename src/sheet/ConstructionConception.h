#pragma once

#include "ConceptionForm1.h"

#include <QHash>
#include <QString>

#include <span>

class QWidget;

// A window built from its design table: every control made under `racine` (or under the frame
// the table names), at its place converted from twips, with its font, colours, caption, tooltip
// and visibility; labels and shapes are drawn under the other controls, shapes lowest. Returns
// the controls by name. Picture places named "ImageRedim..." or "Ima_LogoSR" are picture
// controls; other pictures are plain labels for the design's own drawings.
QHash<QString, QWidget *> construireConception(std::span<const ControleConception> conception, QWidget *racine);

// Pixels of a length in twips of the design.
int pixelsConception(double twips);
