// The player's files as text: "key=word" lines, as the game has always
// written them ([General] first), read and changed line by line by the game
// itself. A line the game does not own (a comment, another program's key, a
// key of a newer version, another section) is kept byte for byte; nothing is
// ever decoded as a serialised Qt value. Pure: no file is touched here.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// Words by key ("speed" -> "42").
using Settings = std::map<std::string, std::string>;

// What a file of words holds.
struct WordLines {
    // the first sound "key=word" line of each key in the general part (the
    // lines before any section, and those of [General])
    Settings words;
    // lines no writer of words makes: a serialised Qt value ("@Variant(...)"),
    // a section header left open, a line with no '='; left as they are
    int damagedLines = 0;
    int firstDamagedLine = 0; // from 1; 0 when none
    // the keys of damaged lines in the general part ("sound=@Variant(...)")
    std::set<std::string> damagedKeys;
};

// No file of ours is larger.
constexpr std::size_t largestWordFile = 64 * 1024;

// The file's words; nothing for bytes that are no text at all (larger than
// any file of ours, a NUL, not UTF-8): such a file is damaged as a whole.
std::optional<WordLines> readWordLines(std::string_view bytes);

// Whether the game may write it as a key or as a word: it reads back as itself.
bool isKey(std::string_view key);
bool isWord(std::string_view word);

// The bytes with each key's word in its own line: the line the reader takes
// for the key is replaced, a key not there gets a line of its own in the
// general part; every other line stays as it was, in its place. The bytes
// must be text (readWordLines gives words for them), every key and word
// one the game may write.
std::string withWords(std::string_view bytes, const Settings& changes);

// Every line of the bytes (without its end) but those the reader takes for
// these keys: what a save of them must keep as it was.
std::vector<std::string_view> linesNotOf(std::string_view bytes, const Settings& keys);

} // namespace desktop
