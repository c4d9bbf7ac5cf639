#pragma once

// clang-format off
#include \
    "sheet/Form1.h"
// clang-format on
