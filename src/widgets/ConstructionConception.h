#pragma once

#include "ControleConception.h"

#include <QHash>
#include <QString>

#include <span>

class QWidget;

// A window built from its design table: every control made under `racine` (or under the frame
// the table names), at its place converted from twips, with its font, colours, caption, tooltip
// and visibility; labels and shapes are drawn under the other controls, shapes lowest. Returns
// the controls by name. Picture places named "ImageRedim..." or "Ima_LogoSR" are the picture
// controls `image` makes; other pictures are plain labels for the design's own drawings.
using FabriqueImage = QWidget *(*)(QWidget *parent);
QHash<QString, QWidget *> construireConception(std::span<const ControleConception> conception, QWidget *racine,
                                               FabriqueImage image);
