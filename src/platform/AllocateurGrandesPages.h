#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

// Memory for an array of a megabyte or more (a database's lines, a table of its records) is whole
// large pages, aligned and advised as such: on a virtual machine a fresh small page costs a fault
// dearer than the work done on its bytes, and a large page costs one fault for five hundred of
// them. Smaller arrays come from the ordinary allocator. Refused memory throws std::bad_alloc.
void *allouerGrandesPages(std::size_t octets);
void libererGrandesPages(void *memoire) noexcept;

template <typename T>
struct AllocateurGrandesPages
{
    static_assert(alignof(T) <= alignof(std::max_align_t));
    using value_type = T;

    AllocateurGrandesPages() = default;
    template <typename U>
    explicit AllocateurGrandesPages(const AllocateurGrandesPages<U> &)
    {}

    T *allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T *>(allouerGrandesPages(n * sizeof(T)));
    }
    void deallocate(T *p, std::size_t) noexcept { libererGrandesPages(p); }

    friend bool operator==(const AllocateurGrandesPages &, const AllocateurGrandesPages &) = default;
};

template <typename T>
using TableauGrandesPages = std::vector<T, AllocateurGrandesPages<T>>;
