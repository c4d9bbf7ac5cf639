#include "Modele.h"

#include "modele/Unite.h"
