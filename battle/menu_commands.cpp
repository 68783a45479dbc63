// The menu commands "Авторы" (the credits for five seconds) and "Скорость"
// (the speed panel, its "Готово" and its Escape), and a speed kept from an
// earlier run.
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
    for (forms::RadioButton* button : {&slowButton, &normalButton, &fastButton})
        if (button->checked())
            speedChosenWith_ = button;
    speedPanel.setVisible(false);
    if (onSpeedApplied)
        onSpeedApplied(speed);
}

void BattleScreen::onSpeedCancel()
{
    // a dialog's Cancel: the speed stays, and the panel shows again the
    // choice that gave it, not what was clicked or typed since
    speedChosenWith_->setChecked(true);
    customSpeedEdit.setText("");
    speedPanel.setVisible(false);
}

void BattleScreen::applyKeptSpeed(std::int32_t kept)
{
    speed = kept;
    // a typed speed keeps the button it was typed over, as within one run
    if (kept == 10)
        speedChosenWith_ = &fastButton;
    else if (kept == 100)
        speedChosenWith_ = &normalButton;
    else if (kept == 200)
        speedChosenWith_ = &slowButton;
    speedChosenWith_->setChecked(true);
}

} // namespace battle
