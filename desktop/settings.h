// The player's choices kept between runs, in the desktop's configuration
// folder: $XDG_CONFIG_HOME/krombat/krombat.conf (~/.config without it), an
// INI file read and written through QSettings. Loaded once at start-up and
// saved whole each time one of them changes; a choice that is missing or not
// sound in the file is left out, and the game keeps its own starting value.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace desktop {

struct Settings {
    // The animation speed last applied, 1 to 200.
    std::optional<std::int32_t> speed;
    // "Звук": whether the battle's sounds are heard.
    std::optional<bool> soundOn = {};
};

// krombat/krombat.conf in the user's configuration folder.
QString settingsFile();

// Reads the file. A file that is missing, unreadable, not an INI file or not
// ours gives no choices; nothing is ever written here, nothing is shown.
Settings loadSettings(const QString& file = settingsFile());

enum class Saved {
    Yes,
    ReadOnly, // the player took the write permission away: the file is left alone
    Failed,   // no room for it, something not a file in its place, a link loop
};

// Replaces the file by one holding exactly `settings`, or leaves it as it
// was. Through symbolic links the file they end at is replaced and the links
// stay (a missing one is made there, in a folder that must exist); a
// file without write permission is never replaced.
Saved saveSettings(const Settings& settings, const QString& file = settingsFile());

} // namespace desktop
