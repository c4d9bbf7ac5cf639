#include "platform/Chemins.h"
