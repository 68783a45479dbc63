// How late the game's ticks land in the real window: the battle screen in its
// BattleWindow on the real QtTimerService, a plasma shot (ticks due at 125,
// 300, 475, 650 and 825 ms after the click) and a walk step (150, 300 and
// 450 ms), played 50 times each. A tick is timed when the timer service hands
// it over, and counted when it changes the player's picture. In turns with
// them, a bare precise QTimer plays the same schedules with no game behind it.
//
// Prints "<kind> <p50> <p95> <max> <ticks seen> <ticks due>" for shot, walk,
// bare-shot and bare-walk.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "desktop/battle_window.h"
#include "desktop/form_view.h"
#include "desktop/qt_timer_service.h"

namespace {

struct CountingReport : forms::ErrorReport {
    int shown = 0;
    void show(const forms::ErrorMessage& message) override
    {
        ++shown;
        std::fprintf(stderr, "timer-lateness: the game reported: %s\n", message.text.c_str());
    }
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(p * (values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void print(const char* kind, const std::vector<double>& lateness, size_t due)
{
    std::printf("%s %.3f %.3f %.3f %zu %zu\n", kind, percentile(lateness, 0.5), percentile(lateness, 0.95),
                percentile(lateness, 1.0), lateness.size(), due);
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A bare QTimer on a schedule: the first interval, restarted after the first
// tick with the later one (as the plasma gun's first frame does), n ticks.
void bareRun(int first, int later, const std::vector<double>& schedule, std::vector<double>& lateness)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    QElapsedTimer clock;
    std::vector<double> seen;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        seen.push_back(clock.nsecsElapsed() / 1e6);
        if (seen.size() == 1 && later != first)
            timer.start(later);
        if (seen.size() == schedule.size()) {
            timer.stop();
            loop.quit();
        }
    });
    clock.start();
    timer.start(first);
    loop.exec();
    for (size_t i = 0; i < seen.size(); ++i)
        lateness.push_back(seen[i] - schedule[i]);
    pause(40);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::stoi(argv[1]) : 50;

    desktop::QtTimerService timers;
    CountingReport report;
    forms::Random random(forms::systemMillisecondClock());
    battle::BattleScreen screen(KROMBAT_PICS_DIR, timers, report, random);
    desktop::BattleWindow window(screen.form, timers);

    QElapsedTimer clock;
    clock.start();
    auto now = [&] { return clock.nsecsElapsed() / 1e6; };

    // Every tick passes here: its time is taken before it runs (in place of
    // the window's own delivery).
    QEventLoop play;
    std::vector<double> seen;
    double started = 0;
    timers.setDeliver([&](const std::function<void()>& tick) {
        const double at = now() - started;
        const forms::Picture* before = screen.player.picture().get();
        window.view().deliver(tick);
        if (screen.player.picture().get() != before)
            seen.push_back(at);
        if (!screen.shotTimer.running() && !screen.walkRightTimer.running() && !screen.walkLeftTimer.running())
            play.quit();
    });

    window.create();
    window.showCentred();
    pause(500);

    // Plays one action from the click; adds each tick's lateness against its schedule.
    auto playOut = [&](const std::function<void()>& click, const std::vector<double>& schedule,
                       std::vector<double>& lateness) {
        seen.clear();
        started = now();
        window.view().deliver([&] { screen.form.run(click); });
        if (screen.shotTimer.running() || screen.walkRightTimer.running() || screen.walkLeftTimer.running())
            play.exec();
        for (size_t i = 0; i < std::min(seen.size(), schedule.size()); ++i)
            lateness.push_back(seen[i] - schedule[i]);
        // the cry under Mudokop goes at once, so its timer never ticks in a later run
        window.view().deliver([&] { screen.form.run([&] { screen.onCryTimer(); }); });
        pause(40);
    };

    const std::vector<double> shotDue{125, 300, 475, 650, 825}, walkDue{150, 300, 450};
    std::vector<double> shot, walk, bareShot, bareWalk;
    for (int run = 0; run < runs; ++run) {
        bareRun(125, 175, shotDue, bareShot);
        bareRun(150, 150, walkDue, bareWalk);
        screen.actionPoints = 10;
        screen.enemy.hitPoints = 1000000; // Mudokop outlives every shot
        playOut([&] { screen.fireFromOwnFigure(); }, shotDue, shot);
        // right and back, so the figure stays where it is over the runs
        if (run % 2 == 0)
            playOut([&] { screen.step(battle::Direction::Right); }, walkDue, walk);
        else
            playOut([&] { screen.step(battle::Direction::Left); }, walkDue, walk);
    }

    print("shot", shot, shotDue.size() * runs);
    print("walk", walk, walkDue.size() * runs);
    print("bare-shot", bareShot, shotDue.size() * runs);
    print("bare-walk", bareWalk, walkDue.size() * runs);
    return report.shown == 0 ? 0 : 1;
}
