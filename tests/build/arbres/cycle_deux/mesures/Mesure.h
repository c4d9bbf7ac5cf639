#pragma once

#include "Unite.h"
#include "rapports/Rapport.h"
