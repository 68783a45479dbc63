#include "battle/battle_log.h"

#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/play_words.h"
#include "battle/words.h"

namespace battle {

namespace {

using battle::said;

std::string said(const char* text, std::int32_t first, std::int32_t second)
{
    return battle::said(text, std::to_string(first), std::to_string(second));
}

// Who cried or shouted, as the log names them.
std::string nameOf(Figure who)
{
    switch (who) {
    case Figure::Player: return said(QT_TRANSLATE_NOOP("battle", "Вы"));
    case Figure::Mudokop: return said(QT_TRANSLATE_NOOP("battle", "Mudokop"));
    case Figure::ClawBeast: return said(QT_TRANSLATE_NOOP("battle", "Смертокогт"));
    case Figure::Lizard: return said(QT_TRANSLATE_NOOP("battle", "Ванамингос"));
    }
    return {};
}

std::string hitWords(const event::Hit& hit)
{
    // the hit points left as the panel shows them: a fallen figure has none, never fewer
    const std::int32_t left = std::max(hit.hitPointsLeft, 0);
    switch (hit.target) {
    case Figure::Player:
        return said(QT_TRANSLATE_NOOP("battle", "В вас попали: урон %1, осталось жизней %2"), hit.damage, left);
    case Figure::Mudokop:
        return said(QT_TRANSLATE_NOOP("battle", "В Mudokop попали: урон %1, осталось жизней %2"), hit.damage, left);
    case Figure::ClawBeast: return said(QT_TRANSLATE_NOOP("battle", "Удар по Смертокогту: урон %1"), hit.damage);
    case Figure::Lizard: return said(QT_TRANSLATE_NOOP("battle", "Удар по Ванамингосу: урон %1"), hit.damage);
    }
    return {};
}

// Whether the log keeps an event of this kind.
bool kept(const Event& event)
{
    return std::holds_alternative<event::BattleStarted>(event) || std::holds_alternative<event::ReportWritten>(event) ||
           std::holds_alternative<event::Hit>(event) || std::holds_alternative<event::Cry>(event) ||
           std::holds_alternative<event::TurnPassed>(event) || std::holds_alternative<event::Outcome>(event);
}

} // namespace

std::string battleLogTitle() { return said(QT_TRANSLATE_NOOP("battle", "Журнал битвы")); }

BattleLog::BattleLog(BattleScreen& battle)
{
    battle.listen([this](const Event& event) { hear(event); });
}

void BattleLog::hear(const Event& event)
{
    if (!kept(event))
        return;
    if (std::holds_alternative<event::BattleStarted>(event)) {
        entries_.clear();
        turn_ = 1;
    } else if (const auto* passed = std::get_if<event::TurnPassed>(&event); passed && passed->toPlayer) {
        ++turn_;
    }
    entries_.push_back({turn_, event});
    if (onChanged)
        onChanged();
}

std::string BattleLog::words(const Entry& entry)
{
    return std::visit(
        Overloaded{
            [](const event::BattleStarted&) { return said(QT_TRANSLATE_NOOP("battle", "Битва началась")); },
            [](const event::ReportWritten& e) { return reportWords(e.report); },
            [](const event::Hit& e) { return hitWords(e); },
            [](const event::Cry& e) {
                return said(QT_TRANSLATE_NOOP("battle", "%1: «%2»"), nameOf(e.who),
                            e.shout ? shoutWords(e.which) : cryWords(e.which));
            },
            [](const event::TurnPassed& e) {
                return e.toPlayer ? said(QT_TRANSLATE_NOOP("battle", "Ваш ход"))
                                  : said(QT_TRANSLATE_NOOP("battle", "Ходит Mudokop"));
            },
            [](const event::Outcome& e) { return outcomeWords(e.won); },
            [](const auto&) { return std::string(); }, // kept() keeps no other
        },
        entry.what);
}

std::string BattleLog::line(const Entry& entry)
{
    return said(QT_TRANSLATE_NOOP("battle", "Ход %1: %2"), std::to_string(entry.turn), words(entry));
}

std::vector<std::string> BattleLog::lines() const
{
    std::vector<std::string> all;
    all.reserve(entries_.size());
    for (const Entry& entry : entries_)
        all.push_back(line(entry));
    return all;
}

} // namespace battle
