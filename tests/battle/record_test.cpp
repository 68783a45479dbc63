// The record of battles: a battle counts when it ends by a fall, at its own
// level, and in no other way; runs of wins and the fewest turns of a win;
// the banner's lines; the record's words read back, and words that are no
// record refused.
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/record.h"
#include "battle/statistics.h"
#include "harness.h"

using battle::Difficulty;
using battle::LevelRecord;
using test::Battle;

namespace {

// Mudokop ten steps away with one hit point left: the next plasma shot fells him.
void winNow(Battle& b)
{
    b.screen.enemy.hitPoints = 1;
    b.placeMudokop(b.screen.playerFrame.left() + 12 * 10, b.screen.playerFrame.top());
    b.click(b.screen.mudokop);
    b.runUntil([&] { return b.screen.battleOver(); });
}

// The player with one hit point left, in Mudokop's reach: his turn fells him.
void loseNow(Battle& b)
{
    b.screen.hitPoints = 1;
    b.placePlayer(b.screen.mudokopFrame.left() - 12 * 20, b.screen.mudokopFrame.top());
    b.click(b.screen.endTurn);
    b.runUntil([&] { return b.screen.battleOver(); });
}

// The front end's kept record, and every record a change made there. It
// holds what the screen holds until a test puts another there, as another
// copy of the game counting into the same file would.
struct Told {
    std::optional<battle::Record> kept;
    std::vector<battle::Record> records;
    explicit Told(battle::BattleScreen& t)
    {
        t.recordOfBattles().onRecordChange = [this, &t](const std::function<void(battle::Record&)>& change) {
            battle::Record r = kept.value_or(t.recordOfBattles().record);
            change(r);
            kept = r;
            records.push_back(r);
            return std::optional(r);
        };
    }
};

TEST(RecordOfBattles, OnlyABattleEndedByAFallCounts)
{
    struct Case {
        const char* name;
        std::function<void(Battle&)> ends;
        LevelRecord normal;
        const char* line;
        const char* best;
    };
    const Case cases[] = {
        {"Mudokop falls",
         winNow,
         {.won = 1, .lost = 0, .winsInARow = 1, .mostWinsInARow = 1, .fewestTurns = 1},
         "Побед подряд: 1",
         "Лучший результат: 1 ход"},
        {"the player falls", loseNow, {.won = 0, .lost = 1}, "Побед: 0, поражений: 1", ""},
        {"a win, then the countdown closes the window",
         [](Battle& b) {
             winNow(b);
             b.advance(3000);
             ASSERT_TRUE(b.screen.form.closed());
         },
         {.won = 1, .lost = 0, .winsInARow = 1, .mostWinsInARow = 1, .fewestTurns = 1},
         "Побед подряд: 1",
         "Лучший результат: 1 ход"},
        {"a loss, then Ctrl+N",
         [](Battle& b) {
             loseNow(b);
             b.screen.form.chooseMenu("newBattleItem");
         },
         {.won = 0, .lost = 1},
         nullptr,
         nullptr},
        {"\"Выход\"", [](Battle& b) { b.screen.form.chooseMenu("exitItem"); }, {}, nullptr, nullptr},
        {"Ctrl+N during the battle",
         [](Battle& b) {
             b.screen.enemy.hitPoints = 1;
             b.screen.form.chooseMenu("newBattleItem");
         },
         {},
         nullptr,
         nullptr},
        {"the window closed", [](Battle& b) { b.screen.form.close(); }, {}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        Told told(t);
        c.ends(b);
        EXPECT_EQ(t.recordOfBattles().record.at(Difficulty::Normal), c.normal);
        EXPECT_EQ(t.recordOfBattles().record.at(Difficulty::Easy), LevelRecord{});
        EXPECT_EQ(t.recordOfBattles().record.at(Difficulty::Hard), LevelRecord{});
        const bool counted = !(c.normal == LevelRecord{});
        ASSERT_EQ(told.records.size(), counted ? 1u : 0u) << "told once a counted battle";
        if (counted) {
            EXPECT_TRUE(told.records.back() == t.recordOfBattles().record);
        }
        if (c.line) {
            EXPECT_TRUE(t.recordLabel.visible());
            EXPECT_EQ(t.recordLabel.caption(), c.line);
            EXPECT_EQ(t.bestLabel.caption(), c.best);
        }
    }
}

// A battle counts at the level it was fought at, even with another chosen for the next.
TEST(RecordOfBattles, ABattleCountsAtItsOwnLevel)
{
    battle::Setup hard;
    hard.difficulty = Difficulty::Hard;
    Battle b(hard);
    auto& t = b.screen;
    t.form.chooseMenu("easyItem");
    winNow(b);
    EXPECT_EQ(t.recordOfBattles().record.at(Difficulty::Hard).won, 1);
    EXPECT_EQ(t.recordOfBattles().record.at(Difficulty::Easy).won, 0);
    t.form.chooseMenu("newBattleItem");
    loseNow(b);
    EXPECT_EQ(t.recordOfBattles().record.at(Difficulty::Easy).lost, 1);
    EXPECT_EQ(t.recordOfBattles().record.at(Difficulty::Hard),
              (LevelRecord{.won = 1, .lost = 0, .winsInARow = 1, .mostWinsInARow = 1, .fewestTurns = 1}));
}

// Turns are the player's, the turn of the win counted; the record goes on
// from battle to battle, and only a better result is a new best.
TEST(RecordOfBattles, TurnsRunsAndBestsThroughBattles)
{
    Battle b;
    auto& t = b.screen;
    // the first battle won in the third turn
    for (int turn = 1; turn < 3; ++turn) {
        b.click(t.endTurn);
        b.runUntil([&] { return t.playersTurn; });
    }
    EXPECT_EQ(t.turn, 3);
    winNow(b);
    EXPECT_EQ(t.recordLabel.caption(), "Побед подряд: 1");
    EXPECT_EQ(t.bestLabel.caption(), "Лучший результат: 3 хода");
    // then one in the first turn: a longer run and fewer turns
    t.form.chooseMenu("newBattleItem");
    EXPECT_EQ(t.turn, 1);
    winNow(b);
    EXPECT_EQ(t.recordLabel.caption(), "Побед подряд: 2 — рекорд!");
    EXPECT_EQ(t.bestLabel.caption(), "Лучший результат: 1 ход");
    // a loss ends the run; the next win is no best
    t.form.chooseMenu("newBattleItem");
    loseNow(b);
    EXPECT_EQ(t.recordLabel.caption(), "Побед: 2, поражений: 1");
    t.form.chooseMenu("newBattleItem");
    winNow(b);
    EXPECT_EQ(t.recordLabel.caption(), "Побед подряд: 1");
    EXPECT_EQ(t.bestLabel.caption(), "");
    EXPECT_EQ(t.recordOfBattles().record.at(Difficulty::Normal),
              (LevelRecord{.won = 3, .lost = 1, .winsInARow = 1, .mostWinsInARow = 2, .fewestTurns = 1}));
}

TEST(RecordOfBattles, CountingRunsAndBests)
{
    struct Battle {
        bool won;
        std::int32_t turns;
        bool fewestTurns, mostWinsInARow;
    };
    const Battle battles[] = {{true, 5, true, true},   {true, 3, true, true},   {false, 2, false, false},
                              {true, 4, false, false}, {true, 3, false, false}, {true, 2, true, true}};
    LevelRecord record;
    for (const Battle& battle : battles) {
        const battle::NewBest best = battle::countBattle(record, battle.won, battle.turns);
        EXPECT_EQ(best.fewestTurns, battle.fewestTurns) << battle.turns;
        EXPECT_EQ(best.mostWinsInARow, battle.mostWinsInARow) << battle.turns;
    }
    EXPECT_EQ(record, (LevelRecord{.won = 5, .lost = 1, .winsInARow = 3, .mostWinsInARow = 3, .fewestTurns = 2}));
}

// "1 ход", "2 хода", "5 ходов", "11 ходов", "21 ход", "22 хода", "112 ходов".
TEST(RecordOfBattles, TheBestLineSaysTurnsAsRussianDoes)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "1 ход"},     {2, "2 хода"},  {4, "4 хода"},   {5, "5 ходов"},     {11, "11 ходов"},
        {12, "12 ходов"}, {21, "21 ход"}, {22, "22 хода"}, {112, "112 ходов"}, {101, "101 ход"}};
    for (const auto& [turns, said] : cases) {
        Battle b;
        b.screen.recordOfBattles().record.at(Difficulty::Normal) =
            LevelRecord{.won = 1, .lost = 0, .winsInARow = 0, .mostWinsInARow = 1, .fewestTurns = turns + 1};
        b.screen.turn = turns;
        winNow(b);
        EXPECT_EQ(b.screen.bestLabel.caption(), std::string("Лучший результат: ") + said);
    }
}

TEST(RecordWords, EveryRecordReadsBackFromItsWords)
{
    battle::Record record;
    record.at(Difficulty::Easy) = {.won = 7, .lost = 2, .winsInARow = 3, .mostWinsInARow = 5, .fewestTurns = 2};
    record.at(Difficulty::Hard) = {.won = 0, .lost = 4};
    const battle::KeptWords words = battle::recordWords(record);
    EXPECT_EQ(words.size(), 15u);
    EXPECT_EQ(words.at("easy.mostWinsInARow"), "5");
    EXPECT_EQ(words.at("hard.lost"), "4");
    EXPECT_EQ(words.at("normal.fewestTurns"), "0");
    EXPECT_EQ(battle::readRecord(words), record);
    EXPECT_EQ(battle::readRecord({}), battle::Record{}) << "no file yet: the empty record";
}

// Words no counting could have written are no record at all.
TEST(RecordWords, WordsThatAreNoRecordAreRefused)
{
    const battle::KeptWords good = battle::recordWords({});
    struct Case {
        const char* why;
        std::function<void(battle::KeptWords&)> spoil;
    };
    const Case cases[] = {
        {"a number missing", [](battle::KeptWords& w) { w.erase("hard.won"); }},
        {"a key of nothing instead of one",
         [](battle::KeptWords& w) {
             w.erase("easy.lost");
             w["easy.Lost"] = "0";
         }},
        {"a sign", [](battle::KeptWords& w) { w["easy.lost"] = "-1"; }},
        {"a plus", [](battle::KeptWords& w) { w["easy.lost"] = "+1"; }},
        {"a space", [](battle::KeptWords& w) { w["easy.lost"] = " 1"; }},
        {"not decimal", [](battle::KeptWords& w) { w["easy.lost"] = "0x10"; }},
        {"empty", [](battle::KeptWords& w) { w["easy.lost"] = ""; }},
        {"beyond 32 bits", [](battle::KeptWords& w) { w["easy.lost"] = "2147483648"; }},
        {"a run longer than the best",
         [](battle::KeptWords& w) {
             w["normal.won"] = "3";
             w["normal.winsInARow"] = "3";
             w["normal.mostWinsInARow"] = "2";
             w["normal.fewestTurns"] = "4";
         }},
        {"a best run longer than the wins",
         [](battle::KeptWords& w) {
             w["normal.won"] = "1";
             w["normal.mostWinsInARow"] = "2";
             w["normal.fewestTurns"] = "4";
         }},
        {"wins without turns",
         [](battle::KeptWords& w) {
             w["normal.won"] = "1";
             w["normal.mostWinsInARow"] = "1";
         }},
        {"turns without a win", [](battle::KeptWords& w) { w["normal.fewestTurns"] = "3"; }},
    };
    ASSERT_TRUE(battle::readRecord(good));
    for (const Case& c : cases) {
        battle::KeptWords words = good;
        c.spoil(words);
        EXPECT_FALSE(battle::readRecord(words)) << c.why;
    }
    battle::KeptWords largest = good;
    largest["easy.lost"] = "2147483647";
    EXPECT_TRUE(battle::readRecord(largest)) << "the largest count";
    // a key that is not the record's is the player's or a newer game's: the record stands beside it
    battle::KeptWords beside = good;
    beside["hard.draws"] = "1";
    EXPECT_EQ(battle::readRecord(beside), battle::readRecord(good));
}

// The battle counts on the record the front end keeps now, not on the one
// it started with: another copy of the game won four since.
TEST(RecordOfBattles, ABattleCountsOnTheRecordKeptNow)
{
    Battle b;
    Told told(b.screen);
    told.kept = battle::Record{};
    told.kept->at(Difficulty::Normal) = {.won = 4, .lost = 0, .winsInARow = 4, .mostWinsInARow = 4, .fewestTurns = 2};
    winNow(b);
    const LevelRecord expected{.won = 5, .lost = 0, .winsInARow = 5, .mostWinsInARow = 5, .fewestTurns = 1};
    EXPECT_EQ(told.kept->at(Difficulty::Normal), expected);
    EXPECT_EQ(b.screen.recordOfBattles().record.at(Difficulty::Normal), expected) << "the screen shows the record kept";
    EXPECT_EQ(b.screen.recordLabel.caption(), "Побед подряд: 5 — рекорд!");
}

// A count at its largest stays there, and the record still reads back.
TEST(RecordOfBattles, ACountAtItsLargestStaysThere)
{
    LevelRecord r{
        .won = INT32_MAX, .lost = INT32_MAX, .winsInARow = INT32_MAX, .mostWinsInARow = INT32_MAX, .fewestTurns = 1};
    battle::countBattle(r, true, 3);
    battle::countBattle(r, false, 3);
    EXPECT_EQ(
        r, (LevelRecord{
               .won = INT32_MAX, .lost = INT32_MAX, .winsInARow = 0, .mostWinsInARow = INT32_MAX, .fewestTurns = 1}));
    r.winsInARow = INT32_MAX;
    battle::countBattle(r, true, 3);
    EXPECT_EQ(r.winsInARow, INT32_MAX);
    battle::Record record;
    record.at(Difficulty::Hard) = r;
    const battle::KeptWords words = battle::recordWords(record);
    EXPECT_EQ(words.at("hard.won"), "2147483647");
    EXPECT_EQ(battle::readRecord(words), record);
}

} // namespace

namespace {

// "Игра" → "Статистика" asks the front end for the window; the table is the
// record, a row a level; a reset clears every level and is told as a count is.
TEST(RecordOfBattles, StatisticsShowAndResetTheRecord)
{
    Battle b;
    auto& t = b.screen;
    Told told(t);
    int asked = 0;
    t.onStatisticsAsked = [&asked] { ++asked; };
    t.recordOfBattles().record.at(Difficulty::Hard) = {
        .won = 4, .lost = 2, .winsInARow = 1, .mostWinsInARow = 3, .fewestTurns = 6};
    winNow(b);
    t.form.chooseMenu("statisticsItem");
    EXPECT_EQ(asked, 1);
    using Table = std::vector<std::vector<std::string>>;
    EXPECT_EQ(t.recordOfBattles().table(),
              (Table{{"Сложность", "Побед", "Поражений", "Побед подряд", "Лучшая серия", "Меньше всего ходов"},
                     {"Лёгкая", "0", "0", "0", "0", "—"},
                     {"Обычная", "1", "0", "1", "1", "1"},
                     {"Трудная", "4", "2", "1", "3", "6"}}));
    t.recordOfBattles().clear();
    EXPECT_EQ(t.recordOfBattles().record, battle::Record{});
    ASSERT_EQ(told.records.size(), 2u);
    EXPECT_EQ(told.records.back(), battle::Record{});
    EXPECT_EQ(t.recordOfBattles().table()[2], (std::vector<std::string>{"Обычная", "0", "0", "0", "0", "—"}));
}

} // namespace
