// The battle under way kept in its file and resumed at the next start: the
// same battle by ==; a file that is no battle to play set aside beside
// itself, a fresh battle started and said once; a battle over not kept; a
// save that fails told once; through a symbolic link, its target written.
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/kept_battle.h"
#include "battle/battle_screen.h"
#include "desktop/settings.h"
#include "support/recording_report.h"

namespace {

// A copy of the game as far as its battle goes: its screen on the program's
// timers, driven here by moving their clock.
struct Game {
    desktop::QtTimerService timers;
    test_support::RecordingReport report;
    battle::TapeRecorder recorder{timers.clock(), [] { return 43210u; }};
    forms::Random random{[this] { return recorder.dayTime(); }};
    battle::BattleScreen screen{KROMBAT_PICS_DIR, timers, report, random};
    app::KeptBattle kept;
    std::vector<QString> told;

    explicit Game(const QString& file) : kept(file, screen, recorder, timers)
    {
        recorder.attach(screen);
        kept.tellBy([this](const QString& words) { told.push_back(words); });
    }
    // As the program opens: the battle kept resumed, else one started.
    void open()
    {
        if (!kept.resume({}) && !kept.started())
            screen.form.create();
    }
    void key(int code)
    {
        screen.form.keyDown(code);
        screen.form.keyUp(code);
    }
    void advance(std::int64_t ms) { timers.clock().advance(ms); }
};

// The folder's files but the locks the copies hold their battles by.
QStringList listing(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeIf([](const QString& name) { return name.endsWith(".lock"); });
    return files;
}

class KeptBattle : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString folder() const { return home.path() + "/krombat"; }
    QString file() const { return folder() + "/unfinished-battle"; }
    void put(const QByteArray& bytes) const
    {
        QDir().mkpath(folder());
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    // A battle of two steps and a shot in flight, kept.
    std::unique_ptr<Game> keptMidShot() const
    {
        auto a = std::make_unique<Game>(file());
        a->open();
        a->key(battle::VK_RIGHT);
        a->advance(500);
        a->screen.form.press(a->screen.player); // the own figure's shot, as a screen reader presses it
        a->advance(300);
        EXPECT_TRUE(a->kept.keep());
        return a;
    }
};

TEST_F(KeptBattle, ResumesWhereItStoodAndGoesOnAlike)
{
    auto a = keptMidShot();
    const battle::ScreenState kept = a->screen.state();
    a->advance(1000); // the shot lands
    const battle::ScreenState landed = a->screen.state();
    a.reset(); // the copy closed
    Game b(file());
    ASSERT_TRUE(b.kept.resume({}));
    EXPECT_TRUE(b.kept.started());
    EXPECT_TRUE(b.screen.state() == kept);
    EXPECT_TRUE(b.told.empty());
    b.advance(1000);
    EXPECT_TRUE(b.screen.state() == landed);
    EXPECT_LT(b.screen.values().enemy.hitPoints, 175);
}

// Two copies of the game at once each keep their own battle, and two later
// starts resume one each.
TEST_F(KeptBattle, TwoCopiesAtOnceKeepABattleEach)
{
    auto first = std::make_unique<Game>(file());
    first->open();
    first->key(battle::VK_RIGHT);
    first->advance(500);
    auto second = std::make_unique<Game>(file());
    second->open(); // the first's place is held: a battle of its own
    EXPECT_NE(second->kept.file(), first->kept.file());
    second->key(battle::VK_DOWN);
    second->advance(500);
    second->key(battle::VK_DOWN);
    second->advance(500);
    ASSERT_TRUE(first->kept.keep());
    ASSERT_TRUE(second->kept.keep());
    const battle::ScreenState firstKept = first->screen.state(), secondKept = second->screen.state();
    first.reset();
    second.reset();
    EXPECT_EQ(listing(folder()), QStringList({"unfinished-battle", "unfinished-battle-2"}));
    Game third(file()), fourth(file());
    third.open();
    fourth.open();
    EXPECT_TRUE(third.screen.state() == firstKept);
    EXPECT_TRUE(fourth.screen.state() == secondKept);
}

TEST_F(KeptBattle, AFileThatIsNoBattleToPlayIsSetAsideAndAFreshBattleStarts)
{
    keptMidShot();
    QFile in(file());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray good = in.readAll();
    in.close();
    QByteArray otherCheck = good;
    otherCheck.replace(otherCheck.indexOf("check ") + 6, 16, "0123456789abcdef");
    const struct {
        const char* what;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"damaged", good.left(good.size() / 2), "файл повреждён"},
        // a battle's words, but more of them than hours of play make: not played through at the start
        {"huge",
         QByteArray(good).insert(good.indexOf('\n', good.indexOf("day ")) + 1,
                                 QByteArray("0 move 1 1\n").repeated(900000)),
         "файл повреждён"},
        {"another program's", "[General]\nspeed=100\n", "это файл не этой игры"},
        {"a newer game's", QByteArray(good).replace("krombat-battle 1", "krombat-battle 9"),
         "его записала более новая версия игры"},
        {"no longer the battle it kept", otherCheck, "она не разыгрывается заново так, как была оставлена"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : listing(folder()))
            QFile::remove(folder() + "/" + name);
        put(c.bytes);
        Game b(file());
        EXPECT_FALSE(b.kept.resume({}));
        // a battle of its own, as a first start has it (the window starts one where none is)
        if (!b.kept.started())
            b.open();
        Game fresh(home.path() + "/none");
        fresh.open();
        EXPECT_TRUE(b.screen.state().values == fresh.screen.state().values);
        EXPECT_TRUE(b.screen.state().elements == fresh.screen.state().elements);
        // the file kept aside as it was, and said once
        const QStringList files = listing(folder());
        ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
        EXPECT_TRUE(files[0].startsWith("unfinished-battle.unplayable-")) << files[0].toStdString();
        QFile aside(folder() + "/" + files[0]);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), c.bytes);
        ASSERT_EQ(b.told.size(), 1u);
        EXPECT_TRUE(b.told[0].contains(QString::fromUtf8(c.why))) << b.told[0].toStdString();
        EXPECT_TRUE(b.told[0].contains(file())) << b.told[0].toStdString();
    }
}

TEST_F(KeptBattle, ABattleOverIsNotKept)
{
    const auto a = keptMidShot();
    ASSERT_TRUE(QFileInfo::exists(file()));
    a->screen.values().figureFallen = true;
    EXPECT_TRUE(a->kept.keep());
    EXPECT_FALSE(QFileInfo::exists(file()));
    Game b(file());
    EXPECT_FALSE(b.kept.resume({}));
    EXPECT_FALSE(b.kept.started());
}

TEST_F(KeptBattle, ASaveThatFailsIsToldOnceUntilOneSucceeds)
{
    Game a(file());
    a.open();
    a.key(battle::VK_RIGHT);
    desktop::testing::failWritesWith(ENOSPC);
    EXPECT_FALSE(a.kept.keep());
    EXPECT_FALSE(a.kept.keep());
    desktop::testing::failWritesWith(0);
    ASSERT_EQ(a.told.size(), 1u);
    EXPECT_TRUE(a.told[0].contains("Битва не сохранена в")) << a.told[0].toStdString();
    EXPECT_TRUE(a.kept.keep());
    EXPECT_TRUE(QFileInfo::exists(file()));
}

TEST_F(KeptBattle, ThroughASymbolicLinkItsTargetIsWritten)
{
    QDir().mkpath(folder());
    QDir().mkpath(home.path() + "/elsewhere");
    const QString target = home.path() + "/elsewhere/battle";
    ASSERT_TRUE(QFile::link(target, file()));
    keptMidShot();
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target));
    Game b(file());
    EXPECT_TRUE(b.kept.resume({}));
}

} // namespace
