// The record of battles, kept beside the game's other data:
// $XDG_DATA_HOME/krombat/record.conf (~/.local/share without it or with a
// relative one), "key=word" lines read and written as the settings file is
// (desktop/settings.h): changed under a lock from what it holds now,
// replaced whole and atomically, through symbolic links to their target,
// every line that is not the record's kept. What the words mean is the
// battle's (battle/record.h).
#pragma once

#include <optional>

#include <QString>

#include "desktop/settings.h"

namespace desktop {

// krombat/record.conf in the user's data folder.
QString recordFile();

// The file's words: none for a file that is not there (not yet: the first
// battle counted makes it); nothing at all for one that is there and is no
// text of ours (unreadable, huge, binary, a folder), which is left as it
// is. Nothing is written here.
std::optional<Settings> loadRecordWords(const QString& file = recordFile());

} // namespace desktop
