// The building blocks of the game's sounds: oscillators, noise, envelopes
// and filters on plain sample buffers. Everything is computed from fixed
// seeds, so the tool writes the same bytes on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace sound {

constexpr int sampleRate = 22050;
using Samples = std::vector<double>;

// Length in samples of a span of seconds.
int samplesIn(double seconds);
double timeOf(int sample);

// White noise in -1..1 from a fixed seed (xorshift).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double next();

private:
    std::uint32_t state_;
};

// An oscillator whose frequency may change from sample to sample.
class Oscillator {
public:
    double sine(double hz);
    double saw(double hz);
    double square(double hz);

private:
    double advance(double hz);
    double phase_ = 0; // in cycles, 0..1
};

// A second-order (RBJ) filter; its centre may move from sample to sample.
class Filter {
public:
    double lowPass(double x, double hz, double q = 0.707);
    double highPass(double x, double hz, double q = 0.707);
    double bandPass(double x, double hz, double q);

private:
    enum class Kind { Low, High, Band };
    double run(double x, Kind kind, double hz, double q);
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// exp(-t / tau): the decay of a struck thing.
double decay(double t, double tau);
// Rises linearly over attack, then decays with tau.
double strike(double t, double attack, double tau);

// A buffer of seconds, each sample from f(t).
Samples render(double seconds, const std::function<double(double t)>& f);
// Adds b into a from a given second on.
void mixInto(Samples& a, const Samples& b, double at = 0, double gain = 1);

// Where every sound peaks. The sound server adds the voices up, so each
// leaves room for the others: the loudest overlap the game makes (Mudokop's
// fall at the fastest speed: hit, fall, fanfare and the click of "ХОД" over
// the duel's last cries) could sum to 12 dB above one sound's peak; 15 dB
// below full scale leaves that and a decibel more.
constexpr double peakDbfs = -15.0;
// A move refused is told quietly, well under the battle's sounds: heard
// beside them, never in their way, and room enough for it on top of the
// loudest overlap.
constexpr double quietPeakDbfs = -27.0;

// The finished sound: a quiet fade in and out so it neither starts nor
// stops with a click, then scaled so its peak is exactly peak.
Samples finish(Samples s, double peak = peakDbfs);

// 16-bit PCM, mono, sampleRate: a whole WAV file.
std::vector<std::uint8_t> wavFile(const Samples& s);

} // namespace sound
