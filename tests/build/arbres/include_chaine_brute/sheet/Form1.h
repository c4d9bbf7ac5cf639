#pragma once

#include "platform/Langue.h"
