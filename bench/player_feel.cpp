// What a player feels, in the X server's own time: a program is started, and
// once its window has shown its first frame and gone still, keys are pressed
// through XTEST as a player presses them: the arrows, right and left in turn
// (a step each, its figure's frames due 150, 300 and 450 ms after the key),
// and Ctrl+N after every ten steps, when the turn's action points are spent.
// Every drawing on the window and on its native children is reported by
// XDamage with the server's time; the key's own time is the server's too (a
// property of our own window changed in the same batch, just before the key).
//
// For each arrow: key to repaint, from the key to the first drawing after it;
// each frame's lateness, from the time it was due after the key to the
// drawing that shows it (the first drawing from half a frame before it was
// due, after the one taken for the frame before). A new battle is not measured.
//
// Prints, in milliseconds (the server's time is in whole milliseconds):
//   key <p50> <p95> <max> <keys answered> <keys sent>
//   frames <p50> <p95> <max> <frames seen> <frames due>
// and fails when the window never shows or no key is answered.
//   player-feel <steps> <program> [arguments...]     (on an X display)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include "bench/program_window.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <vector>

using namespace bench;

namespace {

const std::vector<long> frameDue{150, 300, 450};
constexpr long halfFrame = 75;
constexpr int stepsATurn = 10;

void descendants(Display* display, Window window, std::vector<Window>& found)
{
    found.push_back(window);
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i)
        descendants(display, children[i], found);
    if (children)
        XFree(children);
}

class Watch {
public:
    Watch(Display* display, Window window) : display_(display), window_(window)
    {
        int error;
        if (!XDamageQueryExtension(display, &damageEvent_, &error))
            std::fputs("player-feel: the X server has no DAMAGE extension\n", stderr);
        stamp_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display, stamp_, PropertyChangeMask);
        stampAtom_ = XInternAtom(display, "PLAYER_FEEL_KEY", False);
        watchNew();
    }
    bool hasDamage() const { return damageEvent_ >= 0; }

    // Every native window of the program watched, the ones made since too.
    void watchNew()
    {
        std::vector<Window> all;
        descendants(display_, window_, all);
        for (Window w : all)
            if (watched_.insert(w).second)
                XDamageCreate(display_, w, XDamageReportRawRectangles);
        XFlush(display_);
    }

    // The server's times of the drawings reported until the deadline (our
    // clock), or until quietFor ms pass with none once stopWhen() holds.
    template <typename Stop>
    void collect(double deadline, double quietFor, std::vector<long>& drawn, const Stop& stopWhen, long* keyTime)
    {
        double last = nowMs();
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == damageEvent_ + XDamageNotify) {
                    drawn.push_back(static_cast<long>(reinterpret_cast<XDamageNotifyEvent*>(&event)->timestamp));
                    last = nowMs();
                } else if (event.type == PropertyNotify && event.xproperty.window == stamp_ && keyTime) {
                    *keyTime = static_cast<long>(event.xproperty.time);
                }
            }
            const double now = nowMs();
            if (now >= deadline || (stopWhen() && now - last >= quietFor))
                return;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, 5);
        }
    }

    // Waits until nothing has been drawn for quietFor ms (at most maxWait).
    void settle(double quietFor, double maxWait)
    {
        std::vector<long> drawn;
        collect(
            nowMs() + maxWait, quietFor, drawn, [] { return true; }, nullptr);
    }

    // A key pressed and released through XTEST, its server time stamped just
    // before it in the same batch.
    void press(KeySym sym, bool withCtrl)
    {
        const unsigned char byte = 0;
        XChangeProperty(display_, stamp_, stampAtom_, XA_INTEGER, 8, PropModeReplace, &byte, 1);
        const KeyCode ctrl = XKeysymToKeycode(display_, XK_Control_L), key = XKeysymToKeycode(display_, sym);
        if (withCtrl)
            XTestFakeKeyEvent(display_, ctrl, True, 0);
        XTestFakeKeyEvent(display_, key, True, 0);
        XTestFakeKeyEvent(display_, key, False, 0);
        if (withCtrl)
            XTestFakeKeyEvent(display_, ctrl, False, 0);
        XFlush(display_);
    }

private:
    Display* display_;
    Window window_;
    Window stamp_;
    Atom stampAtom_;
    int damageEvent_ = -1;
    std::set<Window> watched_;
};

double percentile(std::vector<long> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(p * (values.size() - 1) + 0.5);
    return static_cast<double>(values[std::min(at, values.size() - 1)]);
}

void print(const char* kind, const std::vector<long>& values, size_t due)
{
    if (values.empty()) {
        std::printf("%s - - - 0 %zu\n", kind, due);
        return;
    }
    std::printf("%s %.0f %.0f %.0f %zu %zu\n", kind, percentile(values, 0.5), percentile(values, 0.95),
                percentile(values, 1.0), values.size(), due);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: player-feel <steps> <program> [arguments...]\n", stderr);
        return 2;
    }
    const int steps = std::stoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("player-feel: cannot open the display\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    int xtest[4];
    if (!XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fputs("player-feel: the X server has no XTEST extension\n", stderr);
        return 2;
    }
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);

    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    auto end = [&](int status) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        XCloseDisplay(display);
        return status;
    };

    Window window = 0;
    const double start = nowMs();
    while (nowMs() - start < 60000) {
        if (!window)
            window = shownWindow(display, pid, pidAtom);
        if (window && painted(display, window))
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        usleep(1000);
    }
    if (!window || !painted(display, window)) {
        std::fputs("player-feel: the program showed no painted window within a minute\n", stderr);
        return end(1);
    }

    Watch watch(display, window);
    if (!watch.hasDamage())
        return end(1);
    // the pointer out of the way, the keys to the window
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 0, 0);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    // what comes after the first frame (the rest of the controls, the sound) done
    watch.settle(500, 10000);

    std::vector<long> keyToRepaint, late;
    size_t framesDue = 0;
    int sent = 0;
    for (int step = 0; step < steps; ++step) {
        if (step > 0 && step % stepsATurn == 0) { // a new battle, its turn's points whole again
            watch.press(XK_n, true);
            watch.settle(300, 5000);
            watch.watchNew();
        }
        std::vector<long> drawn;
        long keyTime = -1;
        watch.press(step % 2 == 0 ? XK_Right : XK_Left, false);
        ++sent;
        framesDue += frameDue.size();
        // until the last frame is drawn, and then a quiet while; at most two seconds
        watch.collect(
            nowMs() + 2000, 100, drawn,
            [&] {
                return keyTime >= 0 && std::any_of(drawn.begin(), drawn.end(),
                                                   [&](long t) { return t >= keyTime + frameDue.back() - halfFrame; });
            },
            &keyTime);
        if (keyTime < 0)
            continue;
        std::vector<long> after;
        for (long t : drawn)
            if (t >= keyTime)
                after.push_back(t);
        std::sort(after.begin(), after.end());
        if (after.empty())
            continue;
        keyToRepaint.push_back(after.front() - keyTime);
        long taken = after.front();
        for (long due : frameDue) {
            const auto frame = std::find_if(after.begin(), after.end(),
                                            [&](long t) { return t > taken && t >= keyTime + due - halfFrame; });
            if (frame == after.end())
                break;
            late.push_back(*frame - (keyTime + due));
            // the rest of the same drawing (its other rectangles) belongs to it
            taken = *frame + 1;
        }
        watch.settle(100, 1000);
    }
    print("key", keyToRepaint, static_cast<size_t>(sent));
    print("frames", late, framesDue);
    return end(keyToRepaint.empty() ? 1 : 0);
}
