/*
 * Converts text to 32-bit integers, integers to text and floating values to the nearest integer.
 * strToInt() passes over the text once, through blanks, sign, base prefix and digits, and throws
 * with the whole text at the first thing that does not fit.
 */
#include "forms/convert.h"

#include <cfenv>
#include <cmath>

#include "forms/failure.h"

namespace forms {

namespace {

// -1 also stands for a digit too big for the base: 'a' is 10, valid in base 16 but not in base 10.
int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

} // namespace

std::int32_t strToInt(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        throw notAnInteger(text);
    // decimal is limited to the signed range, hex to 32 bits (it wraps, as the platform does)
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            throw notAnInteger(text);
        value = value * base + d;
        // Checked after each digit, so value cannot overflow its 64 bits however long the text is.
        if (value > limit)
            throw notAnInteger(text);
    }
    // Negated as unsigned, which works for 0x80000000 too: "-2147483648" gives the lowest value,
    // and "$FFFFFFFF" gives -1.
    const auto bits = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

std::string intToStr(std::int64_t value) { return std::to_string(value); }

std::int64_t roundHalfEven(long double value)
{
    const int saved = std::fegetround();
    // llrint() follows the current rounding mode: 2.5 gives 2, 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    const long long result = std::llrint(value);
    std::fesetround(saved);
    return result;
}

} // namespace forms
