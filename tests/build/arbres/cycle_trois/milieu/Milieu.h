#pragma once

#include "bas/Bas.h"
