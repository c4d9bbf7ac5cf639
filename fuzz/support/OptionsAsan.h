#pragma once

// The options every fuzz target gives the address sanitizer's runtime, which it asks for as it
// starts (__asan_default_options, defined in OptionsAsan.cpp for every target). They change how the
// sanitizer's allocator keeps the shadow of its large blocks, never what it checks: the shadow of a
// block given back is cleared in place rather than mapped anew, and the memory freed is kept, so
// that the blocks of a megabyte and more that the program asks and frees at every input (the
// pictures' rows, the memory a reading asks for first, a database's buffers) do not fault in fresh
// pages of shadow each time, which cost more than the work done in them.
// A target with options of its own (trevolux_add_fuzzer(... OWN_ASAN_OPTIONS)) defines
// __asan_default_options itself, returning these followed by its own.
#define TREVOLUX_OPTIONS_ASAN "clear_shadow_mmap_threshold=1099511627776:allocator_release_to_os_interval_ms=-1"
