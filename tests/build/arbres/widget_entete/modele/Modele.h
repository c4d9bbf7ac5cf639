#pragma once

#include "outils/Texte.h"
