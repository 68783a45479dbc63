// Distance between two actors' frames in steps of 12 pixels, and the readout
// of Mudokop's distance and condition under the pointer.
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

void BattleScreen::conditionLadder(const std::string& belowZero)
{
    const std::int32_t h = enemy.hitPoints;
    const std::int32_t m = enemy.fullHitPoints;
    if (h == m)
        conditionLabel.setCaption(said(QT_TRANSLATE_NOOP("battle", "Цел")));
    if (h < m)
        conditionLabel.setCaption(said(QT_TRANSLATE_NOOP("battle", "Ранен")));
    if (h < m / 2)
        conditionLabel.setCaption(said(QT_TRANSLATE_NOOP("battle", "Тяжело ранен")));
    if (h < m / 4)
        conditionLabel.setCaption(said(QT_TRANSLATE_NOOP("battle", "Почти мёртв")));
    if (h < 0)
        conditionLabel.setCaption(belowZero);
}

void BattleScreen::onMudokopMouseMove()
{
    if (battleOver()) // the readout stays as the fall left it
        return;
    distanceLabel.setCaption(forms::intToStr(forms::roundHalfEven(distanceInSteps(Figure::Player, Figure::Mudokop))));
    conditionLadder(said(QT_TRANSLATE_NOOP("battle", "МёртвРанен")));
}

void BattleScreen::onGroundMouseMove()
{
    if (battleOver())
        return;
    distanceLabel.setCaption("");
    conditionLabel.setCaption("");
}

} // namespace battle
