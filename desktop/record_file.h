// The record of battles, kept beside the game's other data:
// $XDG_DATA_HOME/krombat/record.conf (~/.local/share without it), "key=word"
// lines read and written as the settings file is (desktop/settings.h),
// replaced whole and atomically, through symbolic links to their target.
// What the words mean is the battle's (battle/record.h).
#pragma once

#include <optional>

#include <QString>

#include "desktop/settings.h"

namespace desktop {

// krombat/record.conf in the user's data folder.
QString recordFile();

// The file's words: none for a file that is not there (not yet: the first
// battle counted makes it); nothing at all for one that is there and gives
// no words (unreadable, huge, binary, not an INI file, empty), which is left
// as it is. Nothing is written here.
std::optional<Settings> loadRecordWords(const QString& file = recordFile());

} // namespace desktop
