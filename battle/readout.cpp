// Distance between two actors' frames in steps of 12 pixels, and the readout
// of Mudokop's distance and condition under the pointer; the panel's numbers
// shown from the battle's values.
#include "battle/battle_screen.h"

#include <cmath>

#include "battle/words.h"
#include "forms/convert.h"

namespace battle {

double BattleScreen::distanceInSteps(Figure a, Figure b) const
{
    const Image& from = frameOf(a);
    const Image& to = frameOf(b);
    const std::int64_t dx = from.left() - to.left();
    const std::int64_t dy = from.top() - to.top();
    // a 64-bit sum: frames can be pushed far enough apart to overflow 32 bits
    const std::int64_t s = dy * dy + dx * dx;
    return static_cast<double>(std::sqrt(static_cast<long double>(s)) / 12.0L);
}

Condition conditionOf(std::int32_t h, std::int32_t m, Condition current, Condition belowZero)
{
    // a later rung that holds overwrites an earlier one; none holding keeps the word
    if (h == m)
        current = Condition::Unhurt;
    if (h < m)
        current = Condition::Hurt;
    if (h < m / 2)
        current = Condition::BadlyHurt;
    if (h < m / 4)
        current = Condition::NearlyDead;
    if (h < 0)
        current = belowZero;
    return current;
}

void BattleScreen::conditionLadder(Condition belowZero)
{
    shown.condition = conditionOf(enemy.hitPoints, enemy.fullHitPoints, shown.condition, belowZero);
    sayCondition();
}

void BattleScreen::sayCondition()
{
    const char* word = "";
    switch (shown.condition) {
    case Condition::None: break;
    case Condition::Unhurt: word = QT_TRANSLATE_NOOP("battle", "Цел"); break;
    case Condition::Hurt: word = QT_TRANSLATE_NOOP("battle", "Ранен"); break;
    case Condition::BadlyHurt: word = QT_TRANSLATE_NOOP("battle", "Тяжело ранен"); break;
    case Condition::NearlyDead: word = QT_TRANSLATE_NOOP("battle", "Почти мёртв"); break;
    case Condition::DeadHurt: word = QT_TRANSLATE_NOOP("battle", "МёртвРанен"); break;
    case Condition::Dead: word = QT_TRANSLATE_NOOP("battle", "Мёртв"); break;
    }
    conditionLabel.setCaption(*word ? said(word) : "");
}

void BattleScreen::showActionPoints() { actionPointsLabel.setCaption(forms::intToStr(actionPoints)); }

void BattleScreen::measureDistance()
{
    measuredDistance = forms::roundHalfEven(distanceInSteps(Figure::Player, Figure::Mudokop));
    showDistance();
}

void BattleScreen::showDistance()
{
    distanceLabel.setCaption(measuredDistance ? forms::intToStr(*measuredDistance) : "");
}

void BattleScreen::measureMudokop()
{
    if (battleOver()) // the readout stays as the fall left it
        return;
    measureDistance();
    conditionLadder(Condition::DeadHurt);
}

void BattleScreen::onGroundMouseMove()
{
    if (battleOver())
        return;
    measuredDistance.reset();
    showDistance();
    shown.condition = Condition::None;
    sayCondition();
}

} // namespace battle
