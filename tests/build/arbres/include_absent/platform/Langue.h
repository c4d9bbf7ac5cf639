#pragma once

// The compiler stops at a file it does not find: what follows it is never read.
#include "platform/Absent.h"
#include "sheet/Form1.h"
