// The null sink's monitor as the sound tests record it: 16-bit mono at
// 44.1 kHz, read in blocks of 5 ms so that each block is stamped close to when
// it was sounded.
#pragma once

#include <cstddef>
#include <cstring>

#include <pulse/error.h>
#include <pulse/simple.h>

namespace test_sound {

constexpr int rate = 44100;
constexpr std::size_t blockSamples = rate / 200; // 5 ms

// The recording stream of a PulseAudio source ("<sink>.monitor"); nullptr
// with the server's error in error.
inline pa_simple* recordMonitor(const char* source, const char* client, int& error)
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, rate, 1};
    pa_buffer_attr attr;
    std::memset(&attr, 0xff, sizeof attr); // the server's defaults ...
    attr.fragsize = blockSamples * 2;      // ... but small fragments
    return pa_simple_new(nullptr, client, PA_STREAM_RECORD, source, "monitor", &spec, nullptr, &attr, &error);
}

} // namespace test_sound
