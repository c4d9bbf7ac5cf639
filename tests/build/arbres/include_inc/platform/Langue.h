#pragma once

#include "Langue.inc"
