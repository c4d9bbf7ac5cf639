#pragma once

#include "../sheet/Form1.h"
