#pragma once

#include "sheetmodel/Calculs.h"
