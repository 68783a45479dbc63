// The battle replay: one fixed battle on virtual time (start, steps, both
// weapons' shots, "ХОД", Mudokop's walk and shot, the duel, the return, a
// fall, the banner, Ctrl+N and the first frame of the new battle), played
// through the real BattleScreen by three painters side by side, each a window
// of its own on the X server: the game's view (desktop::FormView), plain Qt
// and the limit (replay_painters.h). A step is one input or one timer tick:
// the battle's handler and the update of what it reported as changed, then
// Qt's own paint of the window (the UpdateRequest it posted) and the flush to
// the server, waited for. After every step the three windows' pixels are read
// back from the server and must be the same.
//
// The first pass warms Qt's caches; the later ones are measured, each
// painter's share under the noinline functions countedGame, countedPlain and
// countedLimit (callgrind counts them; the frame the limit copies from is
// drawn outside them). Prints "steps <n>", then "<painter> <median ns per
// pass>" for game, plain and limit.
//   battle-replay [measured passes]
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/form_view.h"
#include "desktop/qt_convert.h"
#include "quiet_battle.h"
#include "replay_painters.h"

using Work = std::function<void()>;

// outside any namespace, so that callgrind's --toggle-collect=counted* finds them
__attribute__((noinline)) void countedGame(const Work& work) { work(); }
__attribute__((noinline)) void countedPlain(const Work& work) { work(); }
__attribute__((noinline)) void countedLimit(const Work& work) { work(); }

namespace {

enum Painter { Game, Plain, Limit };
constexpr std::array<const char*, 3> painterNames{"game", "plain", "limit"};
constexpr std::array<void (*)(const Work&), 3> counted{countedGame, countedPlain, countedLimit};

// Every request sent so far has been carried out by the server.
void waitForServer()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// One battle and the window that paints it.
struct Run {
    bench::QuietBattle battle{false};
    std::unique_ptr<QWidget> window;
    Painter painter;

    Run(Painter which, int x) : painter(which)
    {
        forms::Form& form = battle.screen.form;
        if (which == Game)
            window = std::make_unique<desktop::FormView>(form);
        else if (which == Plain)
            window = std::make_unique<bench::PlainView>(form);
        else
            window = std::make_unique<bench::LimitView>(form);
        window->move(x, 0);
        window->show();
    }

    // The input and the update of what it changed, as the game's view does it.
    void input(const Work& work)
    {
        if (auto* view = dynamic_cast<desktop::FormView*>(window.get())) {
            view->deliver(work);
            return;
        }
        work();
        for (const forms::Rect& area : battle.screen.form.takeChanges())
            window->update(desktop::toQRect(area).adjusted(-1, -1, 1, 1)); // a caption's rim too
    }

    // Qt paints the window where it was updated and flushes it to the server.
    void paint()
    {
        QCoreApplication::sendPostedEvents(window.get(), QEvent::UpdateRequest);
        waitForServer();
    }

    QImage onServer() const
    {
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

class Replay {
public:
    explicit Replay(bool measured) : measured_(measured)
    {
        for (int i = 0; i < 3; ++i)
            runs_.push_back(std::make_unique<Run>(Painter(i), i * 768));
        QElapsedTimer waited;
        waited.start();
        while (!std::all_of(runs_.begin(), runs_.end(),
                            [](const auto& r) { return r->window->windowHandle()->isExposed(); })) {
            if (waited.elapsed() > 10000)
                fail("the windows were not shown");
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        // the first paint and what the game's view does after it
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        check("shown");
    }

    // One step for each painter, in turns (each first in turn), then the check.
    void step(const char* what, const std::function<void(Run&)>& work)
    {
        for (int k = 0; k < 3; ++k) {
            Run& run = *runs_[(steps_ + k) % 3];
            const Work input = [&] { run.input([&] { work(run); }); };
            const Work paint = [&] { run.paint(); };
            if (!measured_) {
                input();
                if (auto* limit = dynamic_cast<bench::LimitView*>(run.window.get()))
                    limit->finish();
                paint();
                continue;
            }
            QElapsedTimer clock;
            clock.start();
            counted[run.painter](input);
            qint64 ns = clock.nsecsElapsed();
            if (auto* limit = dynamic_cast<bench::LimitView*>(run.window.get()))
                limit->finish();
            clock.restart();
            counted[run.painter](paint);
            ns_[run.painter] += ns + clock.nsecsElapsed();
        }
        ++steps_;
        check(what);
    }

    // Every timer tick, one step each, while the condition holds.
    void ticksWhile(const char* what, const std::function<bool(battle::BattleScreen&)>& condition)
    {
        for (int guard = 0; condition(screen()); ++guard) {
            forms::VirtualClock& clock = runs_[0]->battle.clock;
            if (clock.nextDue() < 0 || guard > 2000)
                fail(std::string(what) + ": the battle stopped elsewhere");
            const std::int64_t wait = clock.nextDue() - clock.now();
            step(what, [wait](Run& run) { run.battle.clock.advance(wait); });
        }
    }

    battle::BattleScreen& screen() { return runs_[0]->battle.screen; }
    int steps() const { return steps_; }
    qint64 ns(Painter painter) const { return ns_[painter]; }

    [[noreturn]] static void fail(const std::string& why)
    {
        std::fprintf(stderr, "battle-replay: %s\n", why.c_str());
        std::exit(1);
    }

private:
    void check(const char* what)
    {
        const QImage game = runs_[Game]->onServer();
        for (Painter other : {Plain, Limit})
            if (runs_[other]->onServer() != game)
                fail(std::string("after step ") + std::to_string(steps_) + " (" + what + ") the " +
                     painterNames[other] + " window shows other pixels than the game's");
    }

    bool measured_;
    std::vector<std::unique_ptr<Run>> runs_;
    int steps_ = 0;
    std::array<qint64, 3> ns_{};
};

// Mudokop the given number of steps straight right of the player.
void placeMudokop(battle::BattleScreen& s, int steps)
{
    const forms::Rect at{s.playerFrame.left() + 12 * steps, s.playerFrame.top(), s.mudokopFrame.width(),
                         s.mudokopFrame.height()};
    s.mudokopFrame.setBounds(at);
    s.mudokop.setBounds({at.left, at.top, s.mudokop.width(), s.mudokop.height()});
}

void key(Replay& replay, const char* what, int code, unsigned shift = forms::NoShift)
{
    replay.step(what, [=](Run& run) { run.battle.screen.form.keyDown(code, shift); });
    replay.step(what, [=](Run& run) { run.battle.screen.form.keyUp(code, shift); });
}

void play(Replay& r)
{
    r.step("start", [](Run& run) { run.battle.screen.form.create(); });
    for (int i = 0; i < 2; ++i) {
        r.step("step", [](Run& run) { run.battle.screen.form.keyDown(forms::VK_RIGHT, forms::NoShift); });
        r.ticksWhile("step", [](battle::BattleScreen& s) { return s.walkRightTimer.running(); });
        r.step("step", [](Run& run) { run.battle.screen.form.keyUp(forms::VK_RIGHT, forms::NoShift); });
    }
    // within the plasma gun's reach, beyond the minigun's
    r.step("Mudokop placed", [](Run& run) { placeMudokop(run.battle.screen, 30); });
    key(r, "plasma gun", '1');
    key(r, "plasma shot", 'F');
    r.ticksWhile("plasma shot", [](battle::BattleScreen& s) { return s.shotTimer.running() || s.cryTimer.running(); });
    key(r, "ХОД", 'E');
    r.ticksWhile("enemies' turn", [](battle::BattleScreen& s) { return !s.playersTurn; });
    // within the minigun's reach, and one hit from falling
    r.step("Mudokop placed", [](Run& run) {
        placeMudokop(run.battle.screen, 20);
        run.battle.screen.enemy.hitPoints = 1;
    });
    key(r, "minigun", '2');
    key(r, "burst", 'F');
    r.ticksWhile("burst and fall", [](battle::BattleScreen& s) {
        return s.shotTimer.running() || s.cryTimer.running() || s.shoutTimer.running();
    });
    if (!r.screen().battleOver())
        Replay::fail("Mudokop did not fall");
    r.step("Ctrl+N", [](Run& run) { run.battle.screen.form.chooseMenu("newBattleItem"); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        Replay::fail("needs an X display (xcb)");
    const int passes = argc > 1 ? std::stoi(argv[1]) : 3;

    {
        Replay warmUp(false);
        play(warmUp);
    }
    std::array<std::vector<qint64>, 3> ns;
    int steps = 0;
    for (int pass = 0; pass < passes; ++pass) {
        Replay replay(true);
        play(replay);
        steps = replay.steps();
        for (Painter p : {Game, Plain, Limit})
            ns[p].push_back(replay.ns(p));
    }
    std::printf("steps %d\n", steps);
    for (Painter p : {Game, Plain, Limit}) {
        std::sort(ns[p].begin(), ns[p].end());
        std::printf("%s %lld\n", painterNames[p], static_cast<long long>(ns[p][ns[p].size() / 2]));
    }
    return 0;
}
