// sound-overlap: plays the loudest overlap the game makes (loudest_overlap.h)
// through the game's own sound player, on the game's timing, and records one
// PulseAudio source (the sink's monitor) meanwhile. Once the player is heard
// (a step, cued until it sounds) and silent again, the overlap is played and
// recorded until the sink has been silent for a while; then it prints
//   clipped <n>   the samples of the overlap at full scale
//   peak <dBFS>   its loudest sample
// Usage: sound-overlap SOURCE SOUND_FOLDER
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "desktop/sound_player.h"
#include "loudest_overlap.h"
#include "monitor.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using test_sound::blockSamples;
using test_sound::rate;

// The monitor, recorded on a thread of its own for as long as it lives.
class Recording {
public:
    explicit Recording(pa_simple* source)
        : listener_([this, source] {
              std::vector<std::int16_t> buffer(blockSamples);
              int error = 0;
              while (!done_) {
                  if (pa_simple_read(source, buffer.data(), buffer.size() * 2, &error) < 0) {
                      std::fprintf(stderr, "sound-overlap: reading failed: %s\n", pa_strerror(error));
                      return;
                  }
                  const std::lock_guard lock(mutex_);
                  for (std::int16_t s : buffer) {
                      samples_.push_back(s);
                      if (s != 0)
                          lastSound_ = samples_.size();
                  }
              }
          })
    {
    }
    ~Recording()
    {
        done_ = true;
        listener_.join();
    }
    std::size_t size()
    {
        const std::lock_guard lock(mutex_);
        return samples_.size();
    }
    // How long the sink has been silent, in samples (0: sounding now).
    std::size_t silentFor()
    {
        const std::lock_guard lock(mutex_);
        return samples_.size() - lastSound_;
    }
    bool heardSince(std::size_t from)
    {
        const std::lock_guard lock(mutex_);
        return lastSound_ > from;
    }
    std::vector<std::int16_t> from(std::size_t first)
    {
        const std::lock_guard lock(mutex_);
        return {samples_.begin() + static_cast<std::ptrdiff_t>(std::min(first, samples_.size())), samples_.end()};
    }

private:
    std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::size_t lastSound_ = 0; // one past the last sample that was not silence
    std::atomic<bool> done_{false};
    std::thread listener_;
};

// Waits for a condition, looking every 5 ms; false after the limit.
template <class Condition>
bool waitFor(Condition condition, milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound-overlap SOURCE SOUND_FOLDER\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    int error = 0;
    pa_simple* source = test_sound::recordMonitor(argv[1], "sound-overlap", error);
    if (!source) {
        std::fprintf(stderr, "sound-overlap: cannot record %s: %s\n", argv[1], pa_strerror(error));
        return 1;
    }
    std::vector<std::int16_t> overlap;
    {
        Recording recording(source);
        desktop::SoundPlayer player(QString::fromLocal8Bit(argv[2]));
        player.preload();
        // a cue before the server has answered is skipped: a step until one is heard
        const std::size_t before = recording.size();
        if (!waitFor(
                [&] {
                    player.play(forms::Sound::Step);
                    return waitFor([&] { return recording.heardSince(before); }, milliseconds(100));
                },
                milliseconds(10000))) {
            std::fprintf(stderr, "sound-overlap: the player was never heard\n");
            return 1;
        }
        if (!waitFor([&] { return recording.silentFor() > rate / 5; }, milliseconds(5000))) {
            std::fprintf(stderr, "sound-overlap: the step never died away\n");
            return 1;
        }

        const std::size_t first = recording.size();
        const Clock::time_point start = Clock::now();
        const int startsAt = test_sound::loudestOverlap.front().at;
        for (const test_sound::TimedCue& cue : test_sound::loudestOverlap) {
            std::this_thread::sleep_until(start + milliseconds(cue.at - startsAt));
            player.play(cue.sound);
        }
        if (!waitFor([&] { return recording.silentFor() > rate / 5; }, milliseconds(5000))) {
            std::fprintf(stderr, "sound-overlap: the overlap never died away\n");
            return 1;
        }
        overlap = recording.from(first);
        QCoreApplication::processEvents(); // the player's notice, should it have one
    }
    pa_simple_free(source);

    const auto clipped =
        std::count_if(overlap.begin(), overlap.end(), [](std::int16_t s) { return s >= 32767 || s <= -32767; });
    int loudest = 0;
    for (std::int16_t s : overlap)
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    std::printf("clipped %td\npeak %.1f\n", clipped, loudest > 0 ? 20 * std::log10(loudest / 32768.0) : -200.0);
    return 0;
}
