#pragma once

#include "milieu/Milieu.h"
