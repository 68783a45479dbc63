// sound-cut-probe: how soon the game falls silent when its sound is cut
// short. It listens to one PulseAudio source (the sink's monitor) and plays
// the game itself through XTEST, on one clock: a click on the player's own
// figure fires a shot, and while the shot sounds the sound is cut, either
//   menu:        "Опции" is opened (a click on its title, then waiting for
//                its menu to show) and "Звук" clicked, or
//   new-battle:  Ctrl+N is pressed.
// The cut is stamped the moment the X server has taken the release of the
// item's click (or the press of N): the game can act on it no sooner. Then,
// after a second, it prints
//   before <dBFS>   the loudest 5 ms block of the 50 ms before the cut
//   after <ms>      the end of the last sample the sink sounded, from the cut
//                   (0 or less: silent from the cut on)
// A sample counts as sounded when the sink's monitor hands it over; the null
// sink renders a little ahead, so its samples are placed up to that lead
// early (by at most the block its monitor's reader asks for: 5 ms here).
// Usage (points on the screen):
//   sound-cut-probe SOURCE menu FIGURE_X FIGURE_Y TITLE_X TITLE_Y ITEM_X ITEM_Y
//   sound-cut-probe SOURCE new-battle FIGURE_X FIGURE_Y
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "monitor.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using test_sound::blockSamples;
using test_sound::rate;
constexpr double loud = -35; // dBFS: a block of the shot, not of its tail

double msSince(Clock::time_point start, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - start).count();
}

double dbfsOf(const std::int16_t* block, std::size_t n)
{
    double sum = 0;
    for (std::size_t k = 0; k < n; ++k)
        sum += static_cast<double>(block[k]) * block[k];
    const double rms = std::sqrt(sum / static_cast<double>(n)) / 32768.0;
    return rms > 0 ? 20 * std::log10(rms) : -200;
}

std::vector<char> grab(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x - 10, y - 3, 20, 6, AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return pixels;
}

// Returns once the X server has taken the release.
void click(Display* display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

template <class Condition>
bool waitFor(Condition condition, milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

int fail(const char* what)
{
    std::fprintf(stderr, "sound-cut-probe: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 2 ? argv[2] : "";
    if (!((mode == "menu" && argc == 9) || (mode == "new-battle" && argc == 5))) {
        std::fprintf(stderr, "usage: sound-cut-probe SOURCE menu FIGURE_X FIGURE_Y TITLE_X TITLE_Y ITEM_X ITEM_Y\n"
                             "       sound-cut-probe SOURCE new-battle FIGURE_X FIGURE_Y\n");
        return 2;
    }
    std::vector<int> at;
    for (int i = 3; i < argc; ++i)
        at.push_back(std::atoi(argv[i]));

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return fail("cannot open the display");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        return fail("the display has no XTEST");
    pa_simple* source = test_sound::recordMonitor(argv[1], "sound-cut-probe", error);
    if (!source)
        return fail(pa_strerror(error));

    // The samples are placed in time by their count, sample 0 at the median
    // over the settled reads of "arrival minus the samples before it" (as
    // sound-probe does: one read the reader got to late moves nothing).
    std::mutex mutex;
    std::vector<std::int16_t> samples;
    std::vector<double> sampleZeroAt;
    std::size_t loudUntil = 0; // one past the last loud block
    const Clock::time_point epoch = Clock::now();
    std::atomic<bool> done{false};
    std::thread listener([&] {
        std::vector<std::int16_t> buffer(blockSamples);
        int failed = 0;
        while (!done) {
            if (pa_simple_read(source, buffer.data(), buffer.size() * 2, &failed) < 0) {
                std::fprintf(stderr, "sound-cut-probe: reading failed: %s\n", pa_strerror(failed));
                return;
            }
            const Clock::time_point arrived = Clock::now();
            const std::lock_guard lock(mutex);
            samples.insert(samples.end(), buffer.begin(), buffer.end());
            if (samples.size() > static_cast<std::size_t>(rate))
                sampleZeroAt.push_back(msSince(epoch, arrived) - 1000.0 * static_cast<double>(samples.size()) / rate);
            if (dbfsOf(buffer.data(), buffer.size()) > loud)
                loudUntil = samples.size();
        }
    });
    const auto recorded = [&] {
        const std::lock_guard lock(mutex);
        return samples.size();
    };
    const auto soundingNow = [&] {
        const std::lock_guard lock(mutex);
        return loudUntil + 2 * blockSamples >= samples.size() && loudUntil > 0;
    };
    const auto stop = [&] {
        done = true;
        listener.join();
        pa_simple_free(source);
    };

    // the first second of a new recording comes in uneven bursts: let it settle
    waitFor([&] { return recorded() >= static_cast<std::size_t>(rate); }, milliseconds(10000));
    const std::vector<char> menuClosed = mode == "menu" ? grab(display, at[4], at[5]) : std::vector<char>{};
    click(display, at[0], at[1]); // the shot
    if (mode == "menu") {
        click(display, at[2], at[3]);
        if (!waitFor([&] { return grab(display, at[4], at[5]) != menuClosed; }, milliseconds(5000))) {
            stop();
            return fail("the menu did not open");
        }
    }
    if (!waitFor(soundingNow, milliseconds(5000))) {
        stop();
        return fail("the shot was never heard");
    }
    Clock::time_point cut;
    if (mode == "menu") {
        click(display, at[4], at[5]);
        cut = Clock::now();
    } else {
        const KeyCode control = XKeysymToKeycode(display, XK_Control_L), n = XKeysymToKeycode(display, XK_n);
        XTestFakeKeyEvent(display, control, True, CurrentTime);
        XTestFakeKeyEvent(display, n, True, CurrentTime);
        XSync(display, False);
        cut = Clock::now();
        XTestFakeKeyEvent(display, n, False, CurrentTime);
        XTestFakeKeyEvent(display, control, False, CurrentTime);
        XSync(display, False);
    }
    std::this_thread::sleep_for(milliseconds(1000)); // what the sink sounds after the cut
    stop();
    XCloseDisplay(display);

    std::sort(sampleZeroAt.begin(), sampleZeroAt.end());
    const double firstSample = sampleZeroAt.empty() ? 0 : sampleZeroAt[sampleZeroAt.size() / 2];
    const double cutMs = msSince(epoch, cut) - firstSample;
    const auto cutSample = static_cast<std::ptrdiff_t>(std::lround(cutMs * rate / 1000));
    double before = -200;
    for (std::ptrdiff_t from = cutSample - 10 * static_cast<std::ptrdiff_t>(blockSamples); from < cutSample;
         from += static_cast<std::ptrdiff_t>(blockSamples))
        if (from >= 0 && static_cast<std::size_t>(from) + blockSamples <= samples.size())
            before = std::max(before, dbfsOf(samples.data() + from, blockSamples));
    std::ptrdiff_t last = -1;
    for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(samples.size()) - 1; k >= 0; --k)
        if (samples[static_cast<std::size_t>(k)] != 0) {
            last = k;
            break;
        }
    if (std::getenv("SOUND_PROBE_TRACE"))
        std::fprintf(stderr, "recorded %zu samples; sample 0 at %.1f ms, the cut at sample %td, the last sound %td\n",
                     samples.size(), firstSample, cutSample, last);
    std::printf("before %.1f\nafter %.1f\n", before, 1000.0 * static_cast<double>(last + 1 - cutSample) / rate);
    return 0;
}
