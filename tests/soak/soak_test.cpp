// The soak: many whole games of random clicks, keys, menu commands, typed
// speeds and timer runs on virtual time, each checked after every event.
//
//   KROMBAT_SOAK_SEED=<n>    replays game n alone, printing every event and tick
//   KROMBAT_SOAK_GAMES=<n>   how many games (1000, 60 with damaged folders)
//   KROMBAT_SOAK_FIRST=<n>   the seed of the first game (1)
//   KROMBAT_SOAK_EVENTS=<n>  the event budget of a game (400)
//   KROMBAT_SOAK_PICS=<dir/> the picture folder (the game's own pics/)
//   KROMBAT_SOAK_REPLAY=<f>  plays the replay file f alone, printing every event
//   KROMBAT_SOAK_TAPES=<n>   the battle kept and played back every n events (200;
//                            0: at each new battle and the game's end only)
//
// A failing game is written to build/artifacts/soak-failure-<seed>.replay (and
// a battle kept that did not play back beside it, as soak-failure-<seed>.tape);
// a fault found that way is kept in soak/regressions/ and played by the test
// Soak.RegressionReplaysKeepTheInvariants.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include <unistd.h>

#include <gtest/gtest.h>

#include "soak_game.h"

// The sanitizers end the program with abort(), so the game being played can
// still be named.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

std::string pictureFolder()
{
    const char* value = std::getenv("KROMBAT_SOAK_PICS");
    std::string folder = value && *value ? value : KROMBAT_PICS_DIR;
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

std::string replayCommand(std::uint64_t seed)
{
    std::string command = "KROMBAT_SOAK_SEED=" + std::to_string(seed);
    for (const char* name : {"KROMBAT_SOAK_EVENTS", "KROMBAT_SOAK_PICS", "KROMBAT_SOAK_TAPES"})
        if (const char* value = std::getenv(name); value && *value)
            command += std::string(" ") + name + "=" + value;
    return command + " " + ::testing::internal::GetArgvs()[0] +
           " --gtest_filter=" + ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Writes the game's events where the test's artifacts go; returns the file.
std::string writeReplay(const soak::Game& game)
{
    std::filesystem::create_directories(KROMBAT_ARTIFACTS_DIR);
    const std::string path = KROMBAT_ARTIFACTS_DIR "/soak-failure-" + std::to_string(game.seed()) + ".replay";
    std::ofstream(path) << "# game " << game.seed() << ": " << game.failure() << "\n" << soak::toText(game.replay());
    if (!game.tapeFailed().empty()) {
        const std::string tape = KROMBAT_ARTIFACTS_DIR "/soak-failure-" + std::to_string(game.seed()) + ".tape";
        std::ofstream(tape, std::ios::binary) << game.tapeFailed();
        return path + " (the battle kept: " + tape + ")";
    }
    return path;
}

void printGame(const soak::Game& game, std::ostream& out)
{
    out << "game " << game.seed() << " failed: " << game.failure() << "\n"
        << "events of game " << game.seed() << ":\n";
    for (const std::string& line : game.log())
        out << "  " << line << "\n";
    out << "replay: " << replayCommand(game.seed()) << "\n"
        << "its events: " << writeReplay(game) << "\n";
}

// The game being played, for a sanitizer's report.
const soak::Game* current = nullptr;

void onAbort(int)
{
    if (current) {
        std::cerr << "game " << current->seed() << " was stopped at event "
                  << (current->log().empty() ? 0 : current->log().size() - 1) << "; events of the game:\n";
        for (const std::string& line : current->log())
            std::cerr << "  " << line << "\n";
        std::cerr << "replay: " << replayCommand(current->seed()) << "\n"
                  << "its events: " << writeReplay(*current) << std::endl;
    }
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

// Every picture the game reads at run time must be there, or the soak would
// only see a broken game.
void expectPictures(const std::string& folder)
{
    namespace fs = std::filesystem;
    for (const char* name : {"staygun.bmp", "dead.bmp", "turnon.gif", "turnoff.gif", "an/go1v.bmp", "an/gs1p.bmp",
                             "an/ms2p.bmp", "an/dch6.bmp", "an/alh1.bmp", "an/go3l.bmp"})
        ASSERT_TRUE(fs::exists(folder + name)) << "the picture folder " << folder << " lacks " << name
                                               << " (draw the pictures with krombat-art --out <dir> and set "
                                                  "KROMBAT_SOAK_PICS=<dir>/pics/)";
}

// Plays the games; with damaged set, each in its own copy of the folder with
// some pictures missing, cut short or replaced (drawn from the game's seed).
void playGames(bool damaged, std::uint64_t defaultGames)
{
    namespace fs = std::filesystem;
    const std::string folder = pictureFolder();
    expectPictures(folder);
    std::signal(SIGABRT, onAbort);
    const int budget = static_cast<int>(fromEnvironment("KROMBAT_SOAK_EVENTS", 400));
    const int tapeEvery = static_cast<int>(fromEnvironment("KROMBAT_SOAK_TAPES", 200));
    const fs::path scratch = fs::temp_directory_path() / ("krombat-soak-" + std::to_string(::getpid()));
    const std::string damagedFolder = (scratch / "pics").string() + "/";
    auto game = [&](std::uint64_t seed, bool verbose) {
        std::vector<soak::Damage> damage;
        if (damaged)
            damage = soak::damageFolder(folder, damagedFolder, seed);
        auto one = std::make_unique<soak::Game>(seed, damaged ? damagedFolder : folder, verbose, std::move(damage));
        one->tapeEvery = tapeEvery;
        return one;
    };

    if (const std::uint64_t seed = fromEnvironment("KROMBAT_SOAK_SEED", 0)) {
        auto one = game(seed, true);
        current = one.get();
        const bool kept = one->play(budget);
        current = nullptr;
        if (!kept)
            ADD_FAILURE() << "game " << seed << " failed: " << one->failure();
        fs::remove_all(scratch);
        return;
    }

    const std::uint64_t first = fromEnvironment("KROMBAT_SOAK_FIRST", 1);
    const std::uint64_t games = fromEnvironment("KROMBAT_SOAK_GAMES", defaultGames);
    const auto started = std::chrono::steady_clock::now();
    soak::Totals totals;
    std::vector<std::uint64_t> failed;
    for (std::uint64_t seed = first; seed < first + games; ++seed) {
        auto one = game(seed, false);
        current = one.get();
        const bool kept = one->play(budget);
        current = nullptr;
        one->addTo(totals);
        if (!kept) {
            if (failed.empty())
                printGame(*one, std::cout);
            else
                std::cout << "game " << seed << " failed: " << one->failure() << "; its events: " << writeReplay(*one)
                          << "\n";
            failed.push_back(seed);
        }
    }
    fs::remove_all(scratch);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::cout << std::fixed << std::setprecision(2) << "soak: " << totals.games << " games, " << totals.events
              << " events, " << totals.ticks << " tick batches, " << totals.virtualMs / 3600000.0 << " virtual hours, "
              << totals.enemyTurns << " enemies' turns (longest " << totals.longestTurnMs << " ms)\n"
              << "soak: falls: player " << totals.playerFalls << ", Mudokop " << totals.mudokopFalls
              << "; closed after a fall " << totals.closedAfterFall << ", exits by \"Выход\" " << totals.exits
              << " (with a box open " << totals.exitsWithABoxOpen << "), out of events " << totals.budgetEnds
              << "; bad numbers reported " << totals.integerMessages << ", boxes " << totals.boxes << "\n"
              << "soak: events mid-step " << totals.duringStep << ", mid-shot " << totals.duringShot
              << ", in Mudokop's part " << totals.duringMudokop << ", in the duel " << totals.duringDuel
              << ", after a fall " << totals.afterFall << "; paid steps " << totals.stepsPaid << ", paid shots "
              << totals.shotsPaid << "\n"
              << "soak: battles " << totals.battles << ", kept and played back " << totals.tapesPlayed << "\n"
              << "soak: " << seconds << " s\n";
    EXPECT_TRUE(failed.empty()) << failed.size() << " games failed; the first is " << failed.front() << "; replay with "
                                << replayCommand(failed.front());
}

TEST(Soak, RandomGamesKeepTheInvariants) { playGames(false, 1000); }

// Every failure told, never two boxes, leaving always possible, no action settled twice.
TEST(Soak, DamagedPictureFoldersKeepTheInvariants) { playGames(true, 60); }

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each fault the soak found, kept as the events of a game it broke.
TEST(Soak, RegressionReplaysKeepTheInvariants)
{
    namespace fs = std::filesystem;
    const std::string folder = pictureFolder();
    expectPictures(folder);
    std::vector<fs::path> files;
    const char* one = std::getenv("KROMBAT_SOAK_REPLAY");
    if (one && *one)
        files.push_back(one);
    else
        for (const auto& entry : fs::directory_iterator(KROMBAT_SOAK_REGRESSIONS_DIR))
            if (entry.path().extension() == ".replay")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    const fs::path scratch = fs::temp_directory_path() / ("krombat-replay-" + std::to_string(::getpid()));
    const std::string damagedFolder = (scratch / "pics").string() + "/";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const soak::Replay replay = soak::readReplay(readFile(file));
        ASSERT_FALSE(replay.events.empty());
        if (!replay.damage.empty())
            soak::damageFolder(folder, damagedFolder, replay.damage);
        soak::Game game(replay, replay.damage.empty() ? folder : damagedFolder, one && *one);
        EXPECT_TRUE(game.play(static_cast<int>(replay.events.size()))) << game.failure();
        EXPECT_EQ(soak::toText(game.replay()), soak::toText(replay)) << "not every event was played";
    }
    fs::remove_all(scratch);
}

// A game played again from its file ends as the game its seed drew, in the
// game's own folder and in a damaged one.
TEST(Soak, AGamePlayedFromItsReplayEndsTheSame)
{
    namespace fs = std::filesystem;
    const std::string folder = pictureFolder();
    expectPictures(folder);
    const fs::path scratch = fs::temp_directory_path() / ("krombat-replay-" + std::to_string(::getpid()));
    const std::string damagedFolder = (scratch / "pics").string() + "/";
    for (const bool damaged : {false, true})
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE((damaged ? "damaged, seed " : "seed ") + std::to_string(seed));
            std::vector<soak::Damage> damage;
            if (damaged)
                damage = soak::damageFolder(folder, damagedFolder, seed);
            soak::Game drawn(seed, damaged ? damagedFolder : folder, false, damage);
            const bool kept = drawn.play(400);
            const soak::Replay replay = soak::readReplay(soak::toText(drawn.replay()));
            if (damaged)
                soak::damageFolder(folder, damagedFolder, replay.damage);
            soak::Game replayed(replay, damaged ? damagedFolder : folder, false);
            EXPECT_EQ(replayed.play(400), kept);
            EXPECT_EQ(replayed.state(), drawn.state());
            EXPECT_EQ(replayed.failure(), drawn.failure());
        }
    fs::remove_all(scratch);
}

// The file says what the game was: read back, it is the same game.
TEST(Soak, AReplayFileReadsBackAsWritten)
{
    const std::string text = "# a comment\n"
                             "millisecond 4660\n"
                             "damage cut an/go1p.bmp 812\n"
                             "damage missing dead.bmp\n"
                             "damage huge staygun.bmp\n"
                             "click right 12 40\n"
                             "double-click 3 4\n"
                             "drag middle 1 2 752 536\n"
                             "move 0 0\n"
                             "keys 37 3 4\n"
                             "key-down 40 0\n"
                             "key-up 1000 2\n"
                             "menu speedItem\n"
                             "type \" $FF \"\n"
                             "type \"\"\n"
                             "advance 1500\n"
                             "stall 20\n"
                             "close-box\n"
                             "input press endTurn\n"
                             "input keyboard-lost\n";
    const soak::Replay replay = soak::readReplay(text);
    ASSERT_EQ(replay.events.size(), 15u);
    EXPECT_EQ(replay.millisecond, 4660u);
    ASSERT_EQ(replay.damage.size(), 3u);
    EXPECT_EQ(replay.damage[0].keep, 812u);
    EXPECT_EQ(replay.events[8].text, " $FF ");
    EXPECT_EQ(replay.events[2].x2, 752);
    EXPECT_EQ(replay.events[4].repeats, 3);
    EXPECT_EQ(replay.events[13].text, "press endTurn");
    EXPECT_EQ(soak::toText(replay), text.substr(text.find('\n') + 1));
    for (const char* bad : {"click 1 2\n", "jump 1 2\n", "damage cut a.bmp\n", "advance\n", "move 1 2 3\n",
                            "type \"unclosed\n", "millisecond x\n", "input jump\n", "input\n"})
        EXPECT_THROW(soak::readReplay(bad), std::runtime_error) << bad;
}

} // namespace
