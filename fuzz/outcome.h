// What the game makes of one input of a fuzzed kind, as text: a loaded
// picture by its size and a digest of its pixels, a refusal by its message,
// a number by its value, a sound file by its format and samples. Two runs that differ in nothing but memory must
// give the same text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzzing {

// "bmp", "gif", "jpeg", "number", "settings", "record", "tape" or "wave"; nothing for another name.
std::optional<std::string> outcomeOf(const std::string& kind, const std::uint8_t* data, std::size_t size);

} // namespace fuzzing
