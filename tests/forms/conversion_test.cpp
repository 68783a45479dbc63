// Number conversions, rounding, the report's full stop and the random generator.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/convert.h"
#include "forms/dispatcher.h"
#include "forms/failure.h"
#include "forms/random.h"

namespace {

// Checks the number conversions against tables of inputs and expected results, and drives
// forms::Random from seeds it chooses. The generator gets its seed source as a function, so a test
// can hold the time still or move it on and know which draws must follow. SCOPED_TRACE puts the
// current input into the failure message, since the loops share one assertion for their cases.
struct IntCase {
    const char* text;
    std::int32_t value;
};

TEST(StrToInt, ReadsDecimalAndHexNumbers)
{
    // Hex may fill all 32 bits and wraps into the negative numbers, so $FFFFFFFF is -1, while a
    // decimal number must fit the signed range. A blank in front is accepted.
    const IntCase cases[] = {
        {" 150", 150},
        {"$64", 100},
        {"0x1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"-5", -5},
        {"+7", 7},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(forms::strToInt(c.text), c.value);
    }
}

TEST(StrToInt, RejectsAnythingElseNamingTheText)
{
    const char* cases[] = {"150 ",        "",    "-",  "$",          "abc", "2147483648",
                           "-2147483649", "1 2", "0x", "$100000000", "--1", "1.5"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            forms::strToInt(text);
            ADD_FAILURE() << "accepted";
        } catch (const forms::Failure& failure) {
            EXPECT_EQ(std::string(failure.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct {
        long double value;
        std::int64_t rounded;
    } cases[] = {
        {0.5L, 0},   {1.5L, 2},   {2.5L, 2},  {3.5L, 4},  {-0.5L, 0},   {-1.5L, -2},
        {-2.5L, -2}, {35.5L, 36}, {1.41L, 1}, {1.59L, 2}, {-1.59L, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(forms::roundHalfEven(c.value), c.rounded);
    }
}

TEST(WithFullStop, AddsAStopUnlessTheMessageEndsInPunctuation)
{
    const struct {
        std::string message, shown;
    } cases[] = {
        {"abc", "abc."},       {"abc.", "abc."}, {"abc!", "abc!"},
        {"abc)", "abc)"},      {"", ""},         {"Cannot open file /tmp/x/y.bmp", "Cannot open file /tmp/x/y.bmp."},
        {"Ошибка", "Ошибка."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(forms::withFullStop(c.message), c.shown);
    }
}

TEST(Random, ABoundOfZeroOrLessGivesZero)
{
    forms::Random random([] { return 12345u; });
    random.randomize();
    // INT32_MIN has no positive counterpart in 32 bits, so a bound negated on the way would still
    // be negative.
    for (int bound : {0, -1, -100, INT32_MIN}) {
        SCOPED_TRACE(bound);
        EXPECT_EQ(random.below(bound), 0);
    }
}

TEST(Random, DrawsStayBelowTheBoundAndReachBothEnds)
{
    forms::Random random([] { return 4711u; });
    random.randomize();
    // With a bound of 1 the draw 0 is both ends at once.
    for (int bound : {1, 2, 6, 100}) {
        SCOPED_TRACE(bound);
        bool low = false, high = false;
        for (int i = 0; i < 10000; ++i) {
            const int draw = random.below(bound);
            ASSERT_GE(draw, 0);
            ASSERT_LT(draw, bound);
            low = low || draw == 0;
            high = high || draw == bound - 1;
        }
        EXPECT_TRUE(low);
        EXPECT_TRUE(high);
    }
}

TEST(Random, ReseedsInOneMillisecondRepeatTheDraws)
{
    std::uint32_t millisecond = 30'000'123;
    // Captured by reference, so the later ++millisecond is what the next randomize reads.
    forms::Random random([&] { return millisecond; });
    random.randomize();
    // A braced list is evaluated left to right, which keeps the three draws in the order they were
    // made.
    const std::vector<int> first{random.below(1000), random.below(1000), random.below(1000)};
    random.randomize();
    const std::vector<int> again{random.below(1000), random.below(1000), random.below(1000)};
    EXPECT_EQ(again, first);

    ++millisecond;
    random.randomize();
    EXPECT_EQ(random.seed(), 30'000'124u);
}

TEST(Random, KnownSeedGivesKnownDraws)
{
    forms::Random random([] { return 0u; });
    random.setSeed(1);
    // seed 1 * 134775813 + 1 = 134775814; 134775814 * 1000 / 2^32 = 31.38...
    EXPECT_EQ(random.below(1000), 31);
    // The seed after a draw is the number the next draw starts from.
    EXPECT_EQ(random.seed(), 134775814u);
    // 134775814 * 134775813 + 1 mod 2^32 = 3698175007; * 1000 / 2^32 = 861.04...
    EXPECT_EQ(random.below(1000), 861);
    // a draw below 0 moves the generator on like any other: 3698175007 * 134775813 + 1 mod 2^32 = 870078620
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.seed(), 870078620u);
}

} // namespace
