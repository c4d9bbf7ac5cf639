#pragma once

// Through a link of this folder to ../sheet, made in the build folder (liens.txt).
#include "fenetres/Form1.h"
