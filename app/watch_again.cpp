#include "app/watch_again.h"

#include <QTimer>

#include "battle/battle_screen.h"

namespace app {

namespace {
constexpr int escapeKey = 27;
}

WatchAgain::WatchAgain(battle::BattleScreen& screen, battle::TapeRecorder& recorder, desktop::QtTimerService& timers,
                       desktop::MessageBoxReport& report, Deliver deliver)
    : screen_(screen), recorder_(recorder), timers_(timers), report_(report), deliver_(std::move(deliver))
{
}

WatchAgain::~WatchAgain()
{
    timers_.playInputs = {};
    timers_.nextInput = {};
    screen_.form.admits = {};
}

void WatchAgain::watchLast()
{
    // begun once the menu's choice has run to its end
    QTimer::singleShot(0, [this, tape = recorder_.lastBattle()] { watch(tape); });
}

void WatchAgain::watch(const battle::BattleTape& tape)
{
    if (watching())
        return;
    deliver_([&] { begin(tape); });
    if (onStarted)
        onStarted();
}

void WatchAgain::begin(const battle::BattleTape& tape)
{
    givenBack_ = recorder_.tape();
    // shown as the player has the window now: its language, size and sound
    battle::BattleTape shown = tape;
    shown.setup.language = screen_.setup().language;
    shown.setup.windowSize = screen_.setup().windowSize;
    shown.setup.soundOn = screen_.setup().soundOn;
    // what it told was told when it happened; a fall in it counts no battle
    report_.setQuiet(true);
    screen_.countsBattles = false;
    recorder_.continueFrom(shown);
    recorder_.paused = true;
    screen_.form.admits = [this](const forms::Input& input) {
        if (const auto* chosen = std::get_if<forms::input::MenuChosen>(&input))
            return screen_.menuItems().exit && chosen->item == screen_.menuItems().exit->name;
        if (const auto* key = std::get_if<forms::input::KeyDown>(&input); key && key->key == escapeKey)
            stopSoon();
        return false;
    };
    timers_.catchUp();
    player_ = std::make_unique<battle::TapePlayer>(shown, screen_, timers_.clock());
    timers_.playInputs = [this](std::int64_t upTo) {
        player_->playUntil(upTo);
        if (player_->ended())
            stopSoon();
    };
    timers_.nextInput = [this] { return player_->nextMoment(); };
    timers_.clockMoved();
}

void WatchAgain::stopSoon()
{
    if (stopping_)
        return;
    stopping_ = true;
    QTimer::singleShot(0, [this] { deliver_([this] { stop(); }); });
}

void WatchAgain::stop()
{
    stopping_ = false;
    if (!watching())
        return;
    timers_.playInputs = {};
    timers_.nextInput = {};
    screen_.form.admits = {};
    player_.reset();
    recorder_.continueFrom(givenBack_);
    battle::playTape(givenBack_, screen_, timers_.clock());
    recorder_.paused = false;
    screen_.countsBattles = true;
    report_.setQuiet(false);
    timers_.clockMoved();
    if (onStopped)
        onStopped();
}

} // namespace app
