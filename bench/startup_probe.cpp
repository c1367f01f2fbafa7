// Measures a program's start-up from outside: the time from starting it to
// the X server mapping its top-level window, and its peak resident memory.
//
//   bench_startup_probe [--timeout SECONDS] [--settle MS] PROGRAM [ARGUMENT...]
//
// Prints one line, "mapped_ms=<ms> maxrss_kib=<KiB> cpu_ms=<ms>" (the
// program's processor time until it was stopped), and exits 0; exits 1
// when the program ends or the time runs out before its window is mapped.
// --settle lets the program run that long after the mapping before it is
// stopped (default 0: stopped at once). The program runs under the probe's
// DISPLAY and environment; it is stopped with SIGTERM, and SIGKILL when it
// has not ended after a few seconds.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int Fail(const char* message)
{
    std::fprintf(stderr, "bench_startup_probe: %s\n", message);
    return 1;
}

template <class T> struct FreeDeleter {
    void operator()(T* p) const { std::free(p); }
};
template <class T> using XcbPtr = std::unique_ptr<T, FreeDeleter<T>>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A window that says which process it belongs to must be the program's;
// one that does not say is taken as the program's.
bool WindowOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom, pid_t pid)
{
    if (pidAtom == XCB_ATOM_NONE)
        return true;
    const XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return true;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == static_cast<uint32_t>(pid);
}

// Waits up to timeoutMs for the process behind pidFd to end; true when it has.
bool WaitEnd(int pidFd, int timeoutMs)
{
    pollfd entry{pidFd, POLLIN, 0};
    return poll(&entry, 1, timeoutMs) > 0;
}

} // namespace

int main(int argc, char* argv[])
{
    double timeoutS = 60;
    int settleMs = 0;
    int first = 1;
    for (; first + 1 < argc && argv[first][0] == '-'; first += 2) {
        if (std::strcmp(argv[first], "--timeout") == 0)
            timeoutS = std::atof(argv[first + 1]);
        else if (std::strcmp(argv[first], "--settle") == 0)
            settleMs = std::atoi(argv[first + 1]);
        else
            break;
    }
    if (first >= argc || argv[first][0] == '-')
        return Fail("usage: bench_startup_probe [--timeout SECONDS] [--settle MS] PROGRAM [ARGUMENT...]");

    int screenNumber = 0;
    // A server just started may take a moment to accept connections; the
    // timing starts only once connected.
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    for (int attempt = 0; attempt < 100 && xcb_connection_has_error(connection) == XCB_CONN_ERROR; ++attempt) {
        xcb_disconnect(connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        connection = xcb_connect(nullptr, &screenNumber);
    }
    if (const int error = xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "bench_startup_probe: cannot connect to the X server on DISPLAY=%s (xcb error %d)\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "", error);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");

    // Every mapping of a top-level window is reported to us; the request is
    // checked, so it is in force before the program starts.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        return Fail("cannot watch the root window");
    }
    const int xcbFd = xcb_get_file_descriptor(connection);

    const double started = NowMs();
    const pid_t pid = fork();
    if (pid < 0)
        return Fail("fork failed");
    if (pid == 0) {
        close(xcbFd);
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidFd < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return Fail("pidfd_open failed");
    }

    const double deadline = started + timeoutS * 1e3;
    double mapped = -1;
    bool ended = false;
    while (mapped < 0 && !ended) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const XcbPtr<xcb_generic_event_t> owned(event);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const double at = NowMs();
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event == root && !map->override_redirect && WindowOf(connection, map->window, pidAtom, pid)) {
                mapped = at;
                break;
            }
        }
        if (mapped >= 0)
            break;
        if (xcb_connection_has_error(connection))
            break;
        const double left = deadline - NowMs();
        if (left <= 0)
            break;
        pollfd entries[] = {{xcbFd, POLLIN, 0}, {pidFd, POLLIN, 0}};
        if (poll(entries, 2, static_cast<int>(left) + 1) < 0)
            break;
        ended = (entries[1].revents & POLLIN) != 0;
    }

    if (mapped >= 0 && settleMs > 0)
        ended = WaitEnd(pidFd, settleMs);
    if (!ended) {
        kill(pid, SIGTERM);
        if (!WaitEnd(pidFd, 5000))
            kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    close(pidFd);
    xcb_disconnect(connection);

    if (mapped < 0)
        return Fail(ended ? "the program ended before its window was mapped" : "no window was mapped in time");
    const double cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("mapped_ms=%.3f maxrss_kib=%ld cpu_ms=%.1f\n", mapped - started, usage.ru_maxrss, cpuMs);
    return 0;
}
