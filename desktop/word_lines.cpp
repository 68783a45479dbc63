#include "desktop/word_lines.h"

#include <vector>

namespace desktop {

namespace {

// Strict UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        char32_t code = 0, least = 0;
        if ((lead & 0xe0) == 0xc0)
            more = 1, code = lead & 0x1f, least = 0x80;
        else if ((lead & 0xf0) == 0xe0)
            more = 2, code = lead & 0x0f, least = 0x800;
        else if ((lead & 0xf8) == 0xf0)
            more = 3, code = lead & 0x07, least = 0x10000;
        else
            return false;
        if (i + std::size_t(more) >= bytes.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3f);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += std::size_t(more) + 1;
    }
    return true;
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One line of the file as the reader sees it.
struct Line {
    std::string_view text; // without its '\n'
    enum class Kind { Other, Header, Word, Damaged } kind = Kind::Other;
    bool general = false; // in the general part
    std::string_view key, word;
};

std::vector<Line> linesOf(std::string_view bytes)
{
    std::vector<Line> lines;
    bool general = true; // the lines before any section are the general ones
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find('\n', at);
        Line line;
        line.text = bytes.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? bytes.size() : end + 1;
        const std::string_view text = trimmed(line.text);
        if (text.empty() || text.front() == ';' || text.front() == '#') {
            // a blank line or a comment: the player's
        } else if (text.front() == '[') {
            line.kind = Line::Kind::Header;
            general = text == "[General]";
            if (text.back() != ']')
                line.kind = Line::Kind::Damaged; // what follows is in no section of ours
        } else if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
            line.key = trimmed(text.substr(0, equals));
            line.word = trimmed(text.substr(equals + 1));
            // a value beginning with '@' is one QSettings serialised: never ours
            line.kind = line.key.empty() || (!line.word.empty() && line.word.front() == '@') ? Line::Kind::Damaged
                                                                                             : Line::Kind::Word;
        } else {
            line.kind = Line::Kind::Damaged;
        }
        line.general = general;
        lines.push_back(line);
    }
    return lines;
}

bool isText(std::string_view bytes)
{
    return bytes.size() <= largestWordFile && bytes.find('\0') == std::string_view::npos && isUtf8(bytes);
}

bool ownsKey(const Line& line) { return line.kind == Line::Kind::Word && line.general; }

} // namespace

std::optional<WordLines> readWordLines(std::string_view bytes)
{
    if (!isText(bytes))
        return std::nullopt;
    WordLines read;
    int number = 0;
    for (const Line& line : linesOf(bytes)) {
        ++number;
        if (line.kind == Line::Kind::Damaged && ++read.damagedLines == 1)
            read.firstDamagedLine = number;
        if (line.kind == Line::Kind::Damaged && line.general && !line.key.empty())
            read.damagedKeys.emplace(line.key);
        if (ownsKey(line))
            read.words.emplace(line.key, line.word); // the first of a key stands
    }
    return read;
}

bool isKey(std::string_view key)
{
    if (key.empty() || key.front() == ';' || key.front() == '#' || key.front() == '[' || key.front() == '@')
        return false;
    for (const char c : key)
        if (c == '=' || c == '\n' || c == '\r' || c == ' ' || c == '\t' || c == '\0')
            return false;
    return isUtf8(key);
}

bool isWord(std::string_view word)
{
    if (!word.empty() && (word.front() == '@' || trimmed(word).size() != word.size()))
        return false;
    return word.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos && isUtf8(word);
}

std::string withWords(std::string_view bytes, const Settings& changes)
{
    const std::vector<Line> lines = linesOf(bytes);
    // the line each key is read from, replaced in place
    std::map<std::string_view, std::size_t> lineOfKey;
    std::optional<std::size_t> lastWord, generalHeader, firstHeader;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (ownsKey(line)) {
            lineOfKey.emplace(line.key, i);
            lastWord = i;
        }
        if (line.kind == Line::Kind::Header ||
            (line.kind == Line::Kind::Damaged && trimmed(line.text).front() == '[')) {
            if (!firstHeader)
                firstHeader = i;
            if (line.general && !generalHeader)
                generalHeader = i;
        }
    }
    std::string added;
    for (const auto& [key, word] : changes)
        if (!lineOfKey.count(key))
            added += key + "=" + word + "\n";
    // new lines go after the last word of the general part, else after its
    // header, else at the end of a file of no sections, else in a [General]
    // of their own before the first section (and so in a new file)
    std::optional<std::size_t> after = lastWord ? lastWord : generalHeader;
    if (!after && !firstHeader && !lines.empty())
        after = lines.size() - 1;
    const bool ownHeader = !after && !added.empty();
    if (ownHeader)
        added = "[General]\n" + added;
    std::string out;
    out.reserve(bytes.size() + added.size() + 64);
    auto put = [&](std::string_view text) { out.append(text.data(), text.size()); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (ownHeader && firstHeader == i)
            put(added);
        const auto change =
            ownsKey(line) && lineOfKey[line.key] == i ? changes.find(std::string(line.key)) : changes.end();
        const bool endsLine = line.text.data() + line.text.size() < bytes.data() + bytes.size();
        if (change != changes.end()) {
            put(change->first + "=" + change->second);
            if (!line.text.empty() && line.text.back() == '\r')
                put("\r");
        } else {
            put(line.text);
        }
        if (endsLine)
            put("\n");
        else if (after == i || (ownHeader && !firstHeader))
            put("\n"); // the file's last line had no end, and more comes after it
        if (after == i)
            put(added);
    }
    if (ownHeader && !firstHeader)
        put(added);
    return out;
}

std::vector<std::string_view> linesNotOf(std::string_view bytes, const Settings& keys)
{
    std::vector<std::string_view> kept;
    std::set<std::string_view> seen;
    for (const Line& line : linesOf(bytes)) {
        if (ownsKey(line) && seen.insert(line.key).second && keys.count(std::string(line.key)))
            continue;
        kept.push_back(line.text);
    }
    return kept;
}

} // namespace desktop
