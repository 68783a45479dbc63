// The player's files of words: the choices kept between runs,
// $XDG_CONFIG_HOME/krombat/krombat.conf (~/.config without it or with a
// relative one), and the record of battles (record_file.h). Each is text the
// game reads and writes itself (word_lines.h): "key=word" lines, every line
// it does not own kept as it was. A save is read-modify-write of what the
// file holds now, under a lock, and replaces it whole or not at all. Which
// keys there are and what their words mean is the battle's
// (battle/kept_choices.h, battle/record.h), so this file knows no choice by name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <QString>

#include "desktop/word_lines.h"

namespace desktop {

// The user's folder of that XDG variable: its value when it is an absolute
// path, else the home's folder (a relative one is no folder by the rules).
QString xdgFolder(const char* variable, const char* underHome);

// krombat/krombat.conf in the user's configuration folder.
QString settingsFile();

// What a file of words gave.
struct ReadWords {
    enum class State {
        Missing, // not there (yet)
        Read,    // its words, perhaps with damaged lines
        Damaged, // there, but no text of ours: unreadable, huge, binary, a folder...
    } state = State::Missing;
    WordLines lines;
};
ReadWords readWordFile(const QString& file);

// Every word of the file (none for one missing or damaged). Nothing is ever
// written here, nothing is shown.
Settings loadSettings(const QString& file = settingsFile());

enum class Saved {
    Yes,
    NoRoom,   // the disk or the quota is full
    ReadOnly, // the file, its folder or the disk takes no writing
    Damaged,  // the file is no text of ours: left as it is
    Failed,   // anything else: something not a file in its place, a link loop...
};
struct SaveOutcome {
    Saved saved = Saved::Yes;
    int error = 0; // the system's errno for Failed, where there is one
};

// A change of a file of words: given what the file holds now, the words
// to put in it; nothing to leave the file as it is (its words are damaged).
using WordsChange = std::function<std::optional<Settings>(const WordLines& now)>;

// Reads the file as it is now and writes it with the words the change
// gives, under a lock of its folder that every copy of the game takes for
// it, so no two saves mix. The new content is written whole beside it (every
// write checked, its size, fsync) and renamed over it, or the file stays
// byte for byte as it was. Through symbolic links the file they end at is
// changed and the links stay (a missing one is made there, in a folder that
// must exist). A file without write permission is never replaced. The
// game's own temporaries left by a copy killed mid-save are removed.
SaveOutcome updateWordFile(const QString& file, const WordsChange& change);

// The general form of a save, for a file of any text: given the file's
// content now (none when it is not there), its new content, or why it is
// not replaced. Written as updateWordFile writes (it is this with a file of
// words), reading at most `largest` bytes of it.
using ContentChange = std::function<std::variant<std::string, SaveOutcome>(std::optional<std::string_view> now)>;
SaveOutcome replaceFile(const QString& file, std::size_t largest, const ContentChange& change);
// The file removed (the one its links end at; the links stay), or, with
// asideAs, renamed beside itself with that ending; under the same lock.
// Nothing to do for a file that is not there.
SaveOutcome removeFile(const QString& file, const QString& asideAs = {});

// A file this copy of the game holds for as long as it runs (or until the
// claim goes): a lock on `lockFile` that no other copy can take meanwhile;
// the kernel lets go of it when a copy dies. Nothing when another copy
// holds it, or the lock cannot be made.
class FileClaim {
public:
    explicit FileClaim(int fd) : fd_(fd) {}
    FileClaim(FileClaim&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileClaim& operator=(FileClaim&& other) noexcept;
    ~FileClaim();

private:
    int fd_;
};
std::optional<FileClaim> claimFile(const QString& lockFile);

// The file with these keys set to these words, every other line as it was.
Saved saveSettings(const Settings& changes, const QString& file = settingsFile());

// The player's files, for what the player is told about them.
enum class PlayerFile { Choices, Record, Battle };
// What could not be kept and why, in the language of the catalogue installed.
QString notKeptWords(PlayerFile which, const QString& path, const SaveOutcome& outcome);
// A file damaged as a whole (its words cannot be read), left as it is.
QString damagedFileWords(PlayerFile which, const QString& path);
// A file whose line `line` (and perhaps more) is damaged, left as it is.
QString damagedLineWords(const QString& path, int line);

namespace testing {
// From now on each write of a save fails with this errno (0: none fails),
// where the test cannot make a disk full.
void failWritesWith(int error);
} // namespace testing

} // namespace desktop
