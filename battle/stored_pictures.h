// The pictures compiled into the program, and which of them carry words.
#pragma once

#include <string>

namespace battle {

// Where a stored picture is read from: ":/form/" and its name ("en/hp_frame.bmp").
std::string storedPath(const std::string& name);

// The folder of the pictures with words in the language spoken: "" for the
// Russian set, "en/" for the English one; both under the stored pictures and
// under the picture folder.
std::string picturesWithWordsFolder();

} // namespace battle
