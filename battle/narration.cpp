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

std::string refusalWords(const BattleScreen& battle, Refusal why)
{
    switch (why) {
    case Refusal::ActionUnderWay:
        return battle.shotFrame > 0 ? said(QT_TRANSLATE_NOOP("battle", "Идёт выстрел"))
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

Narration::Narration(BattleScreen& battle) : battle_(battle), heard_(now())
{
    battle_.onRefused = [this](Refusal why) {
        if (!refused_) // the first reason of a moment is the one that stopped it
            refused_ = why;
    };
    battle_.onStatusAsked = [this] { statusAsked_ = true; };
    battle_.onStarted = [this] { started_ = true; };
}

Narration::Heard Narration::now() const
{
    const BattleScreen& b = battle_;
    return {.hitPoints = b.hitPoints,
            .actionPoints = b.actionPoints,
            .mudokopHitPoints = b.enemy.hitPoints,
            .turn = b.turn,
            .playersTurn = b.playersTurn,
            .fallen = b.figureFallen,
            .credits = b.creditsLabel.visible(),
            .weapon = b.weapon,
            .fireMode = b.fireMode,
            .distance = b.measuredDistance,
            .shown = b.shown,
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
    lines.push_back(b.conditionLabel.caption().empty()
                        ? said(QT_TRANSLATE_NOOP("battle", "Состояние Mudokop не измерено"))
                        : conditionLine(b));
    if (!b.messageLabel.caption().empty())
        lines.push_back(said(QT_TRANSLATE_NOOP("battle", "Сообщение: %1"), b.messageLabel.caption()));
    return lines;
}

std::string Narration::moment()
{
    const BattleScreen& b = battle_;
    const Heard was = std::exchange(heard_, now());
    const Heard& is = heard_;
    std::vector<std::string> parts;

    const bool refused = refused_.has_value();
    if (refused_)
        parts.push_back(refusalWords(b, *std::exchange(refused_, std::nullopt)));
    // a new battle puts everything back: it is told as such, not as changes
    const bool newBattle = std::exchange(started_, false);
    if (newBattle) {
        parts.push_back(said(QT_TRANSLATE_NOOP("battle", "Новая битва")));
        parts.push_back(yourTurnLine(b));
    }
    if (std::exchange(statusAsked_, false))
        for (const std::string& line : readouts())
            parts.push_back(line);
    if (newBattle)
        return joined(parts);

    // a weapon's key says what is in hand, even where it was in hand already
    if (is.weapon != was.weapon || is.fireMode != was.fireMode || (is.weaponKeyDown && !was.weaponKeyDown && !refused))
        parts.push_back(weaponLine(b));
    // a hit with the same damage as the last leaves the report as it was: the hit points tell it
    const bool hit = is.hitPoints != was.hitPoints || is.mudokopHitPoints != was.mudokopHitPoints;
    const bool report = is.shown.report.kind != Report::Kind::None && (is.shown.report != was.shown.report || hit);
    if (report)
        parts.push_back(b.messageLabel.caption());
    if (is.hitPoints != was.hitPoints)
        parts.push_back(hitPointsLine(b));
    if (was.playersTurn && !is.playersTurn)
        parts.push_back(said(QT_TRANSLATE_NOOP("battle", "Ходит Mudokop")));
    if (is.fallen && !was.fallen) {
        for (const std::string& line : bannerLines(b))
            parts.push_back(line);
    } else {
        if (is.distance != was.distance && is.distance)
            parts.push_back(distanceLine(b));
        if (is.shown.condition != was.shown.condition && is.shown.condition != Condition::None)
            parts.push_back(conditionLine(b));
    }
    if (!was.playersTurn && is.playersTurn && !is.fallen)
        parts.push_back(yourTurnLine(b));
    if (is.credits && !was.credits)
        parts.push_back(b.creditsLabel.caption());
    // a cry or a shout only where no report is said over it
    if (!report && parts.empty()) {
        if (is.shown.cry.which >= 0 && is.shown.cry != was.shown.cry)
            parts.push_back(b.cryLabel.caption());
        if (is.shown.shout.which >= 0 && is.shown.shout != was.shown.shout)
            parts.push_back(b.shoutLabel.caption());
    }
    return joined(parts);
}

} // namespace battle
