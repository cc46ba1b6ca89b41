// window_stopwatch PROGRAM [ARGUMENTS...]
// Starts PROGRAM on the X display in $DISPLAY and times, from just before
// the fork, when its first top-level window is mapped (watched on the X
// server) and when its first frame is painted (the stamp the program writes
// to $CORVANE_FIRST_PAINT, which this sets; see src/app/first_paint_stamp.h).
// The program leaves by itself after that paint. Prints one line:
//
//   mapped_ms=<ms> painted_ms=<ms> exited_ms=<ms> peak_kb=<max RSS> status=<exit status>
//
// peak_kb is the kernel's maximum resident set of the program's process.
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double ms(long long ns)
{
    return static_cast<double>(ns) / 1e6;
}

int fail(const char *what)
{
    std::fprintf(stderr, "window_stopwatch: %s\n", what);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_stopwatch PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return fail("cannot connect to the X display ($DISPLAY)");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected
        = xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(connection, selected)) {
        std::free(error);
        return fail("cannot watch the root window");
    }

    char stampFile[] = "/tmp/window_stopwatch.XXXXXX";
    const int stampFd = mkstemp(stampFile);
    if (stampFd < 0)
        return fail("cannot make the stamp file");
    close(stampFd);
    setenv("CORVANE_FIRST_PAINT", stampFile, 1);

    const long long start = nowNs();
    const pid_t child = fork();
    if (child < 0)
        return fail("cannot fork");
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "window_stopwatch: cannot run %s: %s\n", argv[1],
                     std::strerror(errno));
        _exit(127);
    }
    const int childFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (childFd < 0)
        return fail("pidfd_open failed");

    long long mapped = -1;
    long long exited = -1;
    while (exited < 0) {
        pollfd fds[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {childFd, POLLIN, 0}};
        if (poll(fds, 2, 30000) <= 0) {
            kill(child, SIGKILL);
            return fail("the program neither mapped a window nor ended within 30 s");
        }
        const long long woke = nowNs();
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (mapped < 0 && map->event == root && !map->override_redirect)
                    mapped = woke;
            }
            std::free(event);
        }
        if (fds[1].revents & POLLIN)
            exited = woke;
    }

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    long long painted = -1;
    if (FILE *in = std::fopen(stampFile, "r")) {
        if (std::fscanf(in, "%lld", &painted) != 1)
            painted = -1;
        std::fclose(in);
    }
    unlink(stampFile);
    xcb_disconnect(connection);

    std::printf("mapped_ms=%.2f painted_ms=%.2f exited_ms=%.2f peak_kb=%ld status=%d\n",
                mapped < 0 ? -1.0 : ms(mapped - start), painted < 0 ? -1.0 : ms(painted - start),
                ms(exited - start), usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
