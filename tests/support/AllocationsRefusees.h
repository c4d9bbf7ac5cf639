#pragma once

// The allocations of the calling thread refused as a machine out of memory refuses them: the test
// program's own malloc, calloc and realloc stand in front of the C library's (linked into the
// tests that name this, and into no other) and pass every call on, until a refusal is armed; from
// the allocation it names on, every one of that thread returns null, as the system's do once its
// memory is spent. The JPEG and PNG libraries, Qt's containers and the standard library's all
// allocate through them, the C++ operators new and delete through the program's own, which take
// them too (under valgrind as well). Not under the sanitizers, whose own allocator stands there.
class AllocationsRefusees
{
public:
    // Every allocation of this thread from the `premiere`-th after now on refused (1: the next);
    // 0 refuses none, and only counts them.
    explicit AllocationsRefusees(int premiere);
    ~AllocationsRefusees();
    AllocationsRefusees(const AllocationsRefusees &) = delete;
    AllocationsRefusees &operator=(const AllocationsRefusees &) = delete;

    // The allocations this thread asked for since, refused or not.
    int demandees() const;

    // Whether the program's allocations go through these: not under the sanitizers.
    static bool possible();
};
