#pragma once

#include "platform/Langue.h"
#include "sheetmodel/NomsChamps.h"
