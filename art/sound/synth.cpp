#include "art/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

int samplesIn(double seconds) { return static_cast<int>(std::lround(seconds * sampleRate)); }
double timeOf(int sample) { return static_cast<double>(sample) / sampleRate; }

double Noise::next()
{
    // These shifts never turn a nonzero state into zero; a zero state would stay zero for good,
    // hence the constructor's replacement of a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
}

double Oscillator::advance(double hz)
{
    const double p = phase_;
    phase_ += hz / sampleRate;
    // Keeps only the fraction of a cycle: at 2205 Hz a step is 0.1, so 0.95 becomes 1.05 and wraps
    // to 0.05.
    phase_ -= std::floor(phase_);
    return p;
}

double Oscillator::sine(double hz) { return std::sin(2 * std::numbers::pi * advance(hz)); }
double Oscillator::saw(double hz) { return 2 * advance(hz) - 1; }
double Oscillator::square(double hz) { return advance(hz) < 0.5 ? 1.0 : -1.0; }

double Filter::run(double x, Kind kind, double hz, double q)
{
    // Staying below half the sample rate keeps w under pi, so alpha stays positive for a positive
    // q.
    hz = std::clamp(hz, 10.0, sampleRate * 0.45);
    const double w = 2 * std::numbers::pi * hz / sampleRate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double b0, b1, b2;
    switch (kind) {
    case Kind::Low: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
    case Kind::High: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
    default: b0 = alpha, b1 = 0, b2 = -alpha; break;
    }
    const double a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
    const double y = (b0 * x + b1 * x1_ + b2 * x2_ - a1 * y1_ - a2 * y2_) / a0;
    // The older values move first; the other way round both delays would hold the newest sample.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
}

double Filter::lowPass(double x, double hz, double q) { return run(x, Kind::Low, hz, q); }
double Filter::highPass(double x, double hz, double q) { return run(x, Kind::High, hz, q); }
double Filter::bandPass(double x, double hz, double q) { return run(x, Kind::Band, hz, q); }

double decay(double t, double tau) { return std::exp(-t / tau); }
// The decay counts from the end of the attack, so both pieces meet at 1. An attack of 0 skips the
// division for t from 0 on.
double strike(double t, double attack, double tau) { return t < attack ? t / attack : decay(t - attack, tau); }

Samples render(double seconds, const std::function<double(double t)>& f)
{
    Samples s(static_cast<std::size_t>(samplesIn(seconds)));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = f(timeOf(static_cast<int>(i)));
    return s;
}

void mixInto(Samples& a, const Samples& b, double at, double gain)
{
    const std::size_t from = static_cast<std::size_t>(samplesIn(at));
    if (a.size() < from + b.size())
        a.resize(from + b.size(), 0.0);
    for (std::size_t i = 0; i < b.size(); ++i)
        a[from + i] += gain * b[i];
}

Samples finish(Samples s, double peakLevel)
{
    // quadratic ramps: the first and last millisecond stay far below the body
    const std::size_t in = static_cast<std::size_t>(samplesIn(0.006));
    const std::size_t out = static_cast<std::size_t>(samplesIn(0.025));
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < std::min(in, n); ++i)
        s[i] *= std::pow(static_cast<double>(i) / in, 2);
    for (std::size_t i = 0; i < std::min(out, n); ++i)
        s[n - 1 - i] *= std::pow(static_cast<double>(i) / out, 2);
    double peak = 0;
    for (double x : s)
        peak = std::max(peak, std::abs(x));
    if (peak > 0) {
        const double gain = std::pow(10.0, peakLevel / 20) / peak;
        for (double& x : s)
            x *= gain;
    }
    return s;
}

namespace {
// Lowest byte first, as WAV wants: 22050 is 0x5622 and goes out as 22 56 00 00.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
} // namespace

std::vector<std::uint8_t> wavFile(const Samples& s)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'})
        out.push_back(static_cast<std::uint8_t>(c));
    // The size leaves out the first 8 of the 44 header bytes.
    put(out, 36 + dataBytes, 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        out.push_back(static_cast<std::uint8_t>(c));
    put(out, 16, 4);             // the format chunk's size
    put(out, 1, 2);              // PCM
    put(out, 1, 2);              // mono
    put(out, sampleRate, 4);     // samples a second
    put(out, sampleRate * 2, 4); // bytes a second
    put(out, 2, 2);              // bytes a frame
    put(out, 16, 2);             // bits a sample
    for (char c : {'d', 'a', 't', 'a'})
        out.push_back(static_cast<std::uint8_t>(c));
    put(out, dataBytes, 4);
    for (double x : s) {
        const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFFu, 2);
    }
    return out;
}

} // namespace sound
