// The run-time library's random generator: a 32-bit linear congruential
// generator reseeded from the time of day in milliseconds.
#pragma once

#include <cstdint>
#include <functional>

namespace forms {

// Milliseconds since midnight.
using MillisecondClock = std::function<std::uint32_t()>;
MillisecondClock systemMillisecondClock();

class Random {
public:
    explicit Random(MillisecondClock clock) : clock_(std::move(clock)) {}

    // Reseed from the clock: two reseeds in one millisecond give the same draws.
    void randomize() { seed_ = clock_(); }
    // A whole number from 0 to bound - 1; a bound of 0 or less gives 0.
    std::int32_t below(std::int32_t bound);

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    // The seed of a generator not yet reseeded.
    static constexpr std::uint32_t firstSeed = 0;

private:
    MillisecondClock clock_;
    std::uint32_t seed_ = firstSeed;
};

} // namespace forms
