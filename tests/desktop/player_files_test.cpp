// The player's files as the game keeps them when it matters: two copies of
// the game at once, a copy killed mid-save over and over, a full disk (a
// tmpfs of the test's own where it may mount one, else a failing write), and
// what the player is told, once.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/player_files.h"
#include "battle/record.h"
#include "desktop/record_file.h"
#include "forms/virtual_clock.h"
#include "support/recording_report.h"

namespace {

using battle::Difficulty;

QByteArray bytesOf(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

std::optional<battle::Record> recordIn(const QString& path)
{
    const std::optional<desktop::Settings> words = desktop::loadRecordWords(path);
    return words ? battle::readRecord(*words) : std::nullopt;
}

QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Copies of the game as far as its files go, on the test's own folders.
class PlayerFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        config = home.path() + "/config";
        data = home.path() + "/data";
        settings = config + "/krombat/krombat.conf";
        record = data + "/krombat/record.conf";
        ASSERT_TRUE(QDir().mkpath(config + "/krombat") && QDir().mkpath(data + "/krombat"));
    }
    void TearDown() override { desktop::testing::failWritesWith(0); }

    QProcess* copy(const QStringList& arguments)
    {
        auto* process = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config);
        environment.insert("XDG_DATA_HOME", data);
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(KROMBAT_FILE_PROBE, arguments);
        return process;
    }
    static void waitForReady(QProcess& process)
    {
        while (!process.canReadLine())
            ASSERT_TRUE(process.waitForReadyRead(10000)) << "the copy never got ready";
        ASSERT_EQ(process.readLine(), "ready\n");
    }

    QTemporaryDir home;
    QString config, data, settings, record;
};

// Two copies that each end battles at the same time: every battle of both
// counts on the file's record.
TEST_F(PlayerFiles, TwoCopiesAtOnceCountEveryBattle)
{
    battle::Record before;
    before.at(Difficulty::Normal) = {.won = 5, .lost = 2, .winsInARow = 1, .mostWinsInARow = 3, .fewestTurns = 4};
    before.at(Difficulty::Hard).lost = 7;
    ASSERT_EQ(desktop::saveSettings(battle::recordWords(before), record), desktop::Saved::Yes);
    put(record, bytesOf(record) + "; the player's own line\nvolume=7\n");
    constexpr int battles = 300;
    std::unique_ptr<QProcess> first(copy({"battles", QString::number(battles)}));
    std::unique_ptr<QProcess> second(copy({"battles", QString::number(battles)}));
    for (QProcess* p : {first.get(), second.get()}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    const std::optional<battle::Record> after = recordIn(record);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->at(Difficulty::Normal).won, 5 + 2 * battles);
    EXPECT_EQ(after->at(Difficulty::Normal).winsInARow, 1 + 2 * battles);
    EXPECT_EQ(after->at(Difficulty::Normal).fewestTurns, 1);
    EXPECT_EQ(after->at(Difficulty::Hard).lost, 7);
    EXPECT_TRUE(bytesOf(record).endsWith("; the player's own line\nvolume=7\n"));
    EXPECT_EQ(listing(data + "/krombat"), QStringList{"record.conf"});
}

// Both copies read the file at start-up; one turns "Звук" off, then the
// other chooses "Трудная": both choices are kept, and the player's own line.
TEST_F(PlayerFiles, TwoCopiesKeepEachOnesChoice)
{
    put(settings, "[General]\nspeed=42\nvolume=7\n");
    std::unique_ptr<QProcess> first(copy({"choose", "sound", "false"}));
    std::unique_ptr<QProcess> second(copy({"choose", "difficulty", "hard"}));
    waitForReady(*first);
    waitForReady(*second);
    for (QProcess* p : {first.get(), second.get()}) {
        p->write("go\n");
        ASSERT_TRUE(p->waitForFinished(10000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    EXPECT_EQ(bytesOf(settings), "[General]\nspeed=42\nvolume=7\nsound=false\ndifficulty=hard\n");
}

// The files keep each choice as the battle tells it made, whatever made it:
// a move of the player's or a battle played again from its tape.
TEST_F(PlayerFiles, KeepEachChoiceTheBattleTells)
{
    put(settings, "[General]\nvolume=7\n");
    forms::VirtualClock clock;
    test_support::RecordingReport report;
    forms::Random random{[] { return 1u; }};
    battle::BattleScreen screen(KROMBAT_PICS_DIR, clock, report, random);
    app::PlayerFiles files(settings, record);
    files.keepFor(screen);
    screen.form.create();
    screen.turnOver(battle::Choice::Sound);
    screen.tell(battle::event::ChoiceMade{battle::Choice::Speed, "42"});
    EXPECT_EQ(bytesOf(settings), "[General]\nvolume=7\nsound=false\nspeed=42\n");
    EXPECT_TRUE(report.messages.empty());
}

// A copy killed at any moment of its saves leaves the old record or the new
// one, never an empty or a partial file; what it leaves beside goes at the
// next save.
TEST_F(PlayerFiles, ACopyKilledMidSaveLeavesAWholeRecord)
{
    std::mt19937 random(20270104);
    ASSERT_EQ(desktop::saveSettings(battle::recordWords({}), record), desktop::Saved::Yes); // the old one
    std::int32_t lastWon = 0;
    int kills = 0, temporariesSeen = 0;
    for (; kills < 300; ++kills) {
        std::unique_ptr<QProcess> saving(copy({"save-forever"}));
        waitForReady(*saving);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000)); // a moment of its saves
        ::kill(pid_t(saving->processId()), SIGKILL);
        ASSERT_TRUE(saving->waitForFinished(10000));
        const QByteArray bytes = bytesOf(record);
        const std::optional<battle::Record> now = recordIn(record);
        ASSERT_TRUE(now) << "after kill " << kills << ": " << bytes.toStdString();
        ASSERT_TRUE(bytes.startsWith("[General]\n") && bytes.endsWith("\n")) << bytes.toStdString();
        EXPECT_GE(now->at(Difficulty::Normal).won, lastWon) << "an older record came back";
        lastWon = now->at(Difficulty::Normal).won;
        const QStringList beside = listing(data + "/krombat");
        temporariesSeen += int(beside.size()) - 1;
        ASSERT_LE(beside.size(), 2) << "temporaries pile up: " << beside.join(' ').toStdString();
    }
    EXPECT_GT(lastWon, 0) << "no save was ever made";
    std::printf("%d kills, %d battles saved, a temporary left by %d of them\n", kills, int(lastWon), temporariesSeen);
}

// A copy killed mid-save by an older game, or by this one, left its
// temporaries; the next save removes those, and nothing else.
TEST_F(PlayerFiles, TheNextSaveRemovesTheGamesOwnStaleTemporaries)
{
    const QString folder = data + "/krombat/";
    for (const char* stale : {"record.conf.AbC123", "record.conf.wbDbQl.lock", "record.conf.000000"})
        put(folder + stale, "stale");
    for (const char* mine : {"record.conf.bak", "record.conf.AbC1234", "notes.txt", "krombat.conf.AbC123"})
        put(folder + mine, "the player's");
    ASSERT_TRUE(QFile::link(folder + "notes.txt", folder + "record.conf.Link01"));
    app::PlayerFiles files(settings, record);
    battle::Setup kept;
    battle::Record read;
    files.read(kept, read);
    ASSERT_TRUE(files.changeRecord([](battle::Record& r) { r.at(Difficulty::Easy).lost = 1; }));
    EXPECT_EQ(listing(folder), (QStringList{"krombat.conf.AbC123", "notes.txt", "record.conf", "record.conf.AbC1234",
                                            "record.conf.Link01", "record.conf.bak"}));
}

// The number of free blocks of the file system that holds `folder`.
std::uint64_t freeBlocks(const QString& folder)
{
    struct statvfs disk {};
    return statvfs(QFile::encodeName(folder).constData(), &disk) == 0 ? disk.f_bavail : ~0ull;
}

// A tmpfs of the test's own at `folder`, where it may mount one (as root,
// and allowed to), unmounted when done.
struct SmallDisk {
    QByteArray at;
    explicit SmallDisk(const QString& folder)
    {
        if (geteuid() == 0 &&
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=128k,mode=0755") == 0)
            at = QFile::encodeName(folder);
    }
    ~SmallDisk()
    {
        if (!at.isEmpty())
            ::umount(at.constData());
    }
    bool mounted() const { return !at.isEmpty(); }
};

// A save that cannot be written whole leaves the file byte for byte and is
// told: with no block free; with one or two a record or a choice fits and
// is written whole. Where no tmpfs can be mounted, each write fails with
// ENOSPC instead.
TEST_F(PlayerFiles, AFullDiskKeepsTheOldFileAndTellsWhy)
{
    battle::Record before;
    before.at(Difficulty::Normal) = {.won = 3, .lost = 1, .winsInARow = 3, .mostWinsInARow = 3, .fewestTurns = 2};
    const QByteArray oldRecord = [&] {
        std::string text = "[General]\n";
        for (const auto& [key, word] : battle::recordWords(before))
            text += key + "=" + word + "\n";
        return QByteArray::fromStdString(text);
    }();
    const QByteArray oldSettings = "[General]\nspeed=42\n";
    bool onTmpfs = true;
    for (const std::uint64_t free : {0u, 1u, 2u}) {
        SCOPED_TRACE("blocks free: " + std::to_string(free));
        QTemporaryDir disk;
        const QString folder = disk.path() + "/disk";
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString recordFile = folder + "/record.conf", settingsFile = folder + "/krombat.conf";
        const SmallDisk small(folder);
        if (small.mounted()) {
            put(recordFile, oldRecord);
            put(settingsFile, oldSettings);
            QFile filler(folder + "/filler");
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (freeBlocks(folder) > free)
                ASSERT_EQ(filler.write(block), block.size());
            ASSERT_EQ(freeBlocks(folder), free);
        } else {
            onTmpfs = false;
            if (free > 0)
                continue; // a failing write is the full disk alone
            put(recordFile, oldRecord);
            put(settingsFile, oldSettings);
            desktop::testing::failWritesWith(ENOSPC);
        }
        app::PlayerFiles files(settingsFile, recordFile);
        std::vector<QString> told;
        files.tellBy([&told](const QString& words) { told.push_back(words); });
        battle::Setup kept;
        battle::Record read;
        files.read(kept, read);
        ASSERT_EQ(read, before);
        const QStringList listed = listing(folder);
        const auto counted =
            files.changeRecord([](battle::Record& r) { battle::countBattle(r.at(Difficulty::Normal), true, 5); });
        ASSERT_TRUE(counted) << "the battle counts on the screen either way";
        EXPECT_EQ(counted->at(Difficulty::Normal).won, 4);
        const desktop::Saved choice = files.keepChoice("sound", "false").saved;
        files.changeRecord([](battle::Record& r) { battle::countBattle(r.at(Difficulty::Normal), false, 5); });
        if (free == 0) {
            EXPECT_EQ(bytesOf(recordFile), oldRecord) << "the old record, byte for byte";
            EXPECT_EQ(bytesOf(settingsFile), oldSettings);
            EXPECT_EQ(choice, desktop::Saved::NoRoom);
            EXPECT_EQ(listing(folder), listed) << "nothing left beside";
            ASSERT_EQ(told.size(), 2u) << "each file told once";
            EXPECT_EQ(told[0], "Рекорд битв не сохранён в " + recordFile + ": на диске нет места.");
            EXPECT_EQ(told[1], "Выбор в меню не сохранён в " + settingsFile + ": на диске нет места.");
        } else {
            EXPECT_EQ(
                recordIn(recordFile)->at(Difficulty::Normal),
                (battle::LevelRecord{.won = 4, .lost = 2, .winsInARow = 0, .mostWinsInARow = 4, .fewestTurns = 2}));
            EXPECT_EQ(bytesOf(settingsFile), "[General]\nspeed=42\nsound=false\n");
            EXPECT_EQ(choice, desktop::Saved::Yes);
            EXPECT_TRUE(told.empty());
        }
        desktop::testing::failWritesWith(0);
    }
    std::printf("the full disk: %s\n", onTmpfs ? "a tmpfs of its own with 0, 1 and 2 blocks free"
                                               : "no tmpfs could be mounted: each write failed with ENOSPC");
    RecordProperty("fullDisk", onTmpfs ? "tmpfs" : "injected ENOSPC");
}

// A file found damaged is told once, in the words of the file it is, when
// the window can tell it; a serialised Qt value is never decoded.
TEST_F(PlayerFiles, ADamagedFileIsToldOnceAndLeftAsItIs)
{
    const QByteArray settingsBytes = "[General]\nsound=false\na=@Variant(\\0\\0\\0\\v\\x7f\\0\\0\\0)\n";
    const QByteArray recordBytes = "[General]\neasy.won=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10)\n";
    put(settings, settingsBytes);
    put(record, recordBytes);
    app::PlayerFiles files(settings, record);
    battle::Setup kept;
    battle::Record read;
    files.read(kept, read);
    EXPECT_FALSE(kept.soundOn) << "the sound lines are taken";
    std::vector<QString> told;
    files.tellBy([&told](const QString& words) { told.push_back(words); });
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "В файле " + settings + " повреждена строка 3: она оставлена как есть.");
    EXPECT_EQ(told[1], "Файл рекорда битв " + record + " повреждён: он оставлен как есть, и битвы не сохраняются.");
    EXPECT_FALSE(files.changeRecord([](battle::Record& r) { r.at(Difficulty::Easy).won = 1; }))
        << "a record not read is not kept";
    files.keepChoice("speed", "10");
    EXPECT_EQ(bytesOf(record), recordBytes);
    EXPECT_EQ(bytesOf(settings), "[General]\nsound=false\nspeed=10\na=@Variant(\\0\\0\\0\\v\\x7f\\0\\0\\0)\n");
    EXPECT_EQ(told.size(), 2u) << "told once";
}

} // namespace
