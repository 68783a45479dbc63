// One fixed battle played as it always has been: every step, shot, turn,
// duel, fall and new battle leaves the screen (each element's place, looks,
// caption and picture, the timers, the generator's seed) as the trace
// committed beside this file says, moment by moment. A change that is meant
// to keep the game as it is must leave the trace as it is; one that changes
// what a player sees writes it again (KROMBAT_WRITE_TRACE=1) and says why.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "battle/battle_tape.h"
#include "forms/picture.h"
#include "harness.h"

using test::Battle;

namespace {

const std::string traceFile = std::string(KROMBAT_SOURCE_DIR) + "/tests/battle/recorded_battle.trace";
const std::string eventsFile = std::string(KROMBAT_SOURCE_DIR) + "/tests/battle/recorded_battle.events";

// The screen as a player could see it, element by element, and what will move it next.
std::map<std::string, std::string> moment(const Battle& b)
{
    const auto& t = b.screen;
    std::map<std::string, std::string> now;
    for (const forms::Element* element : t.form.elements()) {
        const forms::ElementLooks looks = element->looks();
        std::ostringstream out;
        if (looks.visible) {
            out << looks.bounds.left << "," << looks.bounds.top << "," << looks.bounds.width << "x"
                << looks.bounds.height << (looks.enabled ? "" : " disabled");
            if (!looks.caption.empty())
                out << " \"" << looks.caption << "\"";
            if (looks.picture && looks.picture->source().rfind(t.picFolder, 0) == 0)
                out << " " << looks.picture->source().substr(t.picFolder.size());
        } else {
            out << "hidden";
        }
        now[element->name()] = out.str();
    }
    std::ostringstream timers;
    for (const auto& timer : t.form.timers())
        if (timer->running())
            timers << " " << timer->name() << "/" << timer->interval();
    now["~timers"] = timers.str();
    now["~seed"] = std::to_string(t.random.seed());
    return now;
}

// A line for each moment the screen changed: the time, the player's event if
// any, and what changed since the moment before.
class Recorder {
public:
    explicit Recorder(Battle& b) : b_(b)
    {
        note("start");
        // what the battle tells, as a listener hears it: the moment and the event
        b.screen.listen([this](const battle::Event& event) {
            events_ += std::to_string(b_.clock.now()) + " " + battle::describe(event) + "\n";
        });
    }
    void act(const std::string& what, const std::function<void()>& event)
    {
        event();
        note(what);
        if (atEachMoment)
            atEachMoment();
    }
    // Time passing in steps of 5 ms.
    void wait(std::int64_t ms)
    {
        for (std::int64_t waited = 0; waited < ms; waited += 5) {
            b_.advance(5);
            if (moment(b_) != last_) {
                note("");
                if (atEachMoment)
                    atEachMoment();
            }
        }
    }
    // Called at each moment the screen changed, and after each input.
    std::function<void()> atEachMoment;
    const std::string& trace() const { return trace_; }
    const std::string& events() const { return events_; }

private:
    void note(const std::string& what)
    {
        const auto now = moment(b_);
        trace_ += std::to_string(b_.clock.now()) + (what.empty() ? "" : " " + what) + ":";
        for (const auto& [name, looks] : now) {
            const auto before = last_.find(name);
            if (before == last_.end() || before->second != looks)
                trace_ += " " + name + "=" + looks + ";";
        }
        trace_ += "\n";
        last_ = now;
    }
    Battle& b_;
    std::map<std::string, std::string> last_;
    std::string trace_;
    std::string events_;
};

// The one fixed battle, moment by moment.
void play(Battle& b, Recorder& r)
{
    auto& t = b.screen;
    auto key = [&](int code) {
        b.key(code);
        b.release(code);
    };
    r.act("pointer on Mudokop", [&] { b.hover(t.mudokop); });
    for (int step = 0; step < 3; ++step) {
        r.act("Right", [&] { key(battle::VK_RIGHT); });
        r.wait(500);
    }
    r.act("Up", [&] { key(battle::VK_UP); });
    r.wait(500);
    r.act("own figure", [&] { b.click(t.player); });
    r.wait(1000);
    r.act("minigun", [&] { b.click(t.minigunIcon); });
    r.act("ХОД", [&] { b.click(t.endTurn); });
    r.wait(12000);
    r.act("plasma gun", [&] { key('1'); });
    r.act("aimed", [&] { key('1'); });
    for (int step = 0; step < 20; ++step) {
        r.act("Right", [&] { key(battle::VK_RIGHT); });
        r.wait(500);
    }
    r.act("pointer on Mudokop", [&] { b.hover(t.mudokop); });
    r.act("F", [&] { key('F'); });
    r.wait(1000);
    r.act("Down", [&] { key(battle::VK_DOWN); });
    r.wait(500);
    r.act("E", [&] { key('E'); });
    r.wait(12000);
    r.act("minigun", [&] { key('2'); });
    r.act("Space", [&] { key(' '); });
    r.wait(1500);
    r.act("Left", [&] { key(battle::VK_LEFT); });
    r.wait(500);
    r.act("ХОД", [&] { b.click(t.endTurn); });
    r.wait(12000);
    for (int shot = 0; shot < 6; ++shot) {
        r.act("own figure", [&] { b.click(t.player); });
        r.wait(1000);
        if (t.battleOver())
            break;
        r.act("ХОД", [&] { b.click(t.endTurn); });
        r.wait(12000);
    }
    r.wait(1000);
    r.act("new battle", [&] { t.newBattle(); });
    r.act("Right", [&] { key(battle::VK_RIGHT); });
    r.wait(500);
}

// Each line of what was recorded against the committed file, or the file written.
void expectAsCommitted(const std::string& file, const std::string& recorded)
{
    if (std::getenv("KROMBAT_WRITE_TRACE")) {
        std::ofstream(file, std::ios::binary) << recorded;
        GTEST_SKIP() << "written: " << file;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::stringstream expected;
    expected << in.rdbuf();
    std::istringstream want(expected.str()), got(recorded);
    std::string wantLine, gotLine;
    for (int line = 1; std::getline(want, wantLine); ++line) {
        ASSERT_TRUE(std::getline(got, gotLine)) << "the battle ended early, before line " << line << ": " << wantLine;
        ASSERT_EQ(gotLine, wantLine) << "line " << line;
    }
    EXPECT_FALSE(std::getline(got, gotLine)) << "the battle went on: " << gotLine;
}

TEST(RecordedBattle, PlaysAsItAlwaysHas)
{
    Battle b;
    Recorder r(b);
    play(b, r);
    expectAsCommitted(traceFile, r.trace());
}

// The same battle read by a listener as what happened, event by event, at
// its moment: every step, weapon, shot, hit, cry, report, turn, fall and
// outcome, as recorded_battle.events says.
TEST(RecordedBattle, ReadsAsItsEvents)
{
    Battle b;
    Recorder r(b);
    play(b, r);
    expectAsCommitted(eventsFile, r.events());
}

// The same battle kept as a tape at each of its moments (mid-step, mid-shot,
// the enemies' turn, the duel, the banner's seconds, the new battle), its
// words read back and played into a screen of its own: the same screen, by
// ==, its timers due at the same moments. KROMBAT_WRITE_TAPES=<folder>
// writes the words of every 40th moment there (the kept battle's fuzz seeds).
TEST(RecordedBattle, KeptAtAnyMomentPlaysBackToTheSameBattle)
{
    const char* tapesFolder = std::getenv("KROMBAT_WRITE_TAPES");
    Battle b;
    b.dayTimeRuns = true; // each hit its own roll, as in play
    battle::TapeRecorder recorder(b.clock, [&b] { return std::uint32_t(b.millisecond + b.clock.now()); });
    recorder.attach(b.screen);
    b.screen.newBattle(); // the recorder hears the start
    Recorder r(b);
    int moments = 0;
    r.atEachMoment = [&] {
        const battle::BattleTape kept = recorder.tape();
        const auto read = battle::readTape(battle::tapeWords(kept));
        ASSERT_TRUE(std::holds_alternative<battle::BattleTape>(read));
        const auto& tape = std::get<battle::BattleTape>(read);
        ASSERT_EQ(tape, kept);
        Battle again(KROMBAT_PICS_DIR, Battle::Opening::BuiltOnly);
        again.dayTimeRuns = true;
        again.millisecond = tape.dayTime;
        ASSERT_TRUE(battle::playTape(tape, again.screen, again.clock)) << "at " << b.clock.now();
        ASSERT_TRUE(again.screen.state() == b.screen.state()) << "at " << b.clock.now();
        std::map<std::string, std::int64_t> due;
        for (const auto& [timer, at] : b.clock.dueTimes())
            due[timer] = at - (b.clock.now() - tape.until);
        ASSERT_EQ(again.clock.dueTimes(), due) << "at " << b.clock.now();
        if (tapesFolder && moments % 40 == 0)
            std::ofstream(std::string(tapesFolder) + "/recorded-at-" + std::to_string(b.clock.now()), std::ios::binary)
                << battle::tapeWords(kept);
        ++moments;
    };
    play(b, r);
    EXPECT_EQ(moments, 293); // every line of the trace but its first
}

} // namespace
