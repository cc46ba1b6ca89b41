// stamp_exec PROGRAM [ARGUMENTS...]
// Runs PROGRAM in this same process with CORVANE_EXEC_NS set to the monotonic
// clock just before exec, so the program can measure its whole start:
// loading, dynamic linking, static set-up and its own main.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: stamp_exec PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char value[32];
    std::snprintf(value, sizeof value, "%lld",
                  static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    setenv("CORVANE_EXEC_NS", value, 1);
    execv(argv[1], argv + 1);
    std::fprintf(stderr, "stamp_exec: cannot run %s: %s\n", argv[1], std::strerror(errno));
    return 127;
}
