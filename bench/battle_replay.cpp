// The battle replay: one fixed battle on virtual time (start, the pointer over
// the figures, steps, both weapons' shots, "ХОД" pressed and released with the
// pointer, the enemies' turn, a fall, the banner, Ctrl+N and the first frame
// of the new battle), played through the real BattleScreen by three programs
// side by side, each a window of the game's shape (a menu bar, the client area
// under it): the game's own BattleWindow; plain Qt as stock widgets
// (stock_widgets.h, none of the game's view or painting); and the limit
// (replay_painters.h). A step is one input or one timer tick: the battle's
// handler and the update of what it changed (the input), then Qt's posted work,
// its paint and the flush to the server, waited for (the paint). After every
// step the three client areas' pixels are read back from the server and must
// be the same.
//
// The first pass warms Qt's caches; the later ones are measured, each
// painter's input and paint under the noinline functions counted<Painter>Input
// and counted<Painter>Paint (callgrind counts them; the frame the limit copies
// from is drawn outside them). Prints "steps <n>", then "<painter> <median ns
// per pass>" and "<painter>-paint <median ns of its paint steps>" for game,
// plain and limit. BATTLE_REPLAY_KEEP=<folder> keeps the two frames that
// differ, as PNG.
//   battle-replay [measured passes]
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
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

#include "desktop/battle_window.h"
#include "desktop/form_view.h"
#include "desktop/qt_convert.h"
#include "desktop/qt_timer_service.h"
#include "quiet_battle.h"
#include "replay_painters.h"
#include "stock_widgets.h"

using Work = std::function<void()>;

// outside any namespace, so that callgrind's --toggle-collect=counted* finds
// them: each painter's input (the handler and the update of what it changed)
// and its paint (Qt's posted work, the paint and the flush) apart
__attribute__((noinline)) void countedGameInput(const Work& work) { work(); }
__attribute__((noinline)) void countedPlainInput(const Work& work) { work(); }
__attribute__((noinline)) void countedLimitInput(const Work& work) { work(); }
__attribute__((noinline)) void countedGamePaint(const Work& work) { work(); }
__attribute__((noinline)) void countedPlainPaint(const Work& work) { work(); }
__attribute__((noinline)) void countedLimitPaint(const Work& work) { work(); }

namespace {

enum Painter { Game, Plain, Limit };
constexpr std::array<const char*, 3> painterNames{"game", "plain", "limit"};
constexpr std::array<void (*)(const Work&), 3> countedInput{countedGameInput, countedPlainInput, countedLimitInput};
constexpr std::array<void (*)(const Work&), 3> countedPaint{countedGamePaint, countedPlainPaint, countedLimitPaint};

// Every request sent so far has been carried out by the server.
void waitForServer()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "battle-replay: %s\n", why.c_str());
    std::exit(1);
}

// The form's menu on a window's bar, as the titles and items a player sees.
void addMenus(QMenuBar& bar, const std::vector<forms::MenuItem>& items)
{
    for (const forms::MenuItem& item : items) {
        const QString caption = QString::fromStdString(item.caption);
        if (item.items.empty()) {
            bar.addAction(caption);
            continue;
        }
        QMenu* menu = bar.addMenu(caption);
        for (const forms::MenuItem& inner : item.items)
            menu->addAction(QString::fromStdString(inner.caption));
    }
}

// One battle and the window that paints it: the game's own window (its view a
// native child under the menu bar), or a main window of the same shape with
// the stock widgets or the limit as its client area.
struct Run {
    bench::QuietBattle battle{false};
    desktop::QtTimerService timers; // the battle runs on virtual time: unused
    std::unique_ptr<QMainWindow> window;
    QWidget* client = nullptr;
    Painter painter;

    Run(Painter which, int x) : painter(which)
    {
        forms::Form& form = battle.screen.form;
        if (which == Game) {
            auto* game = new desktop::BattleWindow(form, timers);
            window.reset(game);
            client = &game->view();
        } else {
            window = std::make_unique<QMainWindow>();
            addMenus(*window->menuBar(), form.menu);
            if (which == Plain)
                client = new bench::StockWidgetsView(form);
            else
                client = new bench::LimitView(form);
            window->setCentralWidget(client);
            window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
        window->move(x, 0);
        window->show();
    }

    // Input handed to the battle, and the update of what it changed, as each
    // painter's program does it.
    void form(const Work& work)
    {
        if (painter == Game) {
            static_cast<desktop::BattleWindow*>(window.get())->view().deliver(work);
            return;
        }
        work();
        takeChanges();
    }

    // The pointer over the client area, pressed or released there (button)
    // or moved, delivered by Qt to the widget under it.
    void pointer(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton)
    {
        if (painter == Limit) {
            forms::Form& f = battle.screen.form;
            if (type == QEvent::MouseMove)
                f.mouseMove(at.x(), at.y());
            else if (type == QEvent::MouseButtonPress)
                f.mouseDown(at.x(), at.y(), forms::MouseButton::Left);
            else
                f.mouseUp(at.x(), at.y(), forms::MouseButton::Left);
            takeChanges();
            return;
        }
        const QPoint inWindow = client->mapTo(window.get(), at);
        QWidget* target = window->childAt(inWindow);
        if (!target)
            fail("nothing under the pointer");
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, QPointF(target->mapFrom(window.get(), inWindow)),
                          QPointF(window->mapToGlobal(inWindow)), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    void takeChanges()
    {
        const std::vector<forms::Rect> changes = battle.screen.form.takeChanges();
        if (painter == Plain)
            static_cast<bench::StockWidgetsView*>(client)->sync();
        else
            for (const forms::Rect& area : changes)
                client->update(desktop::toQRect(area).adjusted(-1, -1, 1, 1)); // a caption's rim too
    }

    // Qt's posted work (the layout and the paint of what was updated), the
    // flush to the server, waited for.
    void paint()
    {
        QCoreApplication::sendPostedEvents();
        waitForServer();
    }

    QImage onServer() const
    {
        const QPoint at = client->mapToGlobal(QPoint(0, 0));
        return client->screen()
            ->grabWindow(0, at.x(), at.y(), client->width(), client->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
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
        // the first paint and what the game's window does after it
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
            const Work input = [&] { work(run); };
            const Work paint = [&] { run.paint(); };
            if (!measured_) {
                input();
                if (auto* limit = dynamic_cast<bench::LimitView*>(run.client))
                    limit->finish();
                paint();
                continue;
            }
            QElapsedTimer clock;
            clock.start();
            countedInput[run.painter](input);
            const qint64 inputNs = clock.nsecsElapsed();
            if (auto* limit = dynamic_cast<bench::LimitView*>(run.client))
                limit->finish();
            clock.restart();
            countedPaint[run.painter](paint);
            const qint64 paintNs = clock.nsecsElapsed();
            ns_[run.painter] += inputNs + paintNs;
            paintNs_[run.painter] += paintNs;
        }
        ++steps_;
        check(what);
    }

    // A step handed to the battle as input (a key, a menu item, a tick).
    void input(const char* what, const std::function<void(battle::BattleScreen&)>& work)
    {
        step(what, [&](Run& run) { run.form([&] { work(run.battle.screen); }); });
    }

    // Every timer tick, one step each, while the condition holds.
    void ticksWhile(const char* what, const std::function<bool(battle::BattleScreen&)>& condition)
    {
        for (int guard = 0; condition(screen()); ++guard) {
            forms::VirtualClock& clock = runs_[0]->battle.clock;
            if (clock.nextDue() < 0 || guard > 2000)
                fail(std::string(what) + ": the battle stopped elsewhere");
            const std::int64_t wait = clock.nextDue() - clock.now();
            step(what, [wait](Run& run) { run.form([&] { run.battle.clock.advance(wait); }); });
        }
    }

    battle::BattleScreen& screen() { return runs_[0]->battle.screen; }
    int steps() const { return steps_; }
    qint64 ns(Painter painter) const { return ns_[painter]; }
    qint64 paintNs(Painter painter) const { return paintNs_[painter]; }

private:
    void check(const char* what)
    {
        const QImage game = runs_[Game]->onServer();
        for (Painter other : {Plain, Limit})
            if (runs_[other]->onServer() != game) {
                if (const char* keep = std::getenv("BATTLE_REPLAY_KEEP")) {
                    // the two frames, to be looked at
                    game.save(QString::fromUtf8(keep) + "/game.png");
                    runs_[other]->onServer().save(QString::fromUtf8(keep) + "/" + painterNames[other] + ".png");
                }
                fail(std::string("after step ") + std::to_string(steps_) + " (" + what + ") the " +
                     painterNames[other] + " window shows other pixels than the game's");
            }
    }

    bool measured_;
    std::vector<std::unique_ptr<Run>> runs_;
    int steps_ = 0;
    std::array<qint64, 3> ns_{};
    std::array<qint64, 3> paintNs_{};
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
    replay.input(what, [=](battle::BattleScreen& s) { s.form.keyDown(code, shift); });
    replay.input(what, [=](battle::BattleScreen& s) { s.form.keyUp(code, shift); });
}

// The pointer moved in a few steps from where it is to an element's middle.
QPoint movePointer(Replay& replay, const char* what, QPoint from, const char* element)
{
    const forms::Rect b = replay.screen().form.find(element)->bounds();
    const QPoint to(b.left + b.width / 2, b.top + b.height / 2);
    for (int i = 1; i <= 3; ++i) {
        const QPoint at = from + (to - from) * i / 3;
        replay.step(what, [at](Run& run) { run.pointer(QEvent::MouseMove, at); });
    }
    return to;
}

// A click as a player makes it: over the element, pressed and released there.
QPoint click(Replay& replay, const char* what, QPoint from, const char* element)
{
    const QPoint at = movePointer(replay, what, from, element);
    replay.step(what, [at](Run& run) { run.pointer(QEvent::MouseButtonPress, at, Qt::LeftButton); });
    replay.step(what, [at](Run& run) { run.pointer(QEvent::MouseButtonRelease, at, Qt::LeftButton); });
    return at;
}

void play(Replay& r)
{
    r.input("start", [](battle::BattleScreen& s) { s.form.create(); });
    // the pointer over the battlefield, the player's figure, Mudokop
    QPoint pointer = movePointer(r, "hover", QPoint(380, 40), "player");
    pointer = movePointer(r, "hover", pointer, "mudokop");
    for (int i = 0; i < 2; ++i) {
        r.input("step", [](battle::BattleScreen& s) { s.form.keyDown(forms::VK_RIGHT, forms::NoShift); });
        r.ticksWhile("step", [](battle::BattleScreen& s) { return s.walkRightTimer.running(); });
        r.input("step", [](battle::BattleScreen& s) { s.form.keyUp(forms::VK_RIGHT, forms::NoShift); });
    }
    // within the plasma gun's reach, beyond the minigun's
    r.input("Mudokop placed", [](battle::BattleScreen& s) { placeMudokop(s, 30); });
    key(r, "plasma gun", '1');
    key(r, "plasma shot", 'F');
    r.ticksWhile("plasma shot", [](battle::BattleScreen& s) { return s.shotTimer.running() || s.cryTimer.running(); });
    pointer = click(r, "ХОД", pointer, "endTurn");
    r.ticksWhile("enemies' turn", [](battle::BattleScreen& s) { return !s.playersTurn; });
    pointer = movePointer(r, "hover", pointer, "player");
    // within the minigun's reach, and one hit from falling
    r.input("Mudokop placed", [](battle::BattleScreen& s) {
        placeMudokop(s, 20);
        s.enemy.hitPoints = 1;
    });
    key(r, "minigun", '2');
    key(r, "burst", 'F');
    r.ticksWhile("burst and fall", [](battle::BattleScreen& s) {
        return s.shotTimer.running() || s.cryTimer.running() || s.shoutTimer.running();
    });
    if (!r.screen().battleOver())
        fail("Mudokop did not fall");
    r.input("Ctrl+N", [](battle::BattleScreen& s) { s.form.chooseMenu("newBattleItem"); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        fail("needs an X display (xcb)");
    const int passes = argc > 1 ? std::stoi(argv[1]) : 3;

    {
        Replay warmUp(false);
        play(warmUp);
    }
    std::array<std::vector<qint64>, 3> ns, paintNs;
    int steps = 0;
    for (int pass = 0; pass < passes; ++pass) {
        Replay replay(true);
        play(replay);
        steps = replay.steps();
        for (Painter p : {Game, Plain, Limit}) {
            ns[p].push_back(replay.ns(p));
            paintNs[p].push_back(replay.paintNs(p));
        }
    }
    std::printf("steps %d\n", steps);
    for (Painter p : {Game, Plain, Limit}) {
        std::sort(ns[p].begin(), ns[p].end());
        std::sort(paintNs[p].begin(), paintNs[p].end());
        std::printf("%s %lld\n", painterNames[p], static_cast<long long>(ns[p][ns[p].size() / 2]));
        std::printf("%s-paint %lld\n", painterNames[p], static_cast<long long>(paintNs[p][paintNs[p].size() / 2]));
    }
    return 0;
}
