// What the bench's X tools share: the time, a program's window on the X
// server, and whether it shows a painted pixel yet.
#pragma once

#include <X11/Xlib.h>

#include <sys/types.h>

namespace bench {

// Milliseconds of the monotonic clock.
double nowMs();
// The window can go away or change between two requests: nothing to report.
int ignoreErrors(Display*, XErrorEvent*);
// The process a window says it belongs to (_NET_WM_PID), or -1.
long windowPid(Display* display, Window window, Atom pidAtom);
// The program's top-level window once it is shown at its full size, or 0.
Window shownWindow(Display* display, pid_t pid, Atom pidAtom);
// A 16x16 patch in the middle of the window holds a pixel that is not black.
bool painted(Display* display, Window window);

} // namespace bench
