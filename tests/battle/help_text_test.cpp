// "Как играть" (desktop/help/how_to_play.md, the text the game shows) against
// the battle it describes, and its keys against the README's.
#include <algorithm>
#include <fstream>
// g++ 12 with the sanitizers warns of its own std::regex internals (maybe-uninitialized)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <functional>
#include <regex>
#pragma GCC diagnostic pop
#include <map>
#include <set>
#include <sstream>

#include "harness.h"

#include "battle/difficulty.h"
#include "battle/level_texts.h"
#include "battle/weapons.h"

using test::Battle;

namespace {

std::string read(const std::string& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string helpFile = KROMBAT_SOURCE_DIR "/desktop/help/how_to_play.md";
const std::string readmeFile = KROMBAT_SOURCE_DIR "/README.md";

using Row = std::vector<std::string>;

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

// The body of the Markdown table whose first header cell is `header`.
std::vector<Row> table(const std::string& text, const std::string& header)
{
    std::vector<Row> rows;
    std::istringstream lines(text);
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
        line = trim(line);
        if (!inside) {
            inside = line.rfind("| " + header + " ", 0) == 0;
            continue;
        }
        if (line.empty() || line[0] != '|')
            break;
        if (line.find("---") != std::string::npos)
            continue;
        Row row;
        std::istringstream cells(line.substr(1));
        std::string cell;
        while (std::getline(cells, cell, '|'))
            row.push_back(trim(cell));
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> numbers(const std::string& cell)
{
    std::vector<int> found;
    static const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), number); it != std::sregex_iterator(); ++it)
        found.push_back(std::stoi(it->str()));
    return found;
}

// The game's own text inside "…" or «…» (bytes: « and » are two each).
std::string quoted(const std::string& cell)
{
    for (const auto& [open, close] : {std::pair<std::string, std::string>{"\"", "\""}, {"«", "»"}}) {
        const auto start = cell.find(open);
        if (start == std::string::npos)
            continue;
        const auto end = cell.find(close, start + open.size());
        if (end != std::string::npos)
            return cell.substr(start + open.size(), end - start - open.size());
    }
    return "";
}

TEST(HowToPlay, TheWeaponsTableIsTheBattles)
{
    const std::vector<Row> rows = table(read(helpFile), "красная строка");
    ASSERT_EQ(rows.size(), 3u);
    // each row's weapon in hand: the start's plain shot, one more click for the aimed shot, the minigun
    const std::vector<std::function<void(Battle&)>> take = {
        [](Battle&) {},
        [](Battle& b) { b.click(b.screen.plasmaGunIcon); },
        [](Battle& b) { b.click(b.screen.minigunIcon); },
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Battle b;
        take[i](b);
        const auto& t = b.screen;
        const Row& row = rows[i];
        ASSERT_EQ(row.size(), 4u) << i;
        EXPECT_EQ(quoted(row[0]), t.weaponModeLabel.caption()) << i;
        EXPECT_EQ(row[1], t.shotCostLabel.caption()) << i;
        const battle::WeaponMode& inHand = t.weaponInHand();
        EXPECT_EQ(numbers(row[2]), std::vector<int>{inHand.reach}) << i;
        // a burst of its rounds hits with 0 to rounds - 1 of them, each with one damage roll
        const battle::Damage roll = inHand.damage;
        const std::vector<int> damage =
            inHand.burst ? std::vector<int>{inHand.rounds, 0, inHand.rounds - 1, roll.least, roll.most}
                         : std::vector<int>{roll.least, roll.most};
        EXPECT_EQ(numbers(row[3]), damage) << i;
    }
}

// The README's keys table is the help's, the keys named in English (the
// weapons are the help's alone, held to the battle above).
TEST(HowToPlay, TheReadmeSaysTheSame)
{
    const std::string help = read(helpFile), readme = read(readmeFile);

    // the keys, their names in English
    auto english = [](std::string keys) {
        for (const auto& [russian, name] : {std::pair{"Пробел", "Space"}, {"Enter", "Return"}, {" или ", " or "}})
            if (auto at = keys.find(russian); at != std::string::npos)
                keys.replace(at, std::string(russian).size(), name);
        return keys;
    };
    const std::vector<Row> helpKeys = table(help, "клавиша"), readmeKeys = table(readme, "key");
    ASSERT_EQ(helpKeys.size(), readmeKeys.size());
    ASSERT_FALSE(helpKeys.empty());
    for (std::size_t i = 0; i < helpKeys.size(); ++i)
        EXPECT_EQ(english(helpKeys[i][0]), readmeKeys[i][0]) << i;
}

// The keys table of "Как играть" against the game's own: every key it names
// does what its row says, and the game has no key it leaves out.
TEST(HowToPlay, TheKeysAreTheGames)
{
    // the help in each of the game's languages: its file, its keys table, its words
    const struct {
        std::string file, header, space, either;
    } helps[] = {{helpFile, "клавиша", "Пробел", " или "},
                 {KROMBAT_SOURCE_DIR "/desktop/help/how_to_play_en.md", "key", "Space", " or "}};
    for (const auto& help : helps) {
        SCOPED_TRACE(help.file);
        const std::vector<Row> rows = table(read(help.file), help.header);
        ASSERT_FALSE(rows.empty());
        // a key's name in the help and its code in the game
        const std::map<std::string, int> codes = {{"←", battle::VK_LEFT},
                                                  {"↑", battle::VK_UP},
                                                  {"→", battle::VK_RIGHT},
                                                  {"↓", battle::VK_DOWN},
                                                  {"1", '1'},
                                                  {"2", '2'},
                                                  {help.space, ' '},
                                                  {"F", 'F'},
                                                  {"Enter", 13},
                                                  {"E", 'E'},
                                                  {"S", battle::statusKey}};
        Battle b;
        std::set<int> named;
        std::set<std::string> clickedElements;
        std::set<std::string> shortcuts;
        for (const Row& row : rows) {
            ASSERT_EQ(row.size(), 2u);
            // "Пробел или F": two keys for one action; "← ↑ → ↓": four
            std::string keysCell = row[0];
            for (std::size_t at; (at = keysCell.find(help.either)) != std::string::npos;)
                keysCell.replace(at, help.either.size(), " ");
            std::vector<std::string> names;
            std::istringstream words(keysCell);
            for (std::string word; words >> word;)
                names.push_back(word);
            if (names.size() == 1 && codes.count(names[0]) == 0) {
                shortcuts.insert(names[0]); // a menu's key
                continue;
            }
            // one row, one action: the arrows step, the others click one element
            std::set<std::string> elements;
            for (const std::string& name : names) {
                ASSERT_EQ(codes.count(name), 1u) << "unknown key " << name;
                const int code = codes.at(name);
                named.insert(code);
                const auto bound = std::find_if(battle::keyClicks.begin(), battle::keyClicks.end(),
                                                [code](const battle::KeyClick& k) { return k.key == code; });
                const bool arrow = code >= battle::VK_LEFT && code <= battle::VK_DOWN;
                const bool status = code == battle::statusKey; // no click: the status read aloud
                EXPECT_NE(arrow || status, bound != battle::keyClicks.end()) << name;
                elements.insert(arrow ? "step" : status ? "status" : b.screen.clickedBy(bound->move).name());
            }
            EXPECT_EQ(elements.size(), 1u) << row[0];
            EXPECT_TRUE(clickedElements.insert(*elements.begin()).second)
                << row[0] << ": the same action as another row";
        }
        for (const battle::KeyClick& k : battle::keyClicks)
            EXPECT_EQ(named.count(k.key), 1u) << "key " << k.key << " is not in the help";
        EXPECT_EQ(named.count(battle::statusKey), 1u) << "the status key is not in the help";
        // the menu's keys (Ctrl+N, Ctrl+0 in a submenu), F1 the help's own,
        // Ctrl++ and Ctrl+- the window's, which step through "Масштаб"
        std::set<std::string> menuKeys = {"F1", "Ctrl++", "Ctrl+-"};
        std::function<void(const std::vector<forms::MenuItem>&)> keysOf = [&](const auto& items) {
            for (const forms::MenuItem& item : items) {
                if (!item.shortcut.empty())
                    menuKeys.insert(item.shortcut);
                keysOf(item.items);
            }
        };
        keysOf(b.screen.form.menu);
        EXPECT_EQ(shortcuts, menuKeys);
    }
}

// The levels table of "Как играть", in each language, against what each level makes of a battle.
TEST(HowToPlay, TheLevelsTableIsTheGames)
{
    const struct {
        std::string file, header, anyDistance;
    } helps[] = {{helpFile, "уровень", "с любого расстояния"},
                 {KROMBAT_SOURCE_DIR "/desktop/help/how_to_play_en.md", "level", "from any distance"}};
    for (const auto& help : helps) {
        SCOPED_TRACE(help.file);
        const std::vector<Row> rows = table(read(help.file), help.header);
        ASSERT_EQ(rows.size(), std::size(battle::difficulties));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const battle::Difficulty level = battle::difficulties[i];
            const battle::LevelRules rules = battle::levelRules(level);
            const Row& row = rows[i];
            ASSERT_EQ(row.size(), 6u) << i;
            if (help.file == helpFile) {
                EXPECT_EQ(quoted(row[0]), battle::texts::levelName(level)) << i;
            }
            EXPECT_EQ(numbers(row[1]), std::vector<int>{rules.mudokop.hitPoints}) << i;
            EXPECT_EQ(numbers(row[2]), std::vector<int>{rules.mudokop.actionPoints}) << i;
            EXPECT_EQ(numbers(row[3]), std::vector<int>{rules.mudokop.reach}) << i;
            EXPECT_EQ(numbers(row[4]), (std::vector<int>{rules.mudokop.damage.least, rules.mudokop.damage.most})) << i;
            EXPECT_EQ(row[5].find(help.anyDistance) != std::string::npos, rules.ownFigureFiresFromAnywhere) << i;
        }
    }
}

} // namespace
