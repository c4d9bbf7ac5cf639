#include "modele/Modele.h"
