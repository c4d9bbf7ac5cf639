#pragma once

#include "../Commun.inc"
