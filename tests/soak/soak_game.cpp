#include "soak_game.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <sys/stat.h>

#include "forms/picture.h"

namespace soak {

namespace {

// The game's random source stays below this: a base of 86399990 with the clock at 15 gives
// 86400005, which wraps to 5.
constexpr std::uint32_t millisecondsPerDay = 86400000;

// The longest an enemies' turn may take, in timer ticks: a walk of seven
// steps of four ticks, the attack's eight, the duel's 49, and room to spare.
constexpr std::int64_t enemyTurnTicks = 100;

// Words for the log alone; the replay file takes its words from buttonNames.
const char* buttonName(forms::MouseButton button)
{
    switch (button) {
    case forms::MouseButton::Left: return "left";
    case forms::MouseButton::Right: return "right";
    case forms::MouseButton::Middle: return "middle";
    }
    return "?";
}

// Nothing inside the text is escaped. readReplay takes what lies between the first and the last
// quote of the line, so leading and trailing spaces, as in " 150", survive the round trip.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Texts typed into the speed box: good, out of range, and not numbers at all.
const char* const typedTexts[] = {
    "",    "0",    "1",   "10",          "150",        "199",         "200",  "-5",   " 150",
    "$64", "150 ", "abc", "99999999999", "2147483647", "-2147483648", "0x1F", "x10",  "+50",
    "$",   "-",    " ",   "1e3",         "12a",        "$FFFFFFFF",   "007",  "  42", "4294967296"};

// Key codes for about a quarter of the key events, the rest being arrows. Each of the 20 is
// equally likely.
const int otherKeys[] = {0, 8, 9, 13, 16, 17, 18, 27, 32, 33, 36, 41, 45, 46, 65, 87, 90, 112, 255, 1000};

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes as
// they are, which the cut and the header patch in damageFile rely on.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the file is truncated, written, flushed and closed by the end of
// the statement, and the next reader sees it whole.
void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The length is compared first: with a text shorter than the tail the subtraction would wrap
// around and compare would throw.
bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The message a damaged file gives when the game loads it.
std::string messageFor(const Damage& d, const std::string& folder)
{
    switch (d.kind) {
    case Damage::Kind::Missing:
    case Damage::Kind::Folder:
    case Damage::Kind::Pipe: return "Cannot open file " + folder + d.name + ".";
    case Damage::Kind::HugeClaim: return "Picture " + folder + d.name + " is too large.";
    case Damage::Kind::Cut:
    case Damage::Kind::Garbage: break;
    }
    return endsWith(d.name, ".gif") ? "GIF image is not valid." : "Bitmap image is not valid.";
}

} // namespace

namespace {

void copyFolder(const std::string& source, const std::string& target)
{
    namespace fs = std::filesystem;
    // Clearing the target first keeps the damage of an earlier game from leaking into this one.
    // The source must not lie inside the target, or it would be deleted before the copy.
    fs::remove_all(target);
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive);
}

void damageFile(const std::string& folder, const Damage& d)
{
    namespace fs = std::filesystem;
    const std::string path = folder + "/" + d.name;
    std::string bytes = readFile(path);
    switch (d.kind) {
    case Damage::Kind::Missing: fs::remove(path); break;
    case Damage::Kind::Cut: writeFile(path, bytes.substr(0, d.keep)); break;
    case Damage::Kind::Garbage: writeFile(path, "This is no picture at all."); break;
    case Damage::Kind::Folder:
        fs::remove(path);
        fs::create_directory(path);
        break;
    case Damage::Kind::Pipe:
        fs::remove(path);
        ::mkfifo(path.c_str(), 0600);
        break;
    case Damage::Kind::HugeClaim:
        for (int at : {18, 22}) { // width and height: 5600
            bytes[at] = char(0xE0);
            bytes[at + 1] = char(0x15);
            bytes[at + 2] = bytes[at + 3] = 0;
        }
        writeFile(path, bytes);
        break;
    }
}

} // namespace

// Repeats a known list of damage, such as the one in a replay, so that the folder matches what the
// Game is told about it.
void damageFolder(const std::string& source, const std::string& target, const std::vector<Damage>& damage)
{
    copyFolder(source, target);
    for (const Damage& d : damage)
        damageFile(target, d);
}

std::vector<Damage> damageFolder(const std::string& source, const std::string& target, std::uint64_t seed)
{
    namespace fs = std::filesystem;
    copyFolder(source, target);
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(target))
        if (entry.is_regular_file())
            names.push_back(fs::relative(entry.path(), target).generic_string());
    std::sort(names.begin(), names.end());

    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + 1);
    std::shuffle(names.begin(), names.end(), rng);
    const std::size_t count = 1 + rng() % 4;
    std::vector<Damage> damage;
    for (std::size_t i = 0; i < count && i < names.size(); ++i) {
        // missing and cut files most often: what a broken install leaves
        const Damage::Kind kinds[] = {Damage::Kind::Missing, Damage::Kind::Missing,  Damage::Kind::Cut,
                                      Damage::Kind::Cut,     Damage::Kind::Garbage,  Damage::Kind::Folder,
                                      Damage::Kind::Pipe,    Damage::Kind::HugeClaim};
        Damage d{names[i], kinds[rng() % std::size(kinds)], 0};
        if (d.kind == Damage::Kind::HugeClaim && !endsWith(d.name, ".bmp"))
            d.kind = Damage::Kind::Garbage;
        if (d.kind == Damage::Kind::Cut)
            d.keep = rng() % fs::file_size(target + "/" + d.name);
        damageFile(target, d);
        damage.push_back(d);
    }
    return damage;
}

std::string describe(const Damage& d)
{
    const char* const how[] = {"missing",  "cut short",    "not a picture",
                               "a folder", "a named pipe", "claims 5600 x 5600"};
    return d.name + " " + how[static_cast<int>(d.kind)];
}

// Notes when the end-of-game countdown first starts, before the clock starts the timer as usual. A
// negative time means no countdown yet, and a later start of the same timer does not move it;
// check measures the closing of the window from here.
bool Clock::start(forms::Timer& timer, int intervalMs)
{
    if (timer.name() == "gameOverTimer" && endgameStartedAt < 0)
        endgameStartedAt = now();
    return VirtualClock::start(timer, intervalMs);
}

std::string describe(const Event& e)
{
    std::ostringstream out;
    const std::string at = e.aim.empty() ? "" : " [" + e.aim + "]";
    switch (e.kind) {
    case Event::Kind::Click: out << "click " << buttonName(e.button) << " " << e.x << "," << e.y << at; break;
    case Event::Kind::DoubleClick: out << "double-click " << e.x << "," << e.y << at; break;
    case Event::Kind::Drag:
        out << "drag " << buttonName(e.button) << " " << e.x << "," << e.y << " -> " << e.x2 << "," << e.y2 << at;
        break;
    case Event::Kind::Move: out << "move " << e.x << "," << e.y << at; break;
    case Event::Kind::Keys: out << "key " << e.key << " x" << e.repeats << " shift " << e.shift << " then up"; break;
    case Event::Kind::KeyDown: out << "key down " << e.key << " shift " << e.shift; break;
    case Event::Kind::KeyUp: out << "key up " << e.key; break;
    case Event::Kind::Menu: out << "menu " << e.text; break;
    case Event::Kind::Type: out << "type " << quoted(e.text) << " into custom"; break;
    case Event::Kind::Advance: out << "advance " << e.ms << " ms"; break;
    case Event::Kind::Stall: out << "stall " << e.ms << " ms"; break;
    case Event::Kind::CloseBox: out << "close the box"; break;
    case Event::Kind::Input: out << "input " << e.text; break;
    }
    return out.str();
}

namespace {

// The names of the replay file, each written and read from this one table.
const std::pair<Damage::Kind, const char*> damageNames[] = {
    {Damage::Kind::Missing, "missing"}, {Damage::Kind::Cut, "cut"},   {Damage::Kind::Garbage, "garbage"},
    {Damage::Kind::Folder, "folder"},   {Damage::Kind::Pipe, "pipe"}, {Damage::Kind::HugeClaim, "huge"}};
const std::pair<Event::Kind, const char*> eventNames[] = {
    {Event::Kind::Click, "click"},  {Event::Kind::DoubleClick, "double-click"},
    {Event::Kind::Drag, "drag"},    {Event::Kind::Move, "move"},
    {Event::Kind::Keys, "keys"},    {Event::Kind::KeyDown, "key-down"},
    {Event::Kind::KeyUp, "key-up"}, {Event::Kind::Menu, "menu"},
    {Event::Kind::Type, "type"},    {Event::Kind::Advance, "advance"},
    {Event::Kind::Stall, "stall"},  {Event::Kind::CloseBox, "close-box"},
    {Event::Kind::Input, "input"}};
const std::pair<forms::MouseButton, const char*> buttonNames[] = {
    {forms::MouseButton::Left, "left"}, {forms::MouseButton::Right, "right"}, {forms::MouseButton::Middle, "middle"}};

template <typename T, std::size_t N>
const char* nameOf(const std::pair<T, const char*> (&table)[N], T value)
{
    for (const auto& [v, name] : table)
        if (v == value)
            return name;
    // A value with no row in its table is written as "?", which valueOf does not find, so
    // readReplay refuses such a line.
    return "?";
}

// The value is left untouched when the name is unknown, and the result tells the two cases apart.
template <typename T, std::size_t N>
bool valueOf(const std::pair<T, const char*> (&table)[N], const std::string& name, T& value)
{
    for (const auto& [v, n] : table)
        if (n == name) {
            value = v;
            return true;
        }
    return false;
}

} // namespace

std::string toText(const Replay& replay)
{
    std::ostringstream out;
    out << "millisecond " << replay.millisecond << "\n";
    for (const Damage& d : replay.damage) {
        out << "damage " << nameOf(damageNames, d.kind) << " " << d.name;
        if (d.kind == Damage::Kind::Cut)
            out << " " << d.keep;
        out << "\n";
    }
    for (const Event& e : replay.events) {
        out << nameOf(eventNames, e.kind);
        switch (e.kind) {
        case Event::Kind::Click: out << " " << nameOf(buttonNames, e.button) << " " << e.x << " " << e.y; break;
        case Event::Kind::Drag:
            out << " " << nameOf(buttonNames, e.button) << " " << e.x << " " << e.y << " " << e.x2 << " " << e.y2;
            break;
        case Event::Kind::DoubleClick:
        case Event::Kind::Move: out << " " << e.x << " " << e.y; break;
        case Event::Kind::Keys: out << " " << e.key << " " << e.repeats << " " << e.shift; break;
        case Event::Kind::KeyDown:
        case Event::Kind::KeyUp: out << " " << e.key << " " << e.shift; break;
        case Event::Kind::Menu: out << " " << e.text; break;
        case Event::Kind::Type:
            out << " " << quoted(e.text); // no typed text holds a quote or a line break
            break;
        case Event::Kind::Advance:
        case Event::Kind::Stall: out << " " << e.ms; break;
        case Event::Kind::CloseBox: break;
        case Event::Kind::Input: out << " " << e.text; break;
        }
        out << "\n";
    }
    return out.str();
}

Replay readReplay(const std::string& text)
{
    Replay replay;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#')
            continue;
        bool read = true;
        Damage d{};
        Event e{};
        std::string button;
        if (word == "millisecond") {
            read = bool(in >> replay.millisecond);
        } else if (word == "damage") {
            std::string kind;
            read = in >> kind >> d.name && valueOf(damageNames, kind, d.kind) &&
                   (d.kind != Damage::Kind::Cut || in >> d.keep);
            replay.damage.push_back(d);
        } else if (valueOf(eventNames, word, e.kind)) {
            switch (e.kind) {
            case Event::Kind::Click: read = in >> button >> e.x >> e.y && valueOf(buttonNames, button, e.button); break;
            case Event::Kind::Drag:
                read = in >> button >> e.x >> e.y >> e.x2 >> e.y2 && valueOf(buttonNames, button, e.button);
                break;
            case Event::Kind::DoubleClick:
            case Event::Kind::Move: read = bool(in >> e.x >> e.y); break;
            case Event::Kind::Keys: read = bool(in >> e.key >> e.repeats >> e.shift); break;
            case Event::Kind::KeyDown:
            case Event::Kind::KeyUp: read = bool(in >> e.key >> e.shift); break;
            case Event::Kind::Menu: read = bool(in >> e.text); break;
            case Event::Kind::Type: {
                const std::size_t open = line.find('"'), close = line.rfind('"');
                read = open != std::string::npos && close > open;
                if (read)
                    e.text = line.substr(open + 1, close - open - 1);
                in.setstate(std::ios::eofbit);
                break;
            }
            case Event::Kind::Advance:
            case Event::Kind::Stall: read = bool(in >> e.ms); break;
            case Event::Kind::CloseBox: break;
            case Event::Kind::Input: {
                const std::size_t words = line.find_first_not_of(' ', line.find("input") + 5);
                e.text = words == std::string::npos ? "" : line.substr(words);
                read = forms::inputFromWords(e.text).has_value();
                in.setstate(std::ios::eofbit);
                break;
            }
            }
            replay.events.push_back(e);
        } else {
            read = false;
        }
        std::string rest;
        if (!read || (in >> rest && rest[0] != '#'))
            throw std::runtime_error("replay line " + std::to_string(number) + " cannot be read: " + line);
    }
    return replay;
}

Game::Game(std::uint64_t seed, const std::string& picFolder, bool verbose, std::vector<Damage> damage)
    : Game(seed, nullptr, picFolder, verbose, std::move(damage))
{
}

// The damage is only told to the Game here; the files in picFolder must already have been damaged
// in the same way. The events are copied, so the replay need not outlive the Game.
Game::Game(const Replay& replay, const std::string& picFolder, bool verbose)
    : Game(0, &replay, picFolder, verbose, replay.damage)
{
}

Game::Game(std::uint64_t seed, const Replay* replay, const std::string& picFolder, bool verbose,
           std::vector<Damage> damage)
    : seed_(seed), verbose_(verbose), rng_(seed),
      millisecondBase_(replay ? replay->millisecond : static_cast<std::uint32_t>(rng_() % millisecondsPerDay)),
      recorder_(clock_,
                [this] { return static_cast<std::uint32_t>((millisecondBase_ + clock_.now()) % millisecondsPerDay); }),
      random_([this] { return recorder_.dayTime(); }), screen_(picFolder, clock_, report_, random_),
      damage_(std::move(damage)), replaying_(replay != nullptr),
      toReplay_(replay ? replay->events : std::vector<Event>{})
{
    for (const Damage& d : damage_) {
        log_.push_back("damaged: " + describe(d));
        if (verbose_)
            std::cout << log_.back() << "\n";
    }
    recorder_.attach(screen_);
    screen_.listen([this](const battle::Event& event) {
        if (std::holds_alternative<battle::event::BattleStarted>(event))
            battleStarted();
    });
    screen_.form.create();
    lastHitPoints_ = screen_.hitPoints;
    lastActionPoints_ = screen_.actionPoints;
    startLeft_ = screen_.playerFrame.left();
    startTop_ = screen_.playerFrame.top();
    slowestSpeed_ = screen_.speed;
    lastEnemyHitPoints_ = screen_.enemy.hitPoints;

    if (replaying_)
        return; // the speed chosen is among the replay's events
    // Most games run fast, so many turns fit in the budget; some keep the
    // normal pace, a few go slow.
    auto panel = [this](const char* radio, const std::string& typed) {
        scripted_.push_back(Event{.kind = Event::Kind::Menu, .text = "speedItem"});
        const forms::Element& r = *screen_.form.find(radio);
        const forms::Rect b = r.screenBounds();
        scripted_.push_back(Event{.kind = Event::Kind::Click, .x = b.left + 4, .y = b.top + 4, .aim = radio});
        if (!typed.empty())
            scripted_.push_back(Event{.kind = Event::Kind::Type, .text = typed});
        const forms::Rect done = screen_.doneButton.screenBounds();
        scripted_.push_back(Event{.kind = Event::Kind::Click,
                                  .x = done.left + done.width / 2,
                                  .y = done.top + done.height / 2,
                                  .aim = "doneButton"});
    };
    const int pace = below(100);
    if (pace < 55)
        panel("fastButton", "");
    else if (pace < 75)
        panel("normalButton", std::to_string(between(1, 40)));
    else if (pace < 95)
        ; // the normal pace of 100
    else
        panel("slowButton", "");
    std::reverse(scripted_.begin(), scripted_.end());
}

void Game::aim(Event& e, bool interesting)
{
    auto& t = screen_;
    if (interesting) {
        std::vector<const forms::Element*> targets;
        if (t.speedPanel.visible() && below(100) < 65) {
            targets = {&t.doneButton, &t.doneButton,      &t.doneButton, &t.fastButton,     &t.normalButton,
                       &t.slowButton, &t.customSpeedEdit, &t.speedPanel, &t.speedRangeLabel};
        } else {
            targets = {&t.arrowUp, &t.arrowDown, &t.arrowRight, &t.arrowLeft,      &t.mudokop,     &t.mudokop,
                       &t.mudokop, &t.mudokop,   &t.player,     &t.plasmaGunIcon,  &t.minigunIcon, &t.endTurn,
                       &t.endTurn, &t.endTurn,   &t.ground,     &t.directionCross, &t.clawBeast,   &t.lizard};
        }
        const forms::Element* target = targets[below(static_cast<int>(targets.size()))];
        const forms::Rect r = target->screenBounds();
        const int left = std::max(r.left, 0), top = std::max(r.top, 0);
        const int right = std::min(r.left + r.width, t.form.clientWidth),
                  bottom = std::min(r.top + r.height, t.form.clientHeight);
        if (left < right && top < bottom) {
            e.x = between(left, right - 1);
            e.y = between(top, bottom - 1);
            e.aim = target->name();
            return;
        }
    }
    e.x = below(screen_.form.clientWidth);
    e.y = below(screen_.form.clientHeight);
}

Event Game::pointerEvent(Event::Kind kind)
{
    Event e{.kind = kind};
    aim(e, below(100) < 60);
    const int b = below(100);
    e.button = b < 85 ? forms::MouseButton::Left : b < 97 ? forms::MouseButton::Right : forms::MouseButton::Middle;
    if (kind == Event::Kind::Drag) {
        // The end gets an event of its own, so that aiming it does not overwrite the start. The
        // two names are then joined, as in "arrowUp -> mudokop", or "-> mudokop" when the start
        // was a random point.
        Event end{};
        aim(end, below(100) < 50);
        e.x2 = end.x;
        e.y2 = end.y;
        if (!end.aim.empty())
            e.aim += (e.aim.empty() ? "" : " ") + std::string("-> ") + end.aim;
    }
    return e;
}

// A screen reader's press of an element, the speed panel's controls while
// it shows, or the window losing the keyboard or the pointer.
Event Game::formInput()
{
    auto& t = screen_;
    std::string words;
    const int r = below(100);
    if (r < 20) {
        words = "keyboard-lost";
    } else if (r < 30) {
        words = "pointer-lost";
    } else if (t.speedPanel.visible() && r < 75) {
        const char* const panel[] = {"return customSpeedEdit", "cancel speedPanel", "check fastButton",
                                     "check normalButton",     "check slowButton",  "button doneButton"};
        words = panel[below(static_cast<int>(std::size(panel)))];
    } else {
        const forms::Element* const pressed[] = {&t.endTurn,     &t.mudokop,         &t.player,        &t.plasmaGunIcon,
                                                 &t.minigunIcon, &t.arrowUp,         &t.arrowRight,    &t.clawBeast,
                                                 &t.doneButton,  &t.speedRangeLabel, &t.directionCross};
        words = "press " + pressed[below(static_cast<int>(std::size(pressed)))]->name();
    }
    return Event{.kind = Event::Kind::Input, .text = words};
}

Event Game::nextEvent()
{
    if (replaying_)
        return toReplay_[static_cast<std::size_t>(events_)];
    if (report_.open) {
        // the player reads the box and closes it, or leaves the game with it open
        const int r = below(100);
        if (r < 45)
            return Event{.kind = Event::Kind::CloseBox};
        if (r < 47)
            return Event{.kind = Event::Kind::Menu, .text = "exitItem"};
    }
    if (!scripted_.empty()) {
        Event e = scripted_.back();
        scripted_.pop_back();
        return e;
    }
    // A hurried player does not wait for the animation: while the player's
    // step or shot, the enemies' turn or the end-of-game countdown runs, the
    // next event often comes a moment later, mid-animation.
    const bool running = playerAnimating() || !screen_.playersTurn || clock_.endgameStartedAt >= 0;
    if (running && below(100) < 45)
        return Event{.kind = Event::Kind::Advance, .ms = between(1, 2 * (screen_.speed + 75))};
    const int r = below(1000);
    if (r < 280) {
        Event e{.kind = Event::Kind::Advance};
        const int range = below(100);
        const std::int64_t due = clock_.nextDue();
        if (range < 35)
            e.ms = between(1, 150);
        else if (range < 70)
            e.ms = between(150, 1500);
        else if (range < 85)
            e.ms = between(1500, 6000);
        else if (range < 95 && due > clock_.now())
            e.ms = due - clock_.now() - below(2); // to the next tick, or just before it
        else
            e.ms = between(6000, 20000);
        return e;
    }
    if (r < 300)
        return Event{.kind = Event::Kind::Stall, .ms = between(20, 4000)};
    if (r < 630)
        return pointerEvent(Event::Kind::Click);
    if (r < 680) {
        Event e = pointerEvent(Event::Kind::DoubleClick);
        e.button = forms::MouseButton::Left;
        return e;
    }
    if (r < 710)
        return pointerEvent(Event::Kind::Drag);
    if (r < 810)
        return pointerEvent(Event::Kind::Move);
    if (r < 920) {
        Event e{.kind = r < 900 ? Event::Kind::Keys : r < 910 ? Event::Kind::KeyDown : Event::Kind::KeyUp};
        e.key = below(100) < 75 ? between(battle::VK_LEFT, battle::VK_DOWN)
                                : otherKeys[below(static_cast<int>(std::size(otherKeys)))];
        e.repeats = below(100) < 60 ? 1 : between(2, 8);
        const unsigned shifts[] = {forms::NoShift, forms::NoShift, forms::ShiftKey,
                                   forms::AltKey,  forms::CtrlKey, forms::ShiftKey | forms::CtrlKey};
        e.shift = shifts[below(static_cast<int>(std::size(shifts)))];
        return e;
    }
    if (r < 935)
        return formInput();
    if (r < 975) {
        // "Выход" is rare, so most games end by a fall
        const int m = below(400);
        const char* item = m < 3     ? "exitItem"
                           : m < 15  ? "newBattleItem"
                           : m < 120 ? "creditsItem"
                           : m < 360 ? "speedItem"
                           : m < 375 ? "gameMenu"
                           : m < 390 ? "creditsMenu"
                                     : "optionsMenu";
        return Event{.kind = Event::Kind::Menu, .text = item};
    }
    if (screen_.speedPanel.visible()) {
        Event e{.kind = Event::Kind::Type};
        if (below(100) < 70)
            e.text = typedTexts[below(static_cast<int>(std::size(typedTexts)))];
        else
            e.text = std::to_string(between(-300, 400));
        return e;
    }
    return pointerEvent(Event::Kind::Click);
}

void Game::apply(const Event& e)
{
    forms::Form& form = screen_.form;
    // the window loses the keyboard or the pointer to an open box too
    const bool lost = e.kind == Event::Kind::Input && (e.text == "keyboard-lost" || e.text == "pointer-lost");
    const bool pointerOrKeys = e.kind != Event::Kind::Menu && e.kind != Event::Kind::Advance &&
                               e.kind != Event::Kind::Stall && e.kind != Event::Kind::CloseBox && !lost;
    if (pointerOrKeys && !inputTaken())
        return; // the front end gives the form no input while a box is open
    playerAnimatingBefore_ = playerAnimating();
    if (e.kind != Event::Kind::Advance && e.kind != Event::Kind::Stall)
        countMoment();
    switch (e.kind) {
    case Event::Kind::Click:
        form.mouseMove(e.x, e.y);
        form.mouseDown(e.x, e.y, e.button);
        form.mouseUp(e.x, e.y, e.button);
        break;
    case Event::Kind::DoubleClick:
        form.mouseMove(e.x, e.y);
        form.mouseDown(e.x, e.y, forms::MouseButton::Left);
        form.mouseUp(e.x, e.y, forms::MouseButton::Left);
        if (!form.closed()) {
            form.mouseDown(e.x, e.y, forms::MouseButton::Left, true);
            form.mouseUp(e.x, e.y, forms::MouseButton::Left);
        }
        break;
    case Event::Kind::Drag:
        form.mouseMove(e.x, e.y);
        form.mouseDown(e.x, e.y, e.button);
        form.mouseMove((e.x + e.x2) / 2, (e.y + e.y2) / 2);
        form.mouseMove(e.x2, e.y2);
        form.mouseUp(e.x2, e.y2, e.button);
        break;
    case Event::Kind::Move:
        form.mouseMove(e.x, e.y);
        (void)form.cursorAt(e.x, e.y);
        (void)form.hintAt(e.x, e.y);
        break;
    case Event::Kind::Keys:
        for (int i = 0; i < e.repeats && !form.closed(); ++i)
            form.keyDown(e.key, e.shift);
        form.keyUp(e.key, e.shift);
        break;
    case Event::Kind::KeyDown: form.keyDown(e.key, e.shift); break;
    case Event::Kind::KeyUp: form.keyUp(e.key, e.shift); break;
    case Event::Kind::Menu:
        if (e.text == "exitItem") {
            exited_ = true;
            exitedWithABoxOpen_ = report_.open;
        }
        form.chooseMenu(e.text);
        break;
    case Event::Kind::CloseBox:
        report_.open = false;
        form.reportClosed();
        break;
    case Event::Kind::Type: form.typeText(screen_.customSpeedEdit, e.text); break;
    case Event::Kind::Input:
        if (const auto input = forms::inputFromWords(e.text))
            form.take(*input);
        break;
    case Event::Kind::Advance: advance(e.ms); break;
    case Event::Kind::Stall: stall(e.ms); break;
    }
    form.takeChanges(); // as a front end would, each time it paints
}

// Time moves tick by tick, so the invariants hold between any two ticks too.
void Game::advance(std::int64_t ms)
{
    // With the clock at 100, a wait of 250 and ticks due at 200 and 300, the clock stops at 200
    // and 300 and then goes on to 350. The next due time is asked for again after each tick, so a
    // timer started by one tick is also served.
    const std::int64_t target = clock_.now() + ms;
    for (std::int64_t due = clock_.nextDue(); due >= 0 && due <= target; due = clock_.nextDue()) {
        clock_.advance(due - clock_.now());
        ++ticks_;
        if (verbose_)
            std::cout << "      tick at " << clock_.now() << ": " << state() << "\n";
        // Leaves the clock at the tick that failed or closed the window, so the later messages
        // give its exact time.
        if (!check("after a tick") || screen_.form.closed())
            return;
    }
    clock_.advance(target - clock_.now());
}

// The loop held up: it catches up as the program's does, each tick due at
// its own moment but each timer once at most, and the tape hears of it.
void Game::stall(std::int64_t ms)
{
    stalled_ += ms;
    if (inEnemyTurn_)
        stalledInTurn_ += ms;
    const std::int64_t from = clock_.now();
    if (clock_.catchUp(ms))
        recorder_.periodsMissed(from, clock_.now());
    ++ticks_;
}

void Game::battleStarted()
{
    ++battles_;
    battleBegan_ = true;
    clock_.endgameStartedAt = -1;
    lastHitPoints_ = screen_.hitPoints;
    lastEnemyHitPoints_ = screen_.enemy.hitPoints;
    lastActionPoints_ = screen_.actionPoints;
    step_ = shot_ = Paid{};
    still_ = Still{};
    battleFirstMessage_ = report_.messages.size();
    recordAtStart_ = screen_.recordOfBattles().record;
}

namespace {

std::string looksWords(const forms::ElementLooks& looks)
{
    std::ostringstream out;
    out << looks.bounds.left << "," << looks.bounds.top << " " << looks.bounds.width << "x" << looks.bounds.height
        << (looks.visible ? "" : " hidden") << (looks.enabled ? "" : " disabled") << (looks.checked ? " checked" : "")
        << " " << quoted(looks.caption) << " " << quoted(looks.text) << " "
        << (looks.picture ? looks.picture->source() : std::string("no picture"));
    return out.str();
}

// Where two screens differ, in a few words.
std::string difference(const battle::ScreenState& played, const battle::ScreenState& game)
{
    if (!(played.values.shown == game.values.shown))
        return "the words the labels say (the report, the cries, the banner and its record)";
    if (!(played.values == game.values))
        return "the battle's values";
    if (!(played.setup == game.setup))
        return "the kept choices in use";
    for (std::size_t i = 0; i < played.elements.size() && i < game.elements.size(); ++i)
        if (!(played.elements[i] == game.elements[i]))
            return "element " + std::to_string(i) + ": " + looksWords(played.elements[i]) + " played back, " +
                   looksWords(game.elements[i]) + " in the game";
    if (played.timerIntervals != game.timerIntervals)
        return "the timers' periods";
    if (!(played.form == game.form))
        return "what the form remembers (the pointer's capture, the boxes told and waiting)";
    if (played.seed != game.seed)
        return "the generator's seed " + std::to_string(played.seed) + " played back, " + std::to_string(game.seed) +
               " in the game";
    return "the screens";
}

} // namespace

bool Game::checkTape(const std::string& moment)
{
    if (!failure_.empty())
        return false;
    ++tapesPlayed_;
    const battle::BattleTape kept = recorder_.tape();
    const std::string words = battle::tapeWords(kept);
    const auto read = battle::readTape(words);
    std::string fault;
    if (!std::holds_alternative<battle::BattleTape>(read)) {
        fault = "its words do not read back";
    } else if (std::get<battle::BattleTape>(read) != kept) {
        fault = "its words read back as another battle";
    } else if (battle::tapeWords(std::get<battle::BattleTape>(read)) != words) {
        fault = "read back, it is written in other words";
    } else {
        const battle::BattleTape& tape = std::get<battle::BattleTape>(read);
        // a screen of its own, as the game's is made: its boxes stay open till the tape closes them
        forms::VirtualClock clock;
        Report report;
        forms::Random random([&] {
            return static_cast<std::uint32_t>((tape.dayTime + std::uint64_t(clock.now())) % millisecondsPerDay);
        });
        battle::BattleScreen again(screen_.picFolder, clock, report, random);
        // the record is the player's file, no part of the battle: as it stood when this one began
        again.recordOfBattles().record = recordAtStart_;
        again.form.onInput = [&report](const forms::Input& input) {
            if (std::holds_alternative<forms::input::ReportClosed>(input))
                report.open = false;
        };
        const bool checked = battle::playTape(tape, again, clock);
        const battle::ScreenState played = again.state(), game = screen_.state();
        std::map<std::string, std::int64_t> due;
        for (const auto& [timer, at] : clock_.dueTimes())
            due[timer] = at - (clock_.now() - tape.until);
        if (!(played == game)) {
            fault = "played back, " + difference(played, game) + " differ";
        } else if (clock.dueTimes() != due) {
            fault = "played back, its timers are due at other moments";
        } else if (!checked) {
            fault = "played back, its check differs";
        }
    }
    if (fault.empty())
        return true;
    tapeFailed_ = words;
    failure_ = "the battle kept " + moment + " at " + std::to_string(clock_.now()) + " ms does not play back: " + fault;
    return false;
}

bool Game::check(const char* when)
{
    if (!failure_.empty())
        return false;
    auto& t = screen_;
    std::ostringstream fault;
    const std::int64_t now = clock_.now();
    const int enemyTimers =
        int(t.mudokopTurnTimer.running()) + int(t.clawBeastStrikeTimer.running()) + int(t.lizardStrikeTimer.running());
    const bool fallen = t.hitPoints <= 0 || t.enemy.hitPoints <= 0;
    slowestSpeed_ = std::max(slowestSpeed_, t.speed);

    // a damaged folder changes none of these: a picture never stops the battle
    if (t.actionPoints < 0)
        fault << "ap is " << t.actionPoints;
    else if (t.playersTurn && enemyTimers != 0)
        fault << enemyTimers << " enemy timers run during the player's turn";
    else if (fallen && enemyTimers != 0)
        fault << enemyTimers << " enemy timers run after a fall";
    else if (!t.playersTurn && !fallen && enemyTimers != 1)
        fault << enemyTimers << " enemy timers run during the enemies' turn";

    // The enemies' turn must come back within a bounded time at the slowest
    // speed it saw; time lost to a stalled event loop does not count.
    if (fault.str().empty()) {
        if (!t.playersTurn) {
            if (!inEnemyTurn_) {
                inEnemyTurn_ = true;
                turnStart_ = now;
                stalledInTurn_ = 0;
                slowestSpeedInTurn_ = t.speed;
                ++enemyTurns_;
                hitsOnPlayerThisTurn_ = 0;
            }
            slowestSpeedInTurn_ = std::max(slowestSpeedInTurn_, t.speed);
            const std::int64_t bound = enemyTurnTicks * (slowestSpeedInTurn_ + 100) + stalledInTurn_;
            if (!fallen && now - turnStart_ > bound)
                fault << "the enemies' turn started at " << turnStart_ << " has not come back after "
                      << now - turnStart_ << " ms (bound " << bound << " ms at speed " << slowestSpeedInTurn_ << ")";
        } else if (inEnemyTurn_) {
            inEnemyTurn_ = false;
            longestTurnMs_ = std::max(longestTurnMs_, now - turnStart_ - stalledInTurn_);
        }
    }

    // no paid action settles twice: one hit on Mudokop per shot paid, one on
    // the player per enemies' turn
    if (fault.str().empty()) {
        hitsOnMudokop_ += t.enemy.hitPoints < lastEnemyHitPoints_;
        if (t.hitPoints < lastHitPoints_ && (t.playersTurn || ++hitsOnPlayerThisTurn_ > 1))
            fault << "the player was hit again (hit points " << lastHitPoints_ << " -> " << t.hitPoints
                  << ") with no attack of Mudokop";
        else if (hitsOnMudokop_ > shotsPaid_)
            fault << "Mudokop was hit " << hitsOnMudokop_ << " times for " << shotsPaid_ << " shots paid";
    }

    if (fault.str().empty())
        checkPaidActions(fault);
    if (fault.str().empty())
        checkStillAfterFall(fault);

    // one box at a time, leaving always works, and no damaged file is ever shown
    if (fault.str().empty()) {
        if (report_.overlaps != 0)
            fault << "a box opened over another";
        else if (exited_ && !t.form.closed())
            fault << "\"Выход\" did not close the window" << (report_.open ? " while a box was open" : "");
        for (const forms::Element* element : t.form.elements()) {
            const auto* image = dynamic_cast<const forms::Image*>(element);
            if (!image || !image->picture() || !fault.str().empty())
                continue;
            for (const Damage& d : damage_)
                if (image->picture()->source() == t.picFolder + d.name)
                    fault << image->name() << " shows the damaged " << describe(d);
        }
    }

    if (fault.str().empty()) {
        if (t.hitPoints > lastHitPoints_)
            fault << "hit points rose from " << lastHitPoints_ << " to " << t.hitPoints;
        else if (t.enemy.hitPoints > lastEnemyHitPoints_)
            fault << "Mudokop's hit points rose from " << lastEnemyHitPoints_ << " to " << t.enemy.hitPoints;
        lastHitPoints_ = t.hitPoints;
        lastEnemyHitPoints_ = t.enemy.hitPoints;
    }

    // A fall, and only a fall, starts the countdown; the window closes 3000 ms on.
    if (fault.str().empty()) {
        const bool counting = clock_.endgameStartedAt >= 0;
        if (fallen != counting)
            fault << (fallen ? "a fall without the end-of-game countdown" : "the end-of-game countdown without a fall");
        else if (counting && !t.form.closed() && now >= clock_.endgameStartedAt + 3000)
            fault << "the window is still open " << now - clock_.endgameStartedAt << " ms after the fall";
    }

    // Every message is a bad number, whose text is the typed speed, or tells
    // of one of the damaged files as its damage says, naming it, once.
    for (; messagesSeen_ < report_.messages.size() && fault.str().empty(); ++messagesSeen_) {
        const std::string& m = report_.messages[messagesSeen_];
        const std::string& file = report_.files[messagesSeen_];
        const std::string intHead = "'", intTail = "' is not a valid integer value.";
        const bool integer =
            m.size() >= intHead.size() + intTail.size() && m.compare(0, 1, intHead) == 0 && endsWith(m, intTail);
        if (integer) {
            const std::string text = m.substr(1, m.size() - intHead.size() - intTail.size());
            if (text.empty() || text != t.customSpeedEdit.text())
                fault << "a bad number that is not the typed speed: " << quoted(m);
            ++integerMessages_;
        } else if (std::none_of(damage_.begin(), damage_.end(), [&](const Damage& d) {
                       return messageFor(d, t.picFolder) == m && file == t.picFolder + d.name;
                   })) {
            fault << (damage_.empty() ? "with the real pictures only a bad number may be reported, but got "
                                      : "a message that tells of no damaged file: ")
                  << quoted(m) << " about " << quoted(file);
        } else if (std::count(report_.files.begin() + long(std::min(battleFirstMessage_, messagesSeen_)),
                              report_.files.begin() + long(messagesSeen_), file) != 0) {
            fault << "the damaged " << quoted(file) << " was told twice in one battle";
        }
    }

    if (fault.str().empty())
        return true;
    failure_ = std::string(when) + " at " + std::to_string(now) + " ms: " + fault.str();
    return false;
}

bool Game::playerAnimating() const
{
    const auto& t = screen_;
    return t.walkUpTimer.running() || t.walkDownTimer.running() || t.walkLeftTimer.running() ||
           t.walkRightTimer.running() || t.shotTimer.running();
}

// Counts in which phase of the battle an event arrives, before it acts. The first case that fits
// wins, so anything after a fall counts there, and an event in a quiet moment is not counted.
void Game::countMoment()
{
    const auto& t = screen_;
    if (t.hitPoints <= 0 || t.enemy.hitPoints <= 0)
        ++afterFall_;
    else if (t.shotTimer.running())
        ++duringShot_;
    else if (playerAnimating())
        ++duringStep_;
    else if (t.mudokopTurnTimer.running())
        ++duringMudokop_;
    else if (t.clawBeastStrikeTimer.running() || t.lizardStrikeTimer.running())
        ++duringDuel_;
}

namespace {
// The damage a report of a hit on Mudokop tells, or -1.
std::int64_t damageTold(const std::string& info)
{
    // Compared byte by byte, so the spelling and encoding must be those of the game's own report.
    const std::string head = "Mudokop ранен на ";
    if (info.compare(0, head.size(), head) != 0)
        return -1;
    std::size_t end = head.size();
    while (end < info.size() && (std::isdigit(static_cast<unsigned char>(info[end])) || info[end] == '-'))
        ++end;
    // "Mudokop ранен на 7" gives 7, and a report without a number gives -1. A negative number is
    // passed on and fails the caller's test in the same way.
    return end == head.size() ? -1 : std::stoll(info.substr(head.size(), end - head.size()));
}
} // namespace

// Every action point spent buys a whole step of 12 pixels or one resolved
// hit, bought when nothing of the player's was running; the frame stays on
// its grid between steps.
void Game::checkPaidActions(std::ostringstream& fault)
{
    auto& t = screen_;
    const std::int64_t now = clock_.now();
    const bool walking =
        t.walkUpTimer.running() || t.walkDownTimer.running() || t.walkLeftTimer.running() || t.walkRightTimer.running();
    if (t.actionPoints < lastActionPoints_) {
        const std::int32_t paid = lastActionPoints_ - t.actionPoints;
        Paid& action = paid == 1 ? step_ : shot_;
        if (playerAnimatingBefore_)
            fault << paid << " points paid while the player's step or shot was running";
        else if (paid != 1 && paid != 5 && paid != 6)
            fault << paid << " points paid at once, neither a step nor a shot";
        else if (action.pending)
            fault << "a second action paid before the first settled";
        else if (paid == 1 && !walking)
            fault << "a step paid with no step to walk";
        else if (paid != 1 && !t.shotTimer.running())
            fault << "a shot paid with no shot to fire";
        else {
            action = Paid{true, now, stalled_, t.playerFrame.left(), t.playerFrame.top(), t.enemy.hitPoints};
            (paid == 1 ? stepsPaid_ : shotsPaid_) += 1;
        }
    }
    lastActionPoints_ = t.actionPoints;
    if (!fault.str().empty() || t.form.closed()) // leaving stops whatever runs
        return;

    // Each settles within its ticks at the slowest speed seen, its pictures
    // damaged or not.
    const std::int64_t bound = 10 * (slowestSpeed_ + 100);
    if (step_.pending && !walking) {
        const int dx = t.playerFrame.left() - step_.left, dy = t.playerFrame.top() - step_.top;
        if (!((std::abs(dx) == 12 && dy == 0) || (dx == 0 && std::abs(dy) == 12)))
            fault << "a paid step moved the frame by " << dx << "," << dy;
        step_.pending = false;
    } else if (step_.pending && now - step_.at - (stalled_ - step_.stalledBefore) > bound) {
        fault << "a step paid at " << step_.at << " has not ended";
    }
    if (shot_.pending && !t.shotTimer.running()) {
        const std::int64_t told = damageTold(t.messageLabel.caption());
        if (told < 0 || told != shot_.mudokopHp - t.enemy.hitPoints)
            fault << "a paid shot ended with Mudokop at " << shot_.mudokopHp << " -> " << t.enemy.hitPoints
                  << " and the report " << quoted(t.messageLabel.caption());
        shot_.pending = false;
    } else if (shot_.pending && now - shot_.at - (stalled_ - shot_.stalledBefore) > bound) {
        fault << "a shot paid at " << shot_.at << " has not hit";
    }
    if (!fault.str().empty())
        return;
    if (!walking && ((t.playerFrame.left() - startLeft_) % 12 != 0 || (t.playerFrame.top() - startTop_) % 12 != 0))
        fault << "the player's frame at " << t.playerFrame.left() << "," << t.playerFrame.top()
              << " is off its 12-pixel grid";
}

// From the check that first sees a fall, no figure moves, changes its
// picture or fires, and the points and reports stay as they were.
void Game::checkStillAfterFall(std::ostringstream& fault)
{
    auto& t = screen_;
    if (!(t.hitPoints <= 0 || t.enemy.hitPoints <= 0))
        return;
    Still now;
    now.taken = true;
    for (const forms::Image* image : {&t.player, &t.mudokop, &t.clawBeast, &t.lizard, &t.playerFrame, &t.mudokopFrame,
                                      &t.clawBeastFrame, &t.lizardFrame})
        now.figures.emplace_back(image->bounds(), image->picture().get());
    now.hitPoints = t.hitPoints;
    now.actionPoints = t.actionPoints;
    now.enemyHitPoints = t.enemy.hitPoints;
    now.hitPointsLabel = t.hitPointsLabel.caption();
    now.actionPointsLabel = t.actionPointsLabel.caption();
    now.message = t.messageLabel.caption();
    if (!still_.taken) {
        still_ = now;
        return;
    }
    if (now.figures != still_.figures)
        fault << "a figure moved or changed its picture after the fall";
    else if (now.hitPoints != still_.hitPoints || now.actionPoints != still_.actionPoints ||
             now.enemyHitPoints != still_.enemyHitPoints)
        fault << "points changed after the fall";
    else if (now.hitPointsLabel != still_.hitPointsLabel || now.actionPointsLabel != still_.actionPointsLabel ||
             now.message != still_.message)
        fault << "a readout changed after the fall";
    else if (t.hitPoints <= 0 && t.hitPointsLabel.caption() != "0")
        fault << "the fallen player's hit points show " << quoted(t.hitPointsLabel.caption());
    else if (playerAnimating())
        fault << "the player's step or shot runs after the fall";
}

std::string Game::state() const
{
    const auto& t = screen_;
    std::ostringstream out;
    out << "t=" << clock_.now() << " hitPoints=" << t.hitPoints << " actionPoints=" << t.actionPoints
        << " mudokop.hitPoints=" << t.enemy.hitPoints << (t.playersTurn ? " player" : " enemies")
        << " speed=" << t.speed << " stepFrame=" << t.stepFrame << " shotFrame=" << t.shotFrame
        << " mudokopStepsLeft=" << t.mudokopStepsLeft << " mudokopStepFrame=" << t.mudokopStepFrame
        << " mudokopShotFrame=" << t.mudokopShotFrame << " strikesLeft=" << t.strikesLeft
        << " strikeFrame=" << t.strikeFrame << " player=" << t.playerFrame.left() << "," << t.playerFrame.top()
        << " mudokop=" << t.mudokopFrame.left() << " distanceLabel=" << quoted(t.distanceLabel.caption()) << " timers:";
    for (const auto& timer : t.form.timers())
        if (timer->running())
            out << " " << timer->name() << "/" << timer->interval();
    if (t.speedPanel.visible())
        out << " [speed panel, custom " << quoted(t.customSpeedEdit.text()) << "]";
    if (t.form.closed())
        out << " CLOSED";
    return out.str();
}

bool Game::play(int eventBudget)
{
    if (!check("at the start"))
        return false;
    // the first start-up load that fails is told first (the others wait for its box)
    for (const char* name : {"staygun.bmp", "staygunl.bmp", "an/dch1.bmp", "an/alh6.bmp"}) {
        const auto d =
            std::find_if(damage_.begin(), damage_.end(), [&](const Damage& damage) { return damage.name == name; });
        if (d == damage_.end())
            continue;
        if (report_.messages.empty() || report_.messages.front() != messageFor(*d, screen_.picFolder))
            failure_ = "at the start: the failed load of " + describe(*d) + " was not told";
        if (!failure_.empty())
            return false;
        break;
    }
    if (verbose_)
        std::cout << "game " << seed_ << ": " << state() << "\n";
    if (replaying_)
        eventBudget = std::min(eventBudget, static_cast<int>(toReplay_.size()));
    for (events_ = 0; events_ < eventBudget && !screen_.form.closed(); ++events_) {
        const Event e = nextEvent();
        played_.push_back(e);
        log_.push_back(std::to_string(events_) + ": " + describe(e));
        if (verbose_)
            std::cout << log_.back() << "\n";
        const std::string at = "at event " + std::to_string(events_);
        if (e.kind == Event::Kind::Menu && e.text == "newBattleItem" && !checkTape("before " + at))
            return false;
        battleBegan_ = false;
        apply(e);
        if (verbose_)
            std::cout << "   -> " << state() << "\n";
        for (std::size_t i = messagesSeen_; verbose_ && i < report_.messages.size(); ++i)
            std::cout << "   message: " << report_.messages[i] << "\n";
        if (!check(("after event " + std::to_string(events_)).c_str()))
            return false;
        // the budget's last event is the game's end, kept below
        const bool every = tapeEvery > 0 && events_ % tapeEvery == tapeEvery - 1 && events_ + 1 < eventBudget;
        if ((battleBegan_ || every) && !checkTape(at))
            return false;
    }
    // the player closes the boxes left: they come one by one and come to an end
    for (int closed = 0; report_.open && !screen_.form.closed(); ++closed) {
        if (closed == 100) {
            failure_ = "the boxes never stop: 100 closed after the game";
            return false;
        }
        apply(Event{.kind = Event::Kind::CloseBox});
        if (!check("closing the boxes after the game"))
            return false;
    }
    return checkTape("at the end");
}

void Game::addTo(Totals& totals) const
{
    const auto& t = screen_;
    ++totals.games;
    totals.events += events_;
    totals.ticks += ticks_;
    totals.virtualMs += clock_.now();
    totals.playerFalls += t.hitPoints <= 0;
    totals.mudokopFalls += t.enemy.hitPoints <= 0;
    totals.exits += exited_;
    totals.closedAfterFall += t.form.closed() && !exited_;
    totals.budgetEnds += !t.form.closed();
    totals.enemyTurns += enemyTurns_;
    totals.longestTurnMs = std::max(totals.longestTurnMs, longestTurnMs_);
    totals.integerMessages += integerMessages_;
    totals.boxes += static_cast<std::int64_t>(report_.messages.size());
    totals.exitsWithABoxOpen += exitedWithABoxOpen_;
    totals.duringStep += duringStep_;
    totals.duringShot += duringShot_;
    totals.duringMudokop += duringMudokop_;
    totals.duringDuel += duringDuel_;
    totals.afterFall += afterFall_;
    totals.stepsPaid += stepsPaid_;
    totals.shotsPaid += shotsPaid_;
    totals.battles += battles_;
    totals.tapesPlayed += tapesPlayed_;
}

} // namespace soak
