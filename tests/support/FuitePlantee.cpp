// Run by TestProgrammeExterne in the address sanitizer's build, with the options
// scripts/sanitize.sh gives the leak checker: "perdu" drops the only pointer to a block, which must
// be reported; "tenu" keeps its block in the thread's own storage, which must not be.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
thread_local void *t_tenu = nullptr;
void *volatile g_perdu = nullptr;
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "perdu") == 0) {
        g_perdu = std::malloc(4242);
        g_perdu = nullptr;
    } else if (std::strcmp(argv[1], "tenu") == 0) {
        t_tenu = std::malloc(4242);
    } else {
        return 2;
    }
    // The leak checker ends the program without flushing what it wrote.
    std::puts("done");
    std::fflush(stdout);
    return 0;
}
