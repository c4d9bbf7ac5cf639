#include "Modele.h"

#include <QString>
