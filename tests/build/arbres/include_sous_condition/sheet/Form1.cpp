#define AVEC_FICHE
#include "sheet/Form1.h"

#include "platform/Langue.h"
