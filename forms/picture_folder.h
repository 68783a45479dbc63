// The one folder every picture of the game is read from. Without it the game
// cannot be played at all: that is told once, at the start.
#pragma once

#include <optional>
#include <string>

namespace forms {

// Why the folder cannot serve as the picture folder (missing, not a folder,
// not readable), as a line for the player; nothing when it can.
std::optional<std::string> pictureFolderProblem(const std::string& folder);

} // namespace forms
