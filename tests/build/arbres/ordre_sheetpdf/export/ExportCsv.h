#pragma once

#include "archive/BaseArchive.h"
