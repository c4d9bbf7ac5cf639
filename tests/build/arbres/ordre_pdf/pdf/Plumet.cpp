#include "joints/Joint.h"
#include "platform/Chemins.h"
