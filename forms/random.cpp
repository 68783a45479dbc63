/*
 * Each draw advances the seed, even for a bound of 0 or less, then scales it to the bound.
 */
#include "forms/random.h"

#include <QTime>

namespace forms {

MillisecondClock systemMillisecondClock()
{
    return [] { return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()); };
}

std::int32_t Random::below(std::int32_t bound)
{
    seed_ = seed_ * 134775813u + 1u;
    if (bound <= 0)
        return 0;
    // With seed 134775814 and bound 100, the product 13477581400 shifts down to 3.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(bound)) >> 32);
}

} // namespace forms
