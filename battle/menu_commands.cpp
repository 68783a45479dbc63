// The menu commands "Авторы" (the credits for five seconds) and "Скорость"
// (the speed panel and its "Готово").
#include "battle/tbatform.h"

#include "forms/convert.h"

namespace battle {

void Tbatform::N4Click()
{
    endau.setInterval(5000);
    au.setVisible(true);
}

void Tbatform::endauTimer()
{
    au.setVisible(false);
    endau.setInterval(0);
}

void Tbatform::N6Click()
{
    speedp.setVisible(true);
    custom.setText("");
}

void Tbatform::BitBtn1Click()
{
    if (sfast.checked())
        speed = 10;
    if (snorm.checked())
        speed = 100;
    if (sslow.checked())
        speed = 200;
    if (!custom.text().empty()) {
        // a typed value overrides the radio choice, but only from 1 to 199
        const std::int32_t typed = forms::strToInt(custom.text());
        if (typed > 0 && typed < 200)
            speed = typed;
    }
    speedp.setVisible(false);
}

} // namespace battle
