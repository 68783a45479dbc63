// The player's files as fuzzed input: what the game reads of one, and
// whether writing it back keeps the promises (parse, write, parse again:
// the same choices, record or kept battle, and every line the game does not
// own as it was).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

std::string settingsOutcome(const std::uint8_t* data, std::size_t size);
std::string recordOutcome(const std::uint8_t* data, std::size_t size);
// A kept battle: refused and why, or read, written and read again to the
// same battle in the same words.
std::string tapeOutcome(const std::uint8_t* data, std::size_t size);

} // namespace fuzzing
