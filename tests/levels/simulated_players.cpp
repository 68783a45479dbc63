#include "levels/simulated_players.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <unordered_map>

#include "battle/harness.h"
#include "battle/weapons.h"
#include "forms/convert.h"

namespace levels {

using battle::Difficulty;
using battle::Direction;
using battle::Weapon;

std::string nameOf(Player player) { return player == Player::Plain ? "plain" : "careful"; }

std::string nameOf(Difficulty level)
{
    switch (level) {
    case Difficulty::Easy: return "Лёгкая";
    case Difficulty::Hard: return "Трудная";
    case Difficulty::Normal: break;
    }
    return "Обычная";
}

namespace {

constexpr int stepPixels = 12;
// where the player's frame may stand: every step keeps it inside (movement.cpp)
constexpr int fieldRight = 672, fieldBottom = 384;
constexpr int columns = fieldRight / stepPixels + 1, rows = fieldBottom / stepPixels + 1;

struct Spot {
    int x = 0, y = 0; // the frame's left and top, in pixels
    bool operator==(const Spot&) const = default;
};

int stepsBetween(Spot a, Spot b) { return (std::abs(a.x - b.x) + std::abs(a.y - b.y)) / stepPixels; }

// The distance as the readout shows it, in whole steps (readout.cpp); the
// planner asks for the same few millions of them, so each is worked out once.
std::int32_t shownDistance(Spot a, Spot b)
{
    const std::int64_t dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    static std::unordered_map<std::int64_t, std::int32_t> known;
    const std::int64_t key = dx << 32 | dy;
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const auto shown = std::int32_t(
        forms::roundHalfEven(static_cast<double>(std::sqrt(static_cast<long double>(dx * dx + dy * dy)) / 12.0L)));
    known.emplace(key, shown);
    return shown;
}

// What the careful player knows of a weapon mode.
struct Arm {
    Weapon weapon;
    std::int32_t cost, reach;
    double meanDamage, leastDamage;
};

Arm armOf(Weapon weapon)
{
    const battle::WeaponMode& mode = battle::weaponMode(weapon, battle::FireMode::Plain);
    const double round = (mode.damage.least + mode.damage.most) / 2.0;
    return {weapon, mode.cost, mode.reach, mode.burst ? round * (mode.rounds - 1) / 2.0 : round,
            mode.burst ? 0.0 : double(mode.damage.least)};
}

// One battle, played through the harness.
class Game {
public:
    Game(Difficulty level, std::uint32_t seed, const std::optional<battle::MudokopValues>& mudokop, std::ostream* log)
        : b_(setupAt(level)), t_(b_.screen), log_(log)
    {
        // every hit reseeds from the time of day: the seed is the battle's start
        b_.millisecond = std::uint32_t((std::uint64_t(seed) * 2654435761u) % 86400000u);
        b_.dayTimeRuns = true;
        if (mudokop)
            t_.enemy = *mudokop;
    }

    Result play(Player player)
    {
        while (!t_.battleOver() && t_.turn <= turnLimit) {
            if (player == Player::Plain)
                plainTurn();
            else
                carefulTurn();
            tell("turn " + std::to_string(t_.turn) + " ends");
            if (!t_.battleOver())
                endTurn();
        }
        tell("the battle ends");
        Result result;
        result.turns = t_.turn;
        result.hitPointsLeft = t_.hitPoints;
        if (t_.battleOver())
            result.end = t_.hitPoints <= 0 ? Result::End::Lost : Result::End::Won;
        return result;
    }

private:
    static battle::Setup setupAt(Difficulty level)
    {
        battle::Setup setup;
        setup.difficulty = level;
        return setup;
    }

    void tell(const std::string& what) const
    {
        if (!log_)
            return;
        *log_ << what << ": player at " << me().x / stepPixels << "," << me().y / stepPixels << ", Mudokop at "
              << him().x / stepPixels << "," << him().y / stepPixels << ", " << shownDistance(me(), him())
              << " steps apart, " << t_.actionPoints << " points left; hit points " << t_.hitPoints << " and "
              << t_.enemy.hitPoints << (t_.playerFrame.top() == him().y ? "" : " (off his row)") << "\n";
    }

    Spot me() const { return {t_.playerFrame.left(), t_.playerFrame.top()}; }
    Spot him() const { return {t_.mudokopFrame.left(), t_.mudokopFrame.top()}; }

    // Until the step or the shot under way has ended.
    void settle()
    {
        b_.runUntil([this] { return !t_.playerActionRunning(); });
    }

    bool step(Direction direction)
    {
        const forms::Element* arrows[] = {&t_.arrowUp, &t_.arrowDown, &t_.arrowRight, &t_.arrowLeft};
        const std::int32_t before = t_.actionPoints;
        b_.click(*arrows[int(direction)]);
        settle();
        return t_.actionPoints < before;
    }

    void walkTo(Spot to)
    {
        for (Spot at = me(); !(at == to) && !t_.battleOver(); at = me()) {
            const Direction way = at.x < to.x   ? Direction::Right
                                  : at.x > to.x ? Direction::Left
                                  : at.y < to.y ? Direction::Down
                                                : Direction::Up;
            if (!step(way))
                return;
        }
    }

    void take(Weapon weapon)
    {
        if (t_.weapon != weapon)
            b_.click(weapon == Weapon::Minigun ? t_.minigunIcon : t_.plasmaGunIcon);
    }

    // The pointer onto Mudokop (the readout measures him), then the click.
    bool fire()
    {
        const std::int32_t before = t_.actionPoints;
        b_.hover(t_.mudokop);
        b_.click(t_.mudokop);
        settle();
        return t_.actionPoints < before;
    }

    void endTurn()
    {
        b_.click(t_.endTurn);
        b_.runUntil([this] { return t_.playersTurn || t_.battleOver(); }, 120000);
    }

    void plainTurn()
    {
        const Arm arm = armOf(t_.weapon);
        while (t_.actionPoints > 0 && shownDistance(me(), him()) > arm.reach)
            if (!step(him().x > me().x ? Direction::Right : Direction::Left))
                break;
        while (t_.actionPoints >= arm.cost && !t_.battleOver())
            if (!fire())
                break;
    }

    // ---- the careful player ----

    // Mudokop fires when his walk, from where his turn finds the player,
    // leaves him the points for a shot (enemy_turn.cpp).
    bool safeFrom(Spot at, Spot mudokop) const
    {
        const battle::MudokopValues& m = t_.enemy;
        return shownDistance(at, mudokop) > m.reach + m.actionPoints - m.shotCost;
    }

    // Where Mudokop stands after his walk towards a player who stays at a safe place.
    Spot afterHisWalk(Spot at, Spot mudokop) const
    {
        const battle::MudokopValues& m = t_.enemy;
        const std::int32_t shortfall = std::max(shownDistance(at, mudokop) - m.reach, 0);
        return {mudokop.x - stepPixels * std::min(shortfall, m.actionPoints), mudokop.y};
    }

    // Steps from each place of the field to the nearest place safe from Mudokop there.
    const std::vector<int>& stepsToSafety(Spot mudokop)
    {
        const auto key = std::pair{mudokop.x, mudokop.y};
        if (auto found = safety_.find(key); found != safety_.end())
            return found->second;
        std::vector<int> steps(columns * rows, 1 << 20);
        std::vector<int> queue;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                if (safeFrom({c * stepPixels, r * stepPixels}, mudokop)) {
                    steps[r * columns + c] = 0;
                    queue.push_back(r * columns + c);
                }
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int c = queue[i] % columns, r = queue[i] / columns;
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nc = c + dc, nr = r + dr;
                if (nc < 0 || nc >= columns || nr < 0 || nr >= rows || steps[nr * columns + nc] <= steps[queue[i]] + 1)
                    continue;
                steps[nr * columns + nc] = steps[queue[i]] + 1;
                queue.push_back(nr * columns + nc);
            }
        }
        return safety_.emplace(key, std::move(steps)).first->second;
    }

    int stepsToSafetyAt(Spot at, Spot mudokop)
    {
        return stepsToSafety(mudokop)[at.y / stepPixels * columns + at.x / stepPixels];
    }

    // Every place within so many steps of a place.
    static std::vector<Spot> within(Spot from, int steps)
    {
        std::vector<Spot> spots;
        for (int dx = -steps; dx <= steps; ++dx)
            for (int dy = -(steps - std::abs(dx)); dy <= steps - std::abs(dx); ++dy) {
                const Spot s{from.x + dx * stepPixels, from.y + dy * stepPixels};
                if (s.x >= 0 && s.x <= fieldRight && s.y >= 0 && s.y <= fieldBottom)
                    spots.push_back(s);
            }
        return spots;
    }

    struct Plan {
        Spot fireFrom, endAt;
        Arm arm{};
        int shots = 0;
        bool safe = false, sureKill = false;
        double damage = 0, nextTurnDamage = 0;
    };

    // The most damage a turn of full points from a place can do and still end safe.
    double safeDamageFrom(Spot at, Spot mudokop)
    {
        double best = 0;
        const std::int32_t points = battle::BattleValues{}.actionPoints;
        for (const Spot f : within(at, points)) {
            const int walked = stepsBetween(at, f);
            const int back = stepsToSafetyAt(f, mudokop);
            for (const Arm& arm : arms_) {
                if (shownDistance(f, mudokop) > arm.reach)
                    continue;
                const int shots = (points - walked - back) / arm.cost;
                best = std::max(best, shots * arm.meanDamage);
            }
        }
        return best;
    }

    // Which plan is better: one that ends safe (or surely fells him), then
    // the damage now, then the next turn's, then room behind and fewer steps.
    static bool better(const Plan& a, const Plan& b, Spot from)
    {
        const bool aOk = a.safe || a.sureKill, bOk = b.safe || b.sureKill;
        if (aOk != bOk)
            return aOk;
        if (a.damage != b.damage)
            return a.damage > b.damage;
        if (a.sureKill != b.sureKill)
            return a.sureKill;
        if (a.nextTurnDamage != b.nextTurnDamage)
            return a.nextTurnDamage > b.nextTurnDamage;
        if (a.endAt.x != b.endAt.x)
            return a.endAt.x > b.endAt.x;
        return stepsBetween(from, a.fireFrom) + stepsBetween(a.fireFrom, a.endAt) <
               stepsBetween(from, b.fireFrom) + stepsBetween(b.fireFrom, b.endAt);
    }

    Plan bestPlan()
    {
        const Spot from = me(), mudokop = him();
        const std::int32_t points = t_.actionPoints, left = t_.enemy.hitPoints;
        std::map<std::pair<int, int>, double> nextTurn; // by the place the turn ends at
        auto evaluate = [&](Plan& plan) {
            plan.safe = safeFrom(plan.endAt, mudokop);
            plan.damage = std::min(plan.shots * plan.arm.meanDamage, double(left));
            plan.sureKill = plan.shots * plan.arm.leastDamage >= left;
            if (plan.safe) {
                const auto key = std::pair{plan.endAt.x, plan.endAt.y};
                auto found = nextTurn.find(key);
                if (found == nextTurn.end())
                    found = nextTurn.emplace(key, safeDamageFrom(plan.endAt, afterHisWalk(plan.endAt, mudokop))).first;
                plan.nextTurnDamage = found->second;
            }
        };
        Plan best;
        bool any = false;
        auto consider = [&](Plan plan) {
            evaluate(plan);
            if (!any || better(plan, best, from))
                best = plan;
            any = true;
        };
        for (const Spot end : within(from, points))
            consider({.fireFrom = from, .endAt = end});
        for (const Spot f : within(from, points)) {
            const int walked = stepsBetween(from, f);
            for (const Arm& arm : arms_) {
                if (shownDistance(f, mudokop) > arm.reach)
                    continue;
                for (int shots = 1; walked + shots * arm.cost <= points; ++shots)
                    for (const Spot end : within(f, points - walked - shots * arm.cost))
                        consider({.fireFrom = f, .endAt = end, .arm = arm, .shots = shots});
            }
        }
        return best;
    }

    // Plans, walks to the place to fire from and fires once, then plans
    // again with what is left; a plan without a shot walks to its end.
    void carefulTurn()
    {
        while (!t_.battleOver()) {
            const Plan plan = bestPlan();
            if (plan.shots == 0) {
                walkTo(plan.endAt);
                return;
            }
            walkTo(plan.fireFrom);
            if (!(me() == plan.fireFrom))
                return;
            take(plan.arm.weapon);
            if (!fire())
                return;
        }
    }

    test::Battle b_;
    battle::BattleScreen& t_;
    std::ostream* log_;
    const std::vector<Arm> arms_ = {armOf(Weapon::PlasmaGun), armOf(Weapon::Minigun)};
    std::map<std::pair<int, int>, std::vector<int>> safety_;
};

} // namespace

Result playBattle(Difficulty level, Player player, std::uint32_t seed,
                  const std::optional<battle::MudokopValues>& mudokop, std::ostream* log)
{
    return Game(level, seed, mudokop, log).play(player);
}

Figures measure(Difficulty level, Player player, int battles, const std::optional<battle::MudokopValues>& mudokop)
{
    Figures f{.level = level, .player = player};
    for (int seed = 1; seed <= battles; ++seed) {
        const Result r = playBattle(level, player, std::uint32_t(seed), mudokop);
        ++f.battles;
        if (r.end == Result::End::Lost)
            ++f.lost;
        if (r.end != Result::End::Won)
            continue;
        ++f.won;
        f.turnsToWin += r.turns;
        f.hitPointsLeft += r.hitPointsLeft;
    }
    if (f.won) {
        f.turnsToWin /= f.won;
        f.hitPointsLeft /= f.won;
    }
    return f;
}

std::string table(const std::vector<Figures>& rows)
{
    std::ostringstream out;
    out << "| level   | player  | battles | won     | lost    | turns to a win | hit points left |\n"
        << "| ------- | ------- | ------- | ------- | ------- | -------------- | --------------- |\n";
    char line[200];
    for (const Figures& f : rows) {
        // the level's name is two bytes a letter
        const std::string level = nameOf(f.level);
        std::snprintf(line, sizeof line, "| %s%*s | %-7s | %7d | %6.1f%% | %6.1f%% | %14.2f | %15.1f |\n",
                      level.c_str(), int(7 - level.size() / 2), "", nameOf(f.player).c_str(), f.battles,
                      100.0 * f.wonShare(), 100.0 * f.lost / std::max(f.battles, 1), f.turnsToWin, f.hitPointsLeft);
        out << line;
    }
    return out.str();
}

} // namespace levels
