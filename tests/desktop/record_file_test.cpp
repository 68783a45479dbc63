// The record of battles in a temporary XDG_DATA_HOME: no file yet is the
// empty record; a file that is no record gives none and stays as it was; a
// saved record reads back, through the player's symbolic link.
#include <functional>
#include <string>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "battle/record.h"
#include "desktop/record_file.h"

namespace {

// Every test gets a fixture object of its own, and with it a fresh temporary folder, so no record
// file is carried from one test to the next.
class RecordFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        // The tests write the record file directly with QFile, which does not create missing
        // folders, so the folder has to be there first.
        ASSERT_TRUE(QDir().mkpath(home.path() + "/krombat"));
    }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    // What the game takes at start-up: the record, or none (the file left alone).
    static std::optional<battle::Record> takenByTheGame()
    {
        // None can come from either step: the file gives no words, or readRecord refuses the words
        // it gave. A missing file must pass both and end as the empty record.
        const std::optional<desktop::Settings> words = desktop::loadRecordWords();
        return words ? battle::readRecord(*words) : std::nullopt;
    }

    static QByteArray bytesOf(const QString& path)
    {
        QFile in(path);
        // The marker for a file that cannot be opened equals none of the contents tried below, so
        // such a file fails the comparison.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir home;
};

TEST_F(RecordFile, KeptInTheDataFolder) { EXPECT_EQ(desktop::recordFile(), home.path() + "/krombat/record.conf"); }

TEST_F(RecordFile, NoFileYetIsTheEmptyRecord)
{
    EXPECT_EQ(takenByTheGame(), battle::Record{});
    QFile::link(home.path() + "/elsewhere.conf", desktop::recordFile());
    EXPECT_EQ(takenByTheGame(), battle::Record{}) << "a link to no file yet";
}

TEST_F(RecordFile, AFileThatIsNoRecordGivesNoneAndStays)
{
    const QByteArray good = [] {
        QByteArray text;
        for (const auto& [key, word] : battle::recordWords({}))
            text += QByteArray::fromStdString(key + "=" + word + "\n");
        return text;
    }();
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\0\x01", 20)},
        {"huge", QByteArray(70 * 1024, 'a')},
        {"a record with bytes of something else in it", good + "\x01\x02=\xff\xfe\n"},
        {"cut short", good.left(good.size() / 2)},
        {"a part of a record", good.left(good.indexOf("hard."))},
        {"a number spoilt", QByteArray(good).replace("easy.won=0", "easy.won=zero")},
    };
    for (const Case& c : cases) {
        QFile out(desktop::recordFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        EXPECT_EQ(takenByTheGame(), std::nullopt) << c.what;
        EXPECT_EQ(bytesOf(desktop::recordFile()), c.bytes) << c.what << ": left as it was";
    }
    QFile::remove(desktop::recordFile());
    ASSERT_TRUE(QDir().mkpath(desktop::recordFile()));
    EXPECT_EQ(takenByTheGame(), std::nullopt) << "a folder in its place";
    ASSERT_TRUE(QDir().rmdir(desktop::recordFile()));
    if (geteuid() != 0) { // root reads any file
        QFile out(desktop::recordFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(good);
        out.close();
        ASSERT_TRUE(out.setPermissions({}));
        EXPECT_EQ(takenByTheGame(), std::nullopt) << "unreadable";
    }
}

// A file with no line of the record is the empty record: the first battle
// counted adds the record's lines to those already there.
TEST_F(RecordFile, AFileWithoutTheRecordsLinesIsTheEmptyRecord)
{
    for (const QByteArray& bytes : {QByteArray(""), QByteArray("[General]\ncolour=blue\n; mine\n")}) {
        QFile out(desktop::recordFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        EXPECT_EQ(takenByTheGame(), battle::Record{}) << bytes.toStdString();
        battle::Record record;
        record.at(battle::Difficulty::Easy).lost = 1;
        ASSERT_EQ(desktop::saveSettings(battle::recordWords(record), desktop::recordFile()), desktop::Saved::Yes);
        const QByteArray after = bytesOf(desktop::recordFile());
        EXPECT_TRUE(bytes.isEmpty() ? after.startsWith("[General]\n")
                                    : after.startsWith("[General]\ncolour=blue\n") && after.endsWith("; mine\n"))
            << after.toStdString();
        EXPECT_EQ(takenByTheGame(), record);
    }
}

TEST_F(RecordFile, ASavedRecordReadsBackThroughALink)
{
    const QString target = home.path() + "/dotfiles/record.conf";
    ASSERT_TRUE(QDir().mkpath(home.path() + "/dotfiles"));
    // The target does not exist yet, so the save has to create it through the link.
    ASSERT_TRUE(QFile::link(target, desktop::recordFile()));
    battle::Record record;
    record.at(battle::Difficulty::Hard) = {.won = 3, .lost = 1, .winsInARow = 2, .mostWinsInARow = 2, .fewestTurns = 4};
    ASSERT_EQ(desktop::saveSettings(battle::recordWords(record), desktop::recordFile()), desktop::Saved::Yes);
    // Reading back alone would not show this: a plain file put in the link's place would give the
    // same record.
    EXPECT_TRUE(QFileInfo(desktop::recordFile()).isSymLink()) << "the link stays";
    EXPECT_TRUE(QFileInfo(target).isFile());
    EXPECT_EQ(takenByTheGame(), record);
}

} // namespace
