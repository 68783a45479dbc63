// The platform's number conversions: whole numbers to text and back.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Optional leading blanks, an optional sign, then decimal digits or a hex
// number after "$", "x" or "0x". Anything else throws notAnInteger(text).
std::int32_t strToInt(const std::string& text);

std::string intToStr(std::int64_t value);

// Nearest whole number, exact halves to the even neighbour.
std::int64_t roundHalfEven(long double value);

} // namespace forms
