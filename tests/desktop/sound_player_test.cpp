// The sound player where sound cannot be had: the game goes on, and the
// player hears of it once, however many cues follow. The module it lives in,
// found or not.
#include "desktop/sound_player.h"

#include "desktop/sound_module.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SoundPlayer, WithoutAServerItTellsOnceAndStaysSilent)
{
    // no server: a runtime folder of its own, and a server address that answers nobody
    QTemporaryDir runtime;
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + runtime.filePath(QStringLiteral("none"))).toUtf8());
    desktop::SoundPlayer player(runtime.path() + '/');
    QStringList told;
    player.setTell([&](const QString& what) { told << what; });
    player.preload();
    for (int round = 0; round < 3; ++round) {
        for (const auto& entry : forms::soundFiles)
            player.play(entry.first);
        QTest::qWait(20);
    }
    player.stopAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
    QTest::qWait(50); // and nothing more comes after it
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("goes on without it"))) << told.front().toStdString();
}

// A sound server that is never there: a socket that takes each connection
// and closes it at once, counting them.
class ServerThatHangsUp {
public:
    explicit ServerThatHangsUp(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
        listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(fd_, 16) == 0;
    }
    ~ServerThatHangsUp() { ::close(fd_); }
    bool listening() const { return listening_; }
    int connections()
    {
        for (int client; (client = ::accept(fd_, nullptr, nullptr)) >= 0; ++connections_)
            ::close(client);
        return connections_;
    }

private:
    int fd_;
    bool listening_ = false;
    int connections_ = 0;
};

// The player asks for the server again at a cue, and only then: never on its
// own, never more often than it is cued.
TEST(SoundPlayer, AsksForTheServerAgainAtACueOnly)
{
    QTemporaryDir runtime;
    const QString socket = runtime.filePath(QStringLiteral("server"));
    ServerThatHangsUp server(socket);
    ASSERT_TRUE(server.listening());
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toUtf8());
    desktop::SoundPlayer player(QStringLiteral(KROMBAT_SOUNDS_DIR "/"));
    QStringList told;
    player.setTell([&](const QString& what) { told << what; });
    player.preload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.connections() == 1 && !told.isEmpty(); }, 5000));
    QTest::qWait(300); // with no cue nothing is tried
    EXPECT_EQ(server.connections(), 1);

    int cues = 0;
    const auto cueUntilAsked = [&](int connections) {
        return QTest::qWaitFor(
            [&] {
                player.play(forms::Sound::Hit);
                ++cues;
                return server.connections() >= connections;
            },
            5000);
    };
    ASSERT_TRUE(cueUntilAsked(2)) << "asked again at a cue";
    ASSERT_TRUE(cueUntilAsked(3)) << "and again at a later cue";
    EXPECT_LE(server.connections(), 1 + cues);
    const int asked = server.connections();
    QTest::qWait(300);
    EXPECT_EQ(server.connections(), asked) << "and nothing without a cue";
    EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
}

// A sound file that is a named pipe (no writer: opening it would wait for
// good) is a sound that fails, told once, not a game held at its first frame.
TEST(SoundPlayer, ASoundFileThatIsAPipeIsNotWaitedFor)
{
    QTemporaryDir runtime;
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + runtime.filePath(QStringLiteral("none"))).toUtf8());
    for (const auto& entry : forms::soundFiles) {
        const QString name = QString::fromLatin1(entry.second.data(), qsizetype(entry.second.size()));
        if (entry.first == forms::Sound::Hit)
            ASSERT_EQ(::mkfifo(QFile::encodeName(runtime.filePath(name)).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::copy(QStringLiteral(KROMBAT_SOUNDS_DIR "/") + name, runtime.filePath(name)));
    }
    desktop::SoundPlayer player(runtime.path() + '/');
    QStringList told;
    player.setTell([&](const QString& what) { told << what; });
    player.preload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
    EXPECT_TRUE(told.front().startsWith(QStringLiteral("cannot play the sound ") + runtime.filePath("hit.wav")))
        << told.front().toStdString();
}

// Standard error into a file for as long as it lives, to be read while it grows.
class StderrToFile {
public:
    explicit StderrToFile(const QString& path) : path_(path.toStdString())
    {
        std::fflush(stderr);
        saved_ = dup(2);
        if (std::FILE* file = std::fopen(path_.c_str(), "w")) {
            dup2(fileno(file), 2);
            std::fclose(file);
        }
    }
    ~StderrToFile()
    {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    std::string text() const
    {
        std::fflush(stderr);
        std::string all;
        if (std::FILE* file = std::fopen(path_.c_str(), "r")) {
            char buffer[512];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
                all.append(buffer, n);
            std::fclose(file);
        }
        return all;
    }

private:
    std::string path_;
    int saved_ = -1;
};

// no server for the player the module makes: it stays silent whatever is cued
void withoutAServer(QTemporaryDir& runtime)
{
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + runtime.filePath(QStringLiteral("none"))).toUtf8());
}

TEST(SoundModule, LoadedOnceItsPlayerTakesTheCues)
{
    QTemporaryDir runtime;
    withoutAServer(runtime);
    desktop::SoundModule sounds(QStringLiteral(KROMBAT_SOUND_MODULE), runtime.path() + '/');
    sounds.play(forms::Sound::PlasmaShot); // before it is loaded: silence
    EXPECT_FALSE(sounds.loaded());
    StderrToFile standardError(runtime.filePath(QStringLiteral("stderr")));
    sounds.load();
    sounds.load();
    for (const auto& entry : forms::soundFiles)
        sounds.play(entry.first);
    sounds.stopAll();
    // the player's notice comes through the event loop
    EXPECT_TRUE(QTest::qWaitFor([&] { return standardError.text().find('\n') != std::string::npos; }, 5000));
    QTest::qWait(50); // and nothing more comes after it
    const std::string told = standardError.text();
    EXPECT_TRUE(sounds.loaded()) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told; // the player's one notice
}

TEST(SoundModule, AMissingModuleIsToldOnceAndTheCuesAreSilent)
{
    QTemporaryDir runtime;
    desktop::SoundModule sounds(runtime.filePath(QStringLiteral("krombat-sound.so")), runtime.path() + '/');
    testing::internal::CaptureStderr();
    sounds.load();
    sounds.load();
    sounds.play(forms::Sound::Hit);
    sounds.stopAll();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sounds.loaded());
    EXPECT_EQ(told.rfind("krombat: no sound (", 0), 0u) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
}

} // namespace
