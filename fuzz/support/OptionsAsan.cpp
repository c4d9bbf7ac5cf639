#include "OptionsAsan.h"

// Weak, so that a target's own definition, with options of its own, takes its place at the link.
extern "C" __attribute__((weak)) const char *__asan_default_options()
{
    return TREVOLUX_OPTIONS_ASAN;
}
