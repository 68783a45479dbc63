// The sound player where sound cannot be had: the game goes on, and the
// player hears of it once, however many cues follow. The module it lives in,
// found or not.
#include "desktop/sound_player.h"

#include "desktop/sound_module.h"

#include <algorithm>

#include <QStringList>
#include <QTemporaryDir>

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
    for (int round = 0; round < 3; ++round)
        for (const auto& entry : forms::soundFiles)
            player.play(entry.first);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("goes on without it"))) << told.front().toStdString();
}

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
    testing::internal::CaptureStderr();
    sounds.load();
    sounds.load();
    for (const auto& entry : forms::soundFiles)
        sounds.play(entry.first);
    sounds.stopAll();
    const std::string told = testing::internal::GetCapturedStderr();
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
