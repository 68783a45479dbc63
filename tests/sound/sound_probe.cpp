// sound-probe: watches one rectangle of the X screen and listens to one
// PulseAudio source at the same time, on one clock. Prints "ready" once it
// has its first picture and is recording, then, after the given seconds:
//   frame <ms>    the first moment the rectangle looked different (-1: never)
//   sound <ms>    the first 5 ms block louder than -50 dBFS (-1: never)
//   peak <dBFS>   the loudest block
// A sample counts as heard when the sink's monitor hands it over; the null
// sink renders a little ahead, so a sound may be heard up to that lead later
// than told (by at most the sink's latency).
// SOUND_PROBE_TRACE set: every loud block, how much was recorded and where
// sample 0 was placed, on stderr.
// Times are milliseconds since "ready". Usage:
//   sound-probe SOURCE X Y WIDTH HEIGHT SECONDS
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "monitor.h"

namespace {

using Clock = std::chrono::steady_clock;
using test_sound::blockSamples;
using test_sound::rate;

double msSince(Clock::time_point start, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - start).count();
}

std::vector<char> grab(Display* display, int x, int y, int w, int h)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
    XDestroyImage(image);
    return pixels;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: sound-probe SOURCE X Y WIDTH HEIGHT SECONDS\n");
        return 2;
    }
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
    const double seconds = std::atof(argv[6]);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "sound-probe: cannot open the display\n");
        return 1;
    }
    int error = 0;
    pa_simple* source = test_sound::recordMonitor(argv[1], "sound-probe", error);
    if (!source) {
        std::fprintf(stderr, "sound-probe: cannot record %s: %s\n", argv[1], pa_strerror(error));
        return 1;
    }

    // The samples are kept as they come and placed in time by their count.
    // Where sample 0 lies on the probe's clock is not taken from one read (the
    // first reads come in a burst of what the sink had already rendered):
    // each read is stamped on arrival, and the median over the settled reads
    // of "arrival minus the samples before it" is taken, so one read the
    // reader got to late on a loaded machine moves nothing.
    std::vector<std::int16_t> samples;
    std::vector<double> sampleZeroAt; // ms on the probe's clock, one per settled read
    const Clock::time_point epoch = Clock::now();
    std::atomic<bool> done{false};
    std::atomic<std::size_t> heard{0};
    std::thread listener([&] {
        std::vector<std::int16_t> buffer(blockSamples);
        while (!done) {
            if (pa_simple_read(source, buffer.data(), buffer.size() * 2, &error) < 0) {
                std::fprintf(stderr, "sound-probe: reading failed: %s\n", pa_strerror(error));
                return;
            }
            const Clock::time_point arrived = Clock::now();
            samples.insert(samples.end(), buffer.begin(), buffer.end());
            if (samples.size() > static_cast<std::size_t>(rate))
                sampleZeroAt.push_back(msSince(epoch, arrived) - 1000.0 * static_cast<double>(samples.size()) / rate);
            heard = samples.size();
        }
    });

    // the first half second of a new recording comes in uneven bursts: let it settle
    while (heard < static_cast<std::size_t>(rate))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::vector<char> before = grab(display, x, y, w, h);
    if (before.empty()) {
        std::fprintf(stderr, "sound-probe: cannot read the screen at %d,%d %dx%d\n", x, y, w, h);
        done = true;
        listener.join();
        return 1;
    }
    const Clock::time_point start = Clock::now();
    std::printf("ready\n");
    std::fflush(stdout);

    double frame = -1;
    while (msSince(start, Clock::now()) < seconds * 1000) {
        if (frame < 0) {
            const Clock::time_point looked = Clock::now();
            if (grab(display, x, y, w, h) != before)
                frame = msSince(start, looked);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Clock::time_point stopped = Clock::now();
    done = true;
    listener.join();
    pa_simple_free(source);
    // samples lost by an overrun would shift every later block early
    std::sort(sampleZeroAt.begin(), sampleZeroAt.end());
    const double firstSample = sampleZeroAt.empty() ? 0 : sampleZeroAt[sampleZeroAt.size() / 2];
    if (std::getenv("SOUND_PROBE_TRACE"))
        std::fprintf(stderr, "recorded %.0f ms of %.0f ms; sample 0 at %.1f ms (reads %.1f .. %.1f)\n",
                     1000.0 * static_cast<double>(heard) / rate, msSince(epoch, stopped) - firstSample, firstSample,
                     sampleZeroAt.empty() ? 0 : sampleZeroAt.front(), sampleZeroAt.empty() ? 0 : sampleZeroAt.back());
    XCloseDisplay(display);

    double sound = -1, peak = -200;
    const bool trace = std::getenv("SOUND_PROBE_TRACE") != nullptr;
    for (std::size_t from = 0; from + blockSamples <= samples.size(); from += blockSamples) {
        double sum = 0;
        for (std::size_t k = from; k < from + blockSamples; ++k)
            sum += static_cast<double>(samples[k]) * samples[k];
        const double rms = std::sqrt(sum / blockSamples) / 32768.0;
        const double dbfs = rms > 0 ? 20 * std::log10(rms) : -200;
        const double at = firstSample - msSince(epoch, start) + 1000.0 * static_cast<double>(from) / rate;
        if (trace && dbfs > -50)
            std::fprintf(stderr, "%.1f ms: %.1f dBFS\n", at, dbfs);
        if (at < 0)
            continue;
        peak = std::max(peak, dbfs);
        if (sound < 0 && dbfs > -50)
            sound = at;
    }
    std::printf("frame %.1f\nsound %.1f\npeak %.1f\n", frame, sound, peak);
    return 0;
}
