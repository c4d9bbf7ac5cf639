#include "Rapport.h"

#include "mesures/Mesure.h" // the units a report prints

#include <QString>
