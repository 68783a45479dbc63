// Runs a virtual clock tick by tick until something holds.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "forms/virtual_clock.h"

namespace test_support {

// Moves the clock to its next due tick, whatever timer it belongs to.
inline void toNextTick(forms::VirtualClock& clock) { clock.advance(clock.nextDue() - clock.now()); }

// Runs tick by tick until the condition holds; the test fails when limitMs
// pass first or no timer runs any more.
template <class Condition>
void runUntil(forms::VirtualClock& clock, Condition condition, std::int64_t limitMs = 60000)
{
    const std::int64_t limit = clock.now() + limitMs;
    while (!condition()) {
        ASSERT_LT(clock.now(), limit) << "the condition never held";
        ASSERT_GE(clock.nextDue(), 0) << "no timer runs and the condition does not hold";
        toNextTick(clock);
    }
}

} // namespace test_support
