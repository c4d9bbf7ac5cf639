#pragma once

#include "platform/GrandesPages.h"

#include <cstdint>

// Whether the bytes begin on a large page: what placing a buffer in large pages promises, which its
// bytes cannot show.
inline bool surGrandePage(const void *octets)
{
    return reinterpret_cast<std::uintptr_t>(octets) % std::uintptr_t(TailleGrandePage) == 0;
}
