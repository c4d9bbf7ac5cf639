#pragma once

#include "bas/Bas.h"
#include "haut/Haut.h"
