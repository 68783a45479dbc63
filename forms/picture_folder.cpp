#include "forms/picture_folder.h"

#include <filesystem>
#include <system_error>

namespace forms {

std::optional<std::string> pictureFolderProblem(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // "pics/" names the folder; a file there is no folder, not a missing one
    fs::path path = fs::path(folder).lexically_normal();
    if (!path.has_filename())
        path = path.parent_path();
    std::string what;
    if (!fs::exists(path, error))
        what = "is missing";
    else if (!fs::is_directory(path, error))
        what = "is not a folder";
    else if (fs::directory_iterator(path, error); error)
        what = "cannot be read";
    else
        return std::nullopt;
    // the files inside are looked at one by one when they are needed
    return "The picture folder " + path.string() + " " + what + ": the installation is incomplete.";
}

} // namespace forms
