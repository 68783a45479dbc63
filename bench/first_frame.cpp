// Starts a program and prints the milliseconds from its start until its
// window is mapped and shows a painted (non-black) pixel in the middle of its
// client area, then ends it. Polls the X server every millisecond; run it on
// a display whose root is black (Xvfb -br).
//
//   first-frame <program> [arguments...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "bench/program_window.h"

#include <csignal>
#include <cstdio>
#include <ctime>

#include <sys/wait.h>
#include <unistd.h>

using namespace bench;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: first-frame <program> [arguments...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("first-frame: cannot open the display\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    Window window = 0;
    double result = -1;
    while (nowMs() - start < 20000) {
        if (!window)
            window = shownWindow(display, pid, pidAtom);
        if (window && painted(display, window)) {
            result = nowMs() - start;
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        usleep(1000);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (result < 0) {
        std::fputs("first-frame: no painted window within 20 s\n", stderr);
        return 1;
    }
    std::printf("%.1f\n", result);
    return 0;
}
