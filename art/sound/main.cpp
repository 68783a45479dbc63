// krombat-sounds: synthesises every sound of the game from code, the same
// bytes on every run. Usage: krombat-sounds [--out <root>]  (default: the
// source tree); the files go to <root>/sounds/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/sound/effects.h"

int main(int argc, char** argv)
{
    std::filesystem::path root = KROMBAT_SOURCE_DIR;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--out" && i + 1 < argc) {
            root = argv[++i];
        } else {
            std::fprintf(stderr, "usage: krombat-sounds [--out <root>]\n");
            return 2;
        }
    }
    const std::filesystem::path folder = root / "sounds";
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    for (const auto& [which, name] : forms::soundFiles) {
        const auto bytes = sound::wavFile(sound::effect(which));
        const std::filesystem::path path = folder / name;
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            std::fprintf(stderr, "krombat-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("%zu sounds written under %s\n", forms::soundFiles.size(), folder.c_str());
    return 0;
}
