#include "haut/Haut.h"
