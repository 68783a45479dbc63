// The battle told to the ear: the readouts as sentences, and each moment's
// changes joined into one text, in the order a player needs them (what was
// refused, what the hit did, who fell and who won, whose turn it is now).
#include "battle/narration.h"

#include <QCoreApplication>

#include "battle/weapons.h"
#include "battle/words.h"

namespace battle {

namespace {

// A text with two words or numbers in its %1 and %2.
std::string said(const char* text, const std::string& first, const std::string& second)
{
    return QCoreApplication::translate("battle", text)
        .arg(QString::fromStdString(first), QString::fromStdString(second))
        .toStdString();
}
std::string said(const char* text, const std::string& word)
{
    return QCoreApplication::translate("battle", text).arg(QString::fromStdString(word)).toStdString();
}
using battle::said;

// Said one after the other, each a sentence of its own.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::string part : parts) {
        if (part.empty())
            continue;
        if (const char last = part.back(); last != '.' && last != '!' && last != '?')
            part += '.';
        text += (text.empty() ? "" : " ") + part;
    }
    return text;
}

std::string refusalWords(Refusal why, bool shotUnderWay)
{
    switch (why) {
    case Refusal::ActionUnderWay:
        return shotUnderWay ? said(QT_TRANSLATE_NOOP("battle", "Идёт выстрел"))
                            : said(QT_TRANSLATE_NOOP("battle", "Идёт шаг"));
    case Refusal::EnemiesTurn: return said(QT_TRANSLATE_NOOP("battle", "Ходит Mudokop"));
    case Refusal::EdgeOfField: return said(QT_TRANSLATE_NOOP("battle", "Край поля"));
    case Refusal::NoPointsForStep:
    case Refusal::NoPointsForShot: return said(QT_TRANSLATE_NOOP("battle", "Не хватает очков"));
    case Refusal::OutOfReach: return said(QT_TRANSLATE_NOOP("battle", "Далеко"));
    }
    return {};
}

std::string hitPointsLine(const BattleScreen& battle)
{
    return said(QT_TRANSLATE_NOOP("battle", "Жизни: %1 из %2"), std::to_string(battle.hitPoints),
                std::to_string(playersFullHitPoints));
}

std::string weaponLine(const BattleScreen& battle)
{
    return said(QT_TRANSLATE_NOOP("battle", "%1, выстрел стоит %2 очков действия"), battle.weaponModeLabel.caption(),
                std::to_string(battle.shotCost()));
}

std::string distanceLine(const BattleScreen& battle)
{
    return said(QT_TRANSLATE_NOOP("battle", "Расстояние до Mudokop: %1 шагов"),
                std::to_string(battle.measuredDistance.value_or(0)));
}

std::string conditionLine(const BattleScreen& battle)
{
    return said(QT_TRANSLATE_NOOP("battle", "Mudokop: %1"), battle.conditionLabel.caption());
}

std::string yourTurnLine(const BattleScreen& battle)
{
    return said(QT_TRANSLATE_NOOP("battle", "Ваш ход: %1 очков действия"), battle.actionPoints);
}

// The banner, as it reads from the top: the record's lines come after the outcome.
std::vector<std::string> bannerLines(const BattleScreen& battle)
{
    return {battle.outcomeLabel.caption(), battle.recordLabel.caption(), battle.bestLabel.caption(),
            battle.newBattleHintLabel.caption()};
}

} // namespace

Narration::Narration(BattleScreen& battle) : battle_(battle), shown_(shownNow()), lastReport_(battle.shown.report)
{
    battle_.listen([this](const Event& event) { hear(event); });
    battle_.onStatusAsked = [this] { statusAsked_ = true; };
}

void Narration::hear(const Event& event)
{
    Told& t = told_;
    std::visit(Overloaded{
                   [&](const event::MoveRefused& e) {
                       if (!t.refused) {
                           t.refused = e.why;
                           t.shotUnderWay = battle_.shotTimer.running();
                       }
                   },
                   // a new battle puts everything back: it is told as such, not as changes
                   [&](const event::BattleStarted&) {
                       Told fresh;
                       fresh.refused = t.refused;
                       fresh.shotUnderWay = t.shotUnderWay;
                       fresh.started = true;
                       t = fresh;
                       lastReport_ = {};
                   },
                   [&](const event::WeaponTaken&) { t.weaponTaken = true; },
                   [&](const event::Hit& e) {
                       if (e.damage != 0 && e.target == Figure::Player)
                           t.playerHurt = true;
                       if (e.damage != 0 && e.target == Figure::Mudokop)
                           t.mudokopHurt = true;
                   },
                   [&](const event::ReportWritten& e) { t.report = e.report; },
                   [&](const event::TurnPassed& e) { (e.toPlayer ? t.toPlayer : t.toMudokop) = true; },
                   [&](const event::Fell& e) { t.fell = t.fell || e.endsBattle; },
                   [&](const event::Cry& e) { (e.shout ? t.shout : t.cry) = true; },
                   [](const auto&) {},
               },
               event);
}

Narration::Shown Narration::shownNow() const
{
    const BattleScreen& b = battle_;
    return {.distance = b.measuredDistance,
            .condition = b.shown.condition,
            .credits = b.creditsLabel.visible(),
            .cry = b.shown.cry,
            .shout = b.shown.shout,
            .weaponKeyDown = b.keysTaken.contains('1') || b.keysTaken.contains('2')};
}

std::vector<std::string> Narration::readouts() const
{
    const BattleScreen& b = battle_;
    std::vector<std::string> lines;
    if (b.figureFallen)
        for (const std::string& line : bannerLines(b))
            if (!line.empty())
                lines.push_back(line);
    lines.push_back(b.playersTurn ? said(QT_TRANSLATE_NOOP("battle", "Ваш ход"))
                                  : said(QT_TRANSLATE_NOOP("battle", "Ходит Mudokop")));
    lines.push_back(hitPointsLine(b));
    lines.push_back(said(QT_TRANSLATE_NOOP("battle", "Очки действия: %1 из %2"), std::to_string(b.actionPoints),
                         std::to_string(actionPointsATurn)));
    lines.push_back(weaponLine(b));
    lines.push_back(!b.measuredDistance ? said(QT_TRANSLATE_NOOP("battle", "Расстояние до Mudokop не измерено"))
                                        : distanceLine(b));
    lines.push_back(b.shown.condition == Condition::None
                        ? said(QT_TRANSLATE_NOOP("battle", "Состояние Mudokop не измерено"))
                        : conditionLine(b));
    if (b.shown.report.kind != Report::Kind::None)
        lines.push_back(said(QT_TRANSLATE_NOOP("battle", "Сообщение: %1"), b.messageLabel.caption()));
    return lines;
}

std::string Narration::moment()
{
    const BattleScreen& b = battle_;
    const Told told = std::exchange(told_, {});
    const Shown was = std::exchange(shown_, shownNow());
    const Shown& is = shown_;
    const Report before = std::exchange(lastReport_, told.report.value_or(lastReport_));
    std::vector<std::string> parts;

    if (told.refused)
        parts.push_back(refusalWords(*told.refused, told.shotUnderWay));
    if (told.started) {
        parts.push_back(said(QT_TRANSLATE_NOOP("battle", "Новая битва")));
        parts.push_back(yourTurnLine(b));
    }
    if (std::exchange(statusAsked_, false))
        for (const std::string& line : readouts())
            parts.push_back(line);
    if (told.started)
        return joined(parts);

    // a weapon's key says what is in hand, even where it was in hand already
    if (told.weaponTaken || (is.weaponKeyDown && !was.weaponKeyDown && !told.refused))
        parts.push_back(weaponLine(b));
    // a hit with the same damage as the last leaves the report as it was: the hit points tell it
    const bool hurt = told.playerHurt || told.mudokopHurt;
    const bool report = told.report && told.report->kind != Report::Kind::None && (*told.report != before || hurt);
    if (report)
        parts.push_back(b.messageLabel.caption());
    if (told.playerHurt)
        parts.push_back(hitPointsLine(b));
    if (told.toMudokop)
        parts.push_back(said(QT_TRANSLATE_NOOP("battle", "Ходит Mudokop")));
    if (told.fell) {
        for (const std::string& line : bannerLines(b))
            parts.push_back(line);
    } else {
        if (is.distance != was.distance && is.distance)
            parts.push_back(distanceLine(b));
        if (is.condition != was.condition && is.condition != Condition::None)
            parts.push_back(conditionLine(b));
    }
    if (told.toPlayer && !b.figureFallen)
        parts.push_back(yourTurnLine(b));
    if (is.credits && !was.credits)
        parts.push_back(b.creditsLabel.caption());
    // a cry or a shout only where no report is said over it, and where its
    // words did not stand there already
    if (!report && parts.empty()) {
        if (told.cry && is.cry.which >= 0 && is.cry != was.cry)
            parts.push_back(b.cryLabel.caption());
        if (told.shout && is.shout.which >= 0 && is.shout != was.shout)
            parts.push_back(b.shoutLabel.caption());
    }
    return joined(parts);
}

} // namespace battle
