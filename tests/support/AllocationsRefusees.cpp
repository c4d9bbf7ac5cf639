#include "AllocationsRefusees.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define ALLOCATIONS_INTERPOSEES 1
#endif

namespace {

// The thread's watch: the allocations asked since it was armed, and the first one refused.
thread_local int t_demandees = 0;
thread_local int t_premiereRefusee = 0;
thread_local bool t_arme = false;

// Counts the allocation; whether it is refused.
bool refusee()
{
    if (!t_arme)
        return false;
    ++t_demandees;
    return t_premiereRefusee > 0 && t_demandees >= t_premiereRefusee;
}

} // namespace

#ifdef ALLOCATIONS_INTERPOSEES
extern "C" {
void *__libc_malloc(std::size_t taille) noexcept;
void *__libc_calloc(std::size_t nombre, std::size_t taille) noexcept;
void *__libc_realloc(void *bloc, std::size_t taille) noexcept;

void *malloc(std::size_t taille) noexcept
{
    return refusee() ? nullptr : __libc_malloc(taille);
}

void *calloc(std::size_t nombre, std::size_t taille) noexcept
{
    return refusee() ? nullptr : __libc_calloc(nombre, taille);
}

// A block that cannot grow is left as it was, as the system leaves it.
void *realloc(void *bloc, std::size_t taille) noexcept
{
    return refusee() ? nullptr : __libc_realloc(bloc, taille);
}
}

// The C++ allocations through that malloc too, and their blocks back through free. The C++
// library's own operators do the same, but valgrind stands its own in their place, which would
// refuse none of them under it (scripts/sanitize.sh memcheck runs the test there). The aligned
// ones stay the library's, which take the C library's aligned_alloc, refused in no run. No new
// handler is ever set here.
namespace {

void *allouer(std::size_t taille)
{
    void *bloc = std::malloc(taille == 0 ? 1 : taille);
    if (!bloc)
        throw std::bad_alloc();
    return bloc;
}

} // namespace

void *operator new(std::size_t taille)
{
    return allouer(taille);
}

void *operator new[](std::size_t taille)
{
    return allouer(taille);
}

void *operator new(std::size_t taille, const std::nothrow_t &) noexcept
{
    return std::malloc(taille == 0 ? 1 : taille);
}

void *operator new[](std::size_t taille, const std::nothrow_t &) noexcept
{
    return std::malloc(taille == 0 ? 1 : taille);
}

void operator delete(void *bloc) noexcept
{
    std::free(bloc);
}

void operator delete[](void *bloc) noexcept
{
    std::free(bloc);
}

void operator delete(void *bloc, std::size_t) noexcept
{
    std::free(bloc);
}

void operator delete[](void *bloc, std::size_t) noexcept
{
    std::free(bloc);
}

void operator delete(void *bloc, const std::nothrow_t &) noexcept
{
    std::free(bloc);
}

void operator delete[](void *bloc, const std::nothrow_t &) noexcept
{
    std::free(bloc);
}
#endif

AllocationsRefusees::AllocationsRefusees(int premiere)
{
    t_demandees = 0;
    t_premiereRefusee = premiere;
    t_arme = true;
}

AllocationsRefusees::~AllocationsRefusees()
{
    t_arme = false;
}

int AllocationsRefusees::demandees() const
{
    return t_demandees;
}

bool AllocationsRefusees::possible()
{
#ifdef ALLOCATIONS_INTERPOSEES
    return true;
#else
    return false;
#endif
}
