// The player's two files as fuzzed input: what the game reads of one, and
// whether writing it back keeps the promises (parse, write, parse again:
// the same choices or record, and every line the game does not own as it was).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

std::string settingsOutcome(const std::uint8_t* data, std::size_t size);
std::string recordOutcome(const std::uint8_t* data, std::size_t size);

} // namespace fuzzing
