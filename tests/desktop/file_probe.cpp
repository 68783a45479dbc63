// A copy of the game as far as its files go: it reads the player's files at
// start-up as the program does (app/player_files.h) and then keeps what it
// is told to, through the same code. Run by player_files_test as real
// processes, two at once or killed mid-save.
//   file-probe battles N      counts N won battles, each one saved
//   file-probe choose KEY WORD  reads, says "ready", waits for a line, keeps the choice
//   file-probe save-forever   says "ready", then counts battles until killed
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <QCoreApplication>

#include "app/player_files.h"
#include "battle/record.h"
#include "desktop/record_file.h"

namespace {

void countOne(app::PlayerFiles& files, std::int32_t turns)
{
    const auto counted = files.changeRecord(
        [turns](battle::Record& r) { battle::countBattle(r.at(battle::Difficulty::Normal), true, turns); });
    if (!counted) {
        std::fprintf(stderr, "file-probe: the file holds no record\n");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::string command = argc > 1 ? argv[1] : "";
    app::PlayerFiles files(desktop::settingsFile(), desktop::recordFile());
    battle::Setup kept;
    battle::Record record;
    files.read(kept, record);
    if (command == "battles" && argc == 3) {
        for (int i = 0, n = std::atoi(argv[2]); i < n; ++i)
            countOne(files, 1 + i % 9);
        return 0;
    }
    if (command == "choose" && argc == 4) {
        std::puts("ready");
        std::fflush(stdout);
        std::string go;
        std::getline(std::cin, go);
        return files.keepChoice(argv[2], argv[3]).saved == desktop::Saved::Yes ? 0 : 1;
    }
    if (command == "save-forever") {
        std::puts("ready");
        std::fflush(stdout);
        for (std::int32_t turns = 1;; turns = turns % 9 + 1)
            countOne(files, turns);
    }
    std::fprintf(stderr, "usage: file-probe battles N | choose KEY WORD | save-forever\n");
    return 2;
}
