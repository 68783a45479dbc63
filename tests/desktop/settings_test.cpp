// The settings kept between runs, in a temporary XDG_CONFIG_HOME: damaged
// files give no speed and stay as they were; a save replaces the file whole,
// through the player's symbolic links, and never a read-only one.
#include <functional>
#include <map>

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "battle/setup.h"
#include "desktop/settings.h"

namespace {

// What the game takes from the file at start-up: the words the battle finds
// sound, and the speed and "Звук" they give.
struct Kept {
    std::optional<std::int32_t> speed;
    std::optional<bool> soundOn;
};
Kept takenByTheGame()
{
    battle::Setup setup;
    const battle::KeptWords taken = battle::readKept(desktop::loadSettings(), setup);
    return {taken.count("speed") ? std::optional(setup.speed) : std::nullopt,
            taken.count("sound") ? std::optional(setup.soundOn) : std::nullopt};
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        folder = home.path() + "/krombat";
        file = folder + "/krombat.conf";
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }

    void write(const QByteArray& bytes)
    {
        QDir().mkpath(folder);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray contents() const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }
    QStringList folderListing() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir home;
    QByteArray saved;
    QString folder, file;
};

// The file knows no choice by name: every line of it is read as its word,
// and a save puts each word given in its key's line; a new key goes after
// the last word, in the lines the game has always written.
TEST_F(SettingsFile, AnyChoiceIsReadAndWrittenAsItsWord)
{
    write("[General]\nlanguage=ru\nsound=false\nspeed=42\n");
    EXPECT_EQ(desktop::loadSettings(), (desktop::Settings{{"language", "ru"}, {"sound", "false"}, {"speed", "42"}}));
    ASSERT_EQ(desktop::saveSettings({{"level", "hard"}, {"speed", "150"}, {"sound", "true"}}), desktop::Saved::Yes);
    EXPECT_EQ(contents(), "[General]\nlanguage=ru\nsound=true\nspeed=150\nlevel=hard\n");
    QFile::remove(file);
    ASSERT_EQ(desktop::saveSettings({{"speed", "150"}, {"sound", "true"}}), desktop::Saved::Yes);
    EXPECT_EQ(contents(), "[General]\nsound=true\nspeed=150\n") << "a new file";
    // a stored Qt value is no word: never decoded, and its line is damaged
    write("[General]\nspeed=10, 20\nsound=@Variant(\\0\\0\\0\\x7f\\0\\0\\0)\nlevel=hard\n");
    EXPECT_EQ(desktop::loadSettings(), (desktop::Settings{{"level", "hard"}, {"speed", "10, 20"}}));
    const desktop::ReadWords read = desktop::readWordFile(file);
    EXPECT_EQ(read.lines.damagedLines, 1);
    EXPECT_EQ(read.lines.firstDamagedLine, 3);
}

// Lines the game does not own stay as they were, in their places: a
// comment, another key (a newer version's), another section, a damaged
// line; only the line of the key chosen changes.
TEST_F(SettingsFile, ASaveKeepsEveryLineTheGameDoesNotOwn)
{
    struct Case {
        const char* what;
        QByteArray before;
        desktop::Settings chosen;
        QByteArray after;
    };
    const Case cases[] = {
        {"another key and a note",
         "[General]\nvolume=7\n; my note\nspeed=42\n",
         {{"speed", "10"}},
         "[General]\nvolume=7\n; my note\nspeed=10\n"},
        {"a key of a newer version, a new choice after the last word",
         "[General]\nspeed=42\nmusic=loud\n",
         {{"sound", "false"}},
         "[General]\nspeed=42\nmusic=loud\nsound=false\n"},
        {"no [General], another section",
         "# mine\n[window]\nx=5\n",
         {{"speed", "10"}},
         "# mine\n[General]\nspeed=10\n[window]\nx=5\n"},
        {"our key in another section is not ours",
         "[General]\nspeed=42\n[other]\nspeed=7\n",
         {{"speed", "10"}},
         "[General]\nspeed=10\n[other]\nspeed=7\n"},
        {"a damaged line of the key stays, a sound one is written",
         "sound=@Variant(\\0\\0\\0\\v\\x7f)\n",
         {{"sound", "false"}},
         "sound=@Variant(\\0\\0\\0\\v\\x7f)\nsound=false\n"},
        {"spaces, a CR and no end",
         " speed = 42\r\nvolume=7",
         {{"speed", "10"}, {"sound", "true"}},
         "speed=10\r\nvolume=7\nsound=true\n"},
        {"a key twice: the first is the game's", "speed=42\nspeed=43\n", {{"speed", "10"}}, "speed=10\nspeed=43\n"},
    };
    for (const Case& c : cases) {
        write(c.before);
        ASSERT_EQ(desktop::saveSettings(c.chosen), desktop::Saved::Yes) << c.what;
        EXPECT_EQ(contents(), c.after) << c.what;
        desktop::Settings expected = desktop::loadSettings();
        for (const auto& [key, word] : c.chosen)
            EXPECT_EQ(expected[key], word) << c.what;
    }
}

// A relative XDG folder is no folder by the rules: the home's is taken.
TEST_F(SettingsFile, ARelativeXdgFolderIsIgnored)
{
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", "relative/config");
    qputenv("XDG_DATA_HOME", "relative");
    EXPECT_EQ(desktop::settingsFile(), home.path() + "/.config/krombat/krombat.conf");
    EXPECT_EQ(desktop::xdgFolder("XDG_DATA_HOME", ".local/share"), home.path() + "/.local/share");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(desktop::settingsFile(), home.path() + "/.config/krombat/krombat.conf");
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", realHome);
}

TEST_F(SettingsFile, LivesInTheConfigurationFolderOfXdgConfigHome) { EXPECT_EQ(desktop::settingsFile(), file); }

TEST_F(SettingsFile, AMissingFileGivesNoSpeedAndIsNotMade)
{
    EXPECT_EQ(takenByTheGame().speed, std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(SettingsFile, ASpeedReadBackCountsOnlyFromOneTo200)
{
    struct Case {
        QByteArray bytes;
        std::optional<std::int32_t> speed;
    };
    const Case cases[] = {
        {"[General]\nspeed=150\n", 150},
        {"speed=10\n", 10},
        {"[General]\nspeed=1\n", 1},
        {"[General]\nspeed=200\n", 200},
        {"[General]\nspeed=201\n", std::nullopt},
        {"[General]\nspeed=0\n", std::nullopt},
        {"[General]\nspeed=-5\n", std::nullopt},
        {"[General]\nspeed=4294967396\n", std::nullopt}, // 100 beyond 32 bits
        {"[General]\nspeed=0x64\n", std::nullopt},
        {"[General]\nspeed=150abc\n", std::nullopt},
        {"[General]\nspeed=1.5e2\n", std::nullopt},
        {"[General]\nspeed=\n", std::nullopt},
        {"[General]\nspeed=10, 20\n", std::nullopt},
        {"[General]\nspeed=@Variant(\\0\\0\\0\\x7f\\0\\0\\0)\n", std::nullopt},
        // foreign: another program's file, or our key in a group that is not ours
        {"[Desktop Entry]\nName=Другое\nExec=other\n", std::nullopt},
        {"[battle]\nspeed=150\n", std::nullopt},
        // garbage
        {QByteArray("\x00\xff\xfe\x01speed=150\x00", 14), std::nullopt},
        {"\xd0\xff\xff\xff\n[General\nspeed=150\n", std::nullopt},
        {QByteArray(100000, '['), std::nullopt},
        {"[General]\nspeed=150\n" + QByteArray(70000, '\n'), std::nullopt}, // no file of ours is that big
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        const QStringList before = folderListing();
        EXPECT_EQ(takenByTheGame().speed, c.speed) << c.bytes.left(40).toStdString();
        EXPECT_EQ(takenByTheGame().soundOn, std::nullopt) << c.bytes.left(40).toStdString();
        EXPECT_EQ(contents(), c.bytes) << "changed: " << c.bytes.left(40).toStdString();
        EXPECT_EQ(folderListing(), before) << c.bytes.left(40).toStdString();
    }
}

// "Звук" under the same rules, each choice read on its own: a damaged one
// leaves the other as it is.
TEST_F(SettingsFile, TheSoundChoiceIsReadOnlyAsTrueOrFalse)
{
    struct Case {
        QByteArray bytes;
        std::optional<bool> soundOn;
        std::optional<std::int32_t> speed;
    };
    const Case cases[] = {
        {"[General]\nsound=false\n", false, std::nullopt},
        {"[General]\nsound=true\nspeed=42\n", true, 42},
        {"[General]\nspeed=42\nsound=off\n", std::nullopt, 42},
        {"[General]\nsound=0\n", std::nullopt, std::nullopt},
        {"[General]\nsound=1\n", std::nullopt, std::nullopt},
        {"[General]\nsound=False\n", std::nullopt, std::nullopt},
        {"[General]\nsound=\n", std::nullopt, std::nullopt},
        {"[General]\nsound=true, false\n", std::nullopt, std::nullopt},
        {"[General]\nsound=false\nspeed=500\n", false, std::nullopt},
        {"[battle]\nsound=false\n", std::nullopt, std::nullopt},
        {QByteArray("\x00\xffsound=false\x00", 15), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        const Kept read = takenByTheGame();
        EXPECT_EQ(read.soundOn, c.soundOn) << c.bytes.toStdString();
        EXPECT_EQ(read.speed, c.speed) << c.bytes.toStdString();
        EXPECT_EQ(contents(), c.bytes) << "changed: " << c.bytes.toStdString();
    }
}

// Each save changes its own keys and no other.
TEST_F(SettingsFile, EachChoiceIsSavedAndReadBack)
{
    const desktop::Settings choices[] = {{{"speed", "150"}, {"sound", "false"}},
                                         {{"speed", "10"}, {"sound", "true"}},
                                         {{"sound", "false"}},
                                         {{"speed", "42"}}};
    desktop::Settings all;
    for (const desktop::Settings& choice : choices) {
        ASSERT_EQ(desktop::saveSettings(choice), desktop::Saved::Yes);
        for (const auto& [key, word] : choice)
            all[key] = word;
        EXPECT_EQ(desktop::loadSettings(), all);
    }
    EXPECT_EQ(folderListing(), QStringList{"krombat.conf"});
}

TEST_F(SettingsFile, AFileChangedInPlaceIsReadAsItIsNow)
{
    write("[General]\nspeed=150\n");
    const QDateTime written = QFileInfo(file).lastModified();
    ASSERT_EQ(takenByTheGame().speed, 150);
    // the same size and the same time: nothing but the bytes tells it changed
    write("[General]\nspeed=160\n");
    QFile changed(file);
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    ASSERT_TRUE(changed.setFileTime(written, QFileDevice::FileModificationTime));
    changed.close();
    EXPECT_EQ(takenByTheGame().speed, 160);
}

TEST_F(SettingsFile, SomethingElseInItsPlaceGivesNoSpeed)
{
    // a folder, and a device that a reader would read for ever
    QDir().mkpath(file);
    EXPECT_EQ(takenByTheGame().speed, std::nullopt);
    QDir().rmdir(file);
    ASSERT_TRUE(QFile::link("/dev/zero", file));
    EXPECT_EQ(takenByTheGame().speed, std::nullopt);
}

TEST_F(SettingsFile, ASavedSpeedIsReadBack)
{
    for (std::int32_t speed : {10, 150, 200}) {
        ASSERT_EQ(desktop::saveSettings({{"speed", std::to_string(speed)}}), desktop::Saved::Yes);
        EXPECT_EQ(takenByTheGame().speed, speed);
    }
    EXPECT_EQ(folderListing(), QStringList{"krombat.conf"}) << "nothing is left beside the file";
}

TEST_F(SettingsFile, ASaveReplacesTheFileWholeAndNeverWritesIntoIt)
{
    const QByteArray before("; mine\n[General]\nspeed=abc\nother=1\n");
    write(before);
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly)); // a reader that opened it before the save
    ASSERT_EQ(desktop::saveSettings({{"speed", "42"}}), desktop::Saved::Yes);
    EXPECT_EQ(old.readAll(), before) << "the old file was written into";
    EXPECT_EQ(takenByTheGame().speed, 42);
    EXPECT_EQ(contents(), "; mine\n[General]\nspeed=42\nother=1\n");
    EXPECT_EQ(folderListing(), QStringList{"krombat.conf"});
}

// A file that is no text at all is damaged: a save leaves it byte for byte.
TEST_F(SettingsFile, ADamagedFileIsNeverWritten)
{
    const QByteArray damaged[] = {QByteArray("\x00\xff[General\nspeed=abc\nother=1\n", 30),
                                  "[General]\nspeed=1\n" + QByteArray(70000, ' '), "speed=\xff\xfe\n"};
    for (const QByteArray& bytes : damaged) {
        write(bytes);
        EXPECT_EQ(desktop::readWordFile(file).state, desktop::ReadWords::State::Damaged);
        EXPECT_EQ(desktop::saveSettings({{"speed", "42"}}), desktop::Saved::Damaged);
        EXPECT_EQ(contents(), bytes);
        EXPECT_EQ(folderListing(), QStringList{"krombat.conf"});
    }
}

TEST_F(SettingsFile, ASaveThatCannotBeDoneLeavesWhatWasThere)
{
    // the file's place taken by a folder
    QDir().mkpath(file + "/inside");
    EXPECT_EQ(desktop::saveSettings({{"speed", "42"}}), desktop::Saved::Failed);
    EXPECT_TRUE(QFileInfo(file + "/inside").isDir());
    EXPECT_EQ(folderListing(), QStringList{"krombat.conf"}) << "no half-written file left";
    // the configuration folder itself not a folder
    QDir(file).removeRecursively();
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(desktop::saveSettings({{"speed", "42"}}), desktop::Saved::Failed);
    EXPECT_TRUE(QFileInfo(folder).isFile());
}

// What the player made, as the player made it: every link with its target,
// every file with its permissions and bytes, under the temporary home.
std::map<std::string, std::string> everything(const QString& home)
{
    std::map<std::string, std::string> found;
    QDirIterator it(home, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const std::string where = entry.filePath().mid(home.size()).toStdString();
        if (entry.isSymLink())
            found[where] = "link to " + QFile::symLinkTarget(entry.filePath()).toStdString();
        else if (entry.isDir())
            found[where] = "folder";
        else {
            QFile in(entry.filePath());
            found[where] = QString::number(entry.permissions(), 16).toStdString() + " " +
                           (in.open(QIODevice::ReadOnly) ? in.read(64).toStdString() : "<unreadable>");
        }
    }
    return found;
}

// The kinds of file a player keeps the settings in. A save writes the file a
// chain of links ends at and leaves the links as they are; a read-only file,
// a loop and whatever is not a file are left alone; the start reads them all
// without changing anything.
TEST_F(SettingsFile, ASaveKeepsTheKindOfFileThePlayerMade)
{
    struct Case {
        const char* what;
        // makes it under the home (dotfiles/ beside krombat/); conf is krombat.conf
        std::function<void(const QString& dotfiles, const QString& conf)> make;
        std::optional<std::int32_t> speedAtStart;
        desktop::Saved saved;
        const char* writtenTo; // under the home; nullptr when nothing is written
    };
    auto put = [](const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        ASSERT_TRUE(out.setPermissions(permissions));
    };
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QByteArray kept = "[General]\nspeed=150\n";
    const Case cases[] = {
        {"a plain file: replaced, its permissions kept",
         [&](const QString&, const QString& conf) { put(conf, kept, readWrite); }, 150, desktop::Saved::Yes,
         "/krombat/krombat.conf"},
        {"an absolute link",
         [&](const QString& dotfiles, const QString& conf) {
             put(dotfiles + "/krombat.conf", kept, readWrite);
             QFile::link(dotfiles + "/krombat.conf", conf);
         },
         150, desktop::Saved::Yes, "/dotfiles/krombat.conf"},
        {"a relative link",
         [&](const QString& dotfiles, const QString& conf) {
             put(dotfiles + "/krombat.conf", kept, readWrite);
             ASSERT_EQ(symlink("../dotfiles/krombat.conf", QFile::encodeName(conf).constData()), 0);
         },
         150, desktop::Saved::Yes, "/dotfiles/krombat.conf"},
        {"a link to a link",
         [&](const QString& dotfiles, const QString& conf) {
             put(dotfiles + "/real.conf", kept, readWrite);
             ASSERT_EQ(symlink("real.conf", QFile::encodeName(dotfiles + "/krombat.conf").constData()), 0);
             QFile::link(dotfiles + "/krombat.conf", conf);
         },
         150, desktop::Saved::Yes, "/dotfiles/real.conf"},
        {"a dangling link: its target is made",
         [&](const QString& dotfiles, const QString& conf) { QFile::link(dotfiles + "/krombat.conf", conf); },
         std::nullopt, desktop::Saved::Yes, "/dotfiles/krombat.conf"},
        {"a dangling link into no folder",
         [&](const QString& dotfiles, const QString& conf) { QFile::link(dotfiles + "/gone/krombat.conf", conf); },
         std::nullopt, desktop::Saved::Failed, nullptr},
        {"a read-only file", [&](const QString&, const QString& conf) { put(conf, kept, readOnly); }, 150,
         desktop::Saved::ReadOnly, nullptr},
        {"a link to a read-only file",
         [&](const QString& dotfiles, const QString& conf) {
             put(dotfiles + "/krombat.conf", kept, readOnly);
             QFile::link(dotfiles + "/krombat.conf", conf);
         },
         150, desktop::Saved::ReadOnly, nullptr},
        {"a link loop",
         [&](const QString& dotfiles, const QString& conf) {
             QFile::link(dotfiles + "/krombat.conf", conf);
             QFile::link(conf, dotfiles + "/krombat.conf");
         },
         std::nullopt, desktop::Saved::Failed, nullptr},
        {"a link to itself",
         [&](const QString&, const QString& conf) {
             ASSERT_EQ(symlink("krombat.conf", QFile::encodeName(conf).constData()), 0);
         },
         std::nullopt, desktop::Saved::Failed, nullptr},
        {"a huge file",
         [&](const QString&, const QString& conf) { put(conf, kept + QByteArray(4 << 20, ' '), readWrite); },
         std::nullopt, desktop::Saved::Damaged, nullptr},
        {"a link to a binary file",
         [&](const QString& dotfiles, const QString& conf) {
             put(dotfiles + "/krombat.conf", QByteArray("\x7f\x45LF\x00\x01\xff speed=150", 17), readWrite);
             QFile::link(dotfiles + "/krombat.conf", conf);
         },
         std::nullopt, desktop::Saved::Damaged, nullptr},
    };
    for (const Case& c : cases) {
        QDir(home.path()).removeRecursively();
        const QString dotfiles = home.path() + "/dotfiles";
        ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(dotfiles));
        c.make(dotfiles, file);
        const std::map<std::string, std::string> before = everything(home.path());
        // the start reads it and changes nothing
        EXPECT_EQ(takenByTheGame().speed, c.speedAtStart) << c.what;
        EXPECT_EQ(everything(home.path()), before) << c.what << ": changed by reading";

        EXPECT_EQ(desktop::saveSettings({{"speed", "42"}, {"sound", "false"}}), c.saved) << c.what;
        std::map<std::string, std::string> after = everything(home.path());
        if (c.writtenTo) {
            EXPECT_EQ(takenByTheGame().speed, 42) << c.what;
            QFile written(home.path() + c.writtenTo);
            EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << c.what;
            EXPECT_EQ(desktop::loadSettings(home.path() + c.writtenTo),
                      (desktop::Settings{{"sound", "false"}, {"speed", "42"}}))
                << c.what;
            if (before.count(c.writtenTo))
                EXPECT_EQ(after[c.writtenTo].substr(0, after[c.writtenTo].find(' ')),
                          before.at(c.writtenTo).substr(0, before.at(c.writtenTo).find(' ')))
                    << c.what << ": its permissions";
            else
                EXPECT_TRUE(written.permissions() & QFile::WriteOwner) << c.what;
            after.erase(c.writtenTo); // the one thing a save may change
            std::map<std::string, std::string> rest = before;
            rest.erase(c.writtenTo);
            EXPECT_EQ(after, rest) << c.what << ": links, other files and nothing left beside";
        } else {
            EXPECT_EQ(after, before) << c.what << ": left as it was";
        }
    }
}

} // namespace
