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

// Replaces the file by one holding exactly `settings`, or leaves it as it
// was; false if it could not be written.
bool saveSettings(const Settings& settings, const QString& file = settingsFile());

} // namespace desktop
