#include "battle/battle_tape.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "battle/battle_screen.h"
#include "battle/kept_choices.h"
#include "forms/picture.h"
#include "forms/virtual_clock.h"

namespace battle {

namespace {

constexpr const char* kind = "krombat-battle";
constexpr int version = 1;
constexpr std::uint32_t msADay = 86400000;

const char* buttonWord(SpeedButton button)
{
    switch (button) {
    case SpeedButton::Slow: return "slow";
    case SpeedButton::Fast: return "fast";
    case SpeedButton::Normal: break;
    }
    return "normal";
}

std::optional<SpeedButton> buttonOf(std::string_view word)
{
    for (const SpeedButton b : {SpeedButton::Slow, SpeedButton::Normal, SpeedButton::Fast})
        if (word == buttonWord(b))
            return b;
    return std::nullopt;
}

template <class Number>
std::optional<Number> numberOf(std::string_view word)
{
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// The first word of a line and the rest after its blank.
std::pair<std::string_view, std::string_view> split(std::string_view line)
{
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// FNV-1a: a short word for a long text, the same on every machine.
std::string digest(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char word[17];
    std::snprintf(word, sizeof word, "%016llx", static_cast<unsigned long long>(hash));
    return word;
}

} // namespace

std::string tapeWords(const BattleTape& tape)
{
    std::ostringstream out;
    out << kind << ' ' << version << '\n';
    for (const KeptChoice& choice : keptChoices())
        out << "choice " << choice.key << ' ' << choice.word(tape.setup) << '\n';
    out << "button " << buttonWord(tape.setup.speedChosenWith) << '\n';
    out << "day " << tape.dayTime << '\n';
    for (const TapeEntry& entry : tape.entries) {
        out << entry.at << ' ';
        if (const auto* missed = std::get_if<PeriodsMissed>(&entry.what))
            out << "late " << missed->from;
        else
            out << forms::inputWords(std::get<forms::Input>(entry.what));
        out << '\n';
    }
    out << "until " << tape.until << '\n';
    out << "check " << tape.check << '\n';
    return out.str();
}

std::variant<BattleTape, TapeProblem> readTape(std::string_view words)
{
    std::vector<std::string_view> lines;
    while (!words.empty()) {
        const std::size_t end = words.find('\n');
        if (end == std::string_view::npos)
            return TapeProblem::Damaged; // every line ends: a file cut short does not
        lines.push_back(words.substr(0, end));
        words.remove_prefix(end + 1);
    }
    if (lines.empty())
        return TapeProblem::Foreign;
    const auto [first, written] = split(lines[0]);
    if (first != kind)
        return TapeProblem::Foreign;
    const auto writtenVersion = numberOf<int>(written);
    if (!writtenVersion || *writtenVersion < 1)
        return TapeProblem::Damaged;
    if (*writtenVersion > version)
        return TapeProblem::Newer;

    BattleTape tape;
    bool day = false, until = false, check = false;
    std::int64_t last = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto [head, rest] = split(lines[i]);
        if (until && !check && head == "check") {
            if (rest.size() != 16 || rest.find_first_not_of("0123456789abcdef") != std::string_view::npos)
                return TapeProblem::Damaged;
            tape.check = std::string(rest);
            check = true;
        } else if (until || check) {
            return TapeProblem::Damaged; // nothing comes after the moment kept but its check
        } else if (head == "choice" && !day) {
            const auto [key, word] = split(rest);
            const KeptChoice* row = nullptr;
            for (const KeptChoice& choice : keptChoices())
                if (key == choice.key)
                    row = &choice;
            if (!row || !row->read(std::string(word), tape.setup))
                return TapeProblem::Damaged;
        } else if (head == "button" && !day) {
            const auto button = buttonOf(rest);
            if (!button)
                return TapeProblem::Damaged;
            tape.setup.speedChosenWith = *button;
        } else if (head == "day" && !day) {
            const auto at = numberOf<std::uint32_t>(rest);
            if (!at || *at >= msADay)
                return TapeProblem::Damaged;
            tape.dayTime = *at;
            day = true;
        } else if (head == "until" && day) {
            const auto at = numberOf<std::int64_t>(rest);
            if (!at || *at < last)
                return TapeProblem::Damaged;
            tape.until = *at;
            until = true;
        } else if (day) {
            // an input, or a late catch-up, at its moment: never before the one before
            const auto at = numberOf<std::int64_t>(head);
            if (!at || *at < last)
                return TapeProblem::Damaged;
            const auto [what, from] = split(rest);
            if (what == "late") {
                const auto since = numberOf<std::int64_t>(from);
                if (!since || *since < last || *since >= *at)
                    return TapeProblem::Damaged;
                tape.entries.push_back({*at, PeriodsMissed{*since}});
            } else {
                auto input = forms::inputFromWords(rest);
                if (!input)
                    return TapeProblem::Damaged;
                tape.entries.push_back({*at, std::move(*input)});
            }
            last = *at;
        } else {
            return TapeProblem::Damaged;
        }
    }
    if (!check)
        return TapeProblem::Damaged;
    return tape;
}

std::string battleCheck(const BattleScreen& screen, const forms::VirtualClock& clock, std::int64_t battleStart)
{
    std::ostringstream out;
    for (const forms::ElementLooks& looks : screen.form.looks()) {
        out << looks.bounds.left << ',' << looks.bounds.top << ',' << looks.bounds.width << ',' << looks.bounds.height
            << ' ' << looks.visible << looks.enabled << looks.checked << ' ' << looks.caption << '|' << looks.text
            << '|';
        if (looks.picture) {
            const std::string& source = looks.picture->source();
            // the folder may move with the game; the picture's name may not
            out << (source.rfind(screen.picFolder, 0) == 0 ? source.substr(screen.picFolder.size()) : source);
        }
        out << ';';
    }
    const auto due = clock.dueTimes();
    for (const auto& timer : screen.form.timers()) {
        out << timer->name() << '/' << timer->interval();
        if (const auto it = due.find(timer->name()); it != due.end())
            out << '@' << it->second - battleStart;
        out << ';';
    }
    const BattleValues& v = screen.values();
    out << screen.random.seed() << ' ' << v.hitPoints << ' ' << v.actionPoints << ' '
        << (v.measuredDistance ? *v.measuredDistance : -1) << ' ' << int(v.facing) << v.playersTurn << ' ' << v.turn
        << ' ' << int(v.weapon) << int(v.fireMode) << ' ' << v.stepFrame << ' ' << v.shotFrame << ' '
        << v.mudokopStepsLeft << ' ' << v.mudokopStepFrame << ' ' << v.mudokopShots << ' ' << v.mudokopShotFrame << ' '
        << v.strikesLeft << ' ' << v.strikeFrame << ' ' << v.enemy.hitPoints << ' ' << v.figureFallen;
    return digest(out.str());
}

TapePlayer::TapePlayer(BattleTape tape, BattleScreen& screen, forms::VirtualClock& clock)
    : tape_(std::move(tape)), screen_(screen), clock_(clock), start_(clock.now())
{
    screen_.startFrom(tape_.setup);
    screen_.form.create();
}

void TapePlayer::playUntil(std::int64_t clockTime)
{
    const std::int64_t until = std::min(clockTime - start_, tape_.until);
    for (; next_ < tape_.entries.size() && tape_.entries[next_].at <= until; ++next_) {
        const TapeEntry& entry = tape_.entries[next_];
        if (const auto* missed = std::get_if<PeriodsMissed>(&entry.what)) {
            clock_.advance(start_ + missed->from - clock_.now());
            clock_.catchUp(entry.at - missed->from);
        } else {
            clock_.advance(start_ + entry.at - clock_.now());
            screen_.form.take(std::get<forms::Input>(entry.what));
        }
    }
    if (start_ + until > clock_.now())
        clock_.advance(start_ + until - clock_.now());
}

std::optional<std::int64_t> TapePlayer::nextMoment() const
{
    if (next_ < tape_.entries.size())
        return start_ + tape_.entries[next_].at;
    if (clock_.now() < start_ + tape_.until)
        return start_ + tape_.until;
    return std::nullopt;
}

bool TapePlayer::ended() const { return next_ == tape_.entries.size() && clock_.now() >= start_ + tape_.until; }

void playTapeUntil(const BattleTape& tape, BattleScreen& screen, forms::VirtualClock& clock, std::int64_t until)
{
    TapePlayer player(tape, screen, clock);
    player.playUntil(player.start() + until);
}

bool playTape(const BattleTape& tape, BattleScreen& screen, forms::VirtualClock& clock)
{
    const std::int64_t start = clock.now();
    playTapeUntil(tape, screen, clock, tape.until);
    return battleCheck(screen, clock, start) == tape.check;
}

TapeRecorder::TapeRecorder(const forms::VirtualClock& clock, forms::MillisecondClock timeOfDay)
    : clock_(clock), timeOfDay_(std::move(timeOfDay))
{
}

void TapeRecorder::attach(BattleScreen& screen)
{
    screen_ = &screen;
    screen.form.onInput = [this](const forms::Input& input) { heard(input); };
    screen.listen([this](const Event& event) {
        if (!std::holds_alternative<event::BattleStarted>(event))
            return;
        if (!paused && started_ && !tape_.entries.empty()) {
            before_ = tape_; // as it ended, to be watched again
            before_->until = clock_.now() - battleStart_;
        }
        battleStart_ = clock_.now();
        started_ = true;
        lastMoveTarget_ = nullptr;
        if (paused)
            return; // a tape playing in: it is the battle's
        tape_ = BattleTape{screen_->setup(), timeOfDay_(), {}, 0, {}};
    });
}

std::uint32_t TapeRecorder::dayTime() const
{
    if (!started_)
        return timeOfDay_();
    return std::uint32_t((tape_.dayTime + std::uint64_t(clock_.now() - battleStart_)) % msADay);
}

void TapeRecorder::continueFrom(const BattleTape& tape)
{
    tape_ = tape;
    tape_.check.clear();
    started_ = false;
}

void TapeRecorder::periodsMissed(std::int64_t from, std::int64_t to)
{
    if (paused || !started_)
        return;
    tape_.entries.push_back({to - battleStart_, PeriodsMissed{from - battleStart_}});
    lastMoveTarget_ = nullptr;
}

void TapeRecorder::heard(const forms::Input& input)
{
    if (paused || !started_)
        return;
    // leaving, a window of its own: no move of the battle (played again,
    // leaving would close the window, watching again would watch again)
    if (const auto* chosen = std::get_if<forms::input::MenuChosen>(&input))
        if (const forms::MenuItem* item = screen_->form.findMenuItem(chosen->item); item && item->outsideTheForm)
            return;
    if (const auto* move = std::get_if<forms::input::PointerMove>(&input)) {
        const forms::Form& form = screen_->form;
        const forms::Element* target = form.captured() ? form.captured() : form.elementAt(move->x, move->y);
        // its handler has nothing new to see: the same element, nothing happened since
        if (target == lastMoveTarget_ && clock_.ticksFired() == ticksAtLastMove_ && !tape_.entries.empty() &&
            std::holds_alternative<forms::Input>(tape_.entries.back().what) &&
            std::holds_alternative<forms::input::PointerMove>(std::get<forms::Input>(tape_.entries.back().what)))
            return;
        lastMoveTarget_ = target;
        ticksAtLastMove_ = clock_.ticksFired();
    } else {
        lastMoveTarget_ = nullptr;
    }
    tape_.entries.push_back({clock_.now() - battleStart_, input});
}

BattleTape TapeRecorder::lastBattle() const
{
    if (tape_.entries.empty() && before_)
        return *before_;
    return tape();
}

BattleTape TapeRecorder::tape() const
{
    BattleTape kept = tape_;
    kept.until = clock_.now() - battleStart_;
    if (screen_)
        kept.check = battleCheck(*screen_, clock_, battleStart_);
    return kept;
}

} // namespace battle
