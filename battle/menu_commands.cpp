// The menu commands "Авторы" (the credits for five seconds) and "Скорость"
// (the speed panel, its "Готово" and its Escape: the speed is a kept choice).
#include "battle/battle_screen.h"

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

void BattleScreen::onSpeedClick()
{
    speedPanel.setVisible(true);
    customSpeedEdit.setText("");
}

void BattleScreen::onDoneClick()
{
    if (fastButton.checked())
        speed = 10;
    if (normalButton.checked())
        speed = 100;
    if (slowButton.checked())
        speed = 200;
    if (!customSpeedEdit.text().empty()) {
        // a typed value overrides the radio choice, but only from 1 to 199
        const std::int32_t typed = forms::strToInt(customSpeedEdit.text());
        if (typed > 0 && typed < 200)
            speed = typed;
    }
    if (fastButton.checked())
        speedChosenWith = SpeedButton::Fast;
    if (normalButton.checked())
        speedChosenWith = SpeedButton::Normal;
    if (slowButton.checked())
        speedChosenWith = SpeedButton::Slow;
    speedPanel.setVisible(false);
    chosen(keptChoice("speed"));
}

void BattleScreen::onSpeedCancel()
{
    // a dialog's Cancel: the speed stays, and the panel shows again the
    // choice that gave it, not what was clicked or typed since
    keptChoice("speed").show(*this);
    customSpeedEdit.setText("");
    speedPanel.setVisible(false);
}

} // namespace battle
