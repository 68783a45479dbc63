// Starts a program and prints the milliseconds from its start until its
// window is mapped and shows a painted (non-black) pixel in the middle of its
// client area, then ends it. Polls the X server every millisecond; run it on
// a display whose root is black (Xvfb -br).
//
//   first-frame <program> [arguments...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <ctime>

#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The window can go away or change between two requests: nothing to report.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

long windowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

// The program's top-level window once it is shown at its full size, or 0.
Window shownWindow(Display* display, pid_t pid, Atom pidAtom)
{
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            attributes.width >= 700 && windowPid(display, children[i], pidAtom) == pid)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

// A 16x16 patch in the middle of the window holds a pixel that is not black.
bool painted(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image =
        XGetImage(display, window, attributes.width / 2 - 8, attributes.height / 2 - 8, 16, 16, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool any = false;
    for (int y = 0; y < 16 && !any; ++y)
        for (int x = 0; x < 16 && !any; ++x)
            any = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return any;
}

} // namespace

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
