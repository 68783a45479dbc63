// The player's choices kept between runs, in the desktop's configuration
// folder: $XDG_CONFIG_HOME/krombat/krombat.conf (~/.config without it), an
// INI file read and written through QSettings. Loaded once at start-up and
// saved whole each time one of them changes. Each choice is a line "key=word";
// which keys there are and what their words mean is the battle's
// (battle/kept_choices.h), so this file knows no choice by name.
#pragma once

#include <map>
#include <string>

#include <QString>

namespace desktop {

// The choices as words by key ("speed" -> "42").
using Settings = std::map<std::string, std::string>;

// krombat/krombat.conf in the user's configuration folder.
QString settingsFile();

// Reads every choice of the file, as the word it holds. A file that is
// missing, unreadable, not an INI file or not ours gives no choices; nothing
// is ever written here, nothing is shown.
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
