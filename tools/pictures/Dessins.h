#pragma once

#include "joints/ImagesProgramme.h"

#include <QImage>

// Draws one picture of the program folder, at its box's size, from what the catalogue says it
// shows.
QImage dessiner(const ImagesProgramme::Image &image);
