// The sound player where sound cannot be had: the game goes on, and the
// player hears of it once, however many cues follow.
#include "desktop/sound_player.h"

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

} // namespace
