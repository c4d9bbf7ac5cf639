/*
 * Gives the sanitizer's runtime the options every target shares.
 */
#include "OptionsAsan.h"

extern "C" const char *__asan_default_options()
{
    return TREVOLUX_OPTIONS_ASAN;
}
