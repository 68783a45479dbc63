// The menu commands "Авторы" (the credits for five seconds) and "Скорость"
// (the speed panel, its "Готово" and its Escape: the speed is a kept choice).
#include "battle/battle_screen.h"
#include "battle/kept_choices.h"

#include "forms/convert.h"

namespace battle {

void BattleScreen::onCreditsClick()
{
    creditsTimer.setInterval(5000);
    creditsLabel.setVisible(true);
}

void BattleScreen::onCreditsTimer()
{
    creditsLabel.setVisible(false);
    creditsTimer.setInterval(0);
}

forms::RadioButton& BattleScreen::speedButton(SpeedButton button)
{
    switch (button) {
    case SpeedButton::Slow: return slowButton;
    case SpeedButton::Fast: return fastButton;
    case SpeedButton::Normal: break;
    }
    return normalButton;
}

void BattleScreen::onSpeedClick()
{
    speedPanel.setVisible(true);
    customSpeedEdit.setText("");
}

void BattleScreen::onDoneClick()
{
    for (const SpeedOfButton& b : speedButtons)
        if (speedButton(b.button).checked()) {
            speed = b.speed;
            speedChosenWith = b.button;
        }
    if (!customSpeedEdit.text().empty()) {
        // a typed value overrides the radio choice, but only from 1 to 199
        const std::int32_t typed = forms::strToInt(customSpeedEdit.text());
        if (typed > 0 && typed < 200)
            speed = typed;
    }
    speedPanel.setVisible(false);
    chosen(Choice::Speed);
}

void BattleScreen::onSpeedCancel()
{
    // a dialog's Cancel: the speed stays, and the panel shows again the
    // choice that gave it, not what was clicked or typed since
    keptChoice(Choice::Speed).show(*this);
    customSpeedEdit.setText("");
    speedPanel.setVisible(false);
}

} // namespace battle
