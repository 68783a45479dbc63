// The starting state: the screen as built, then the first pictures of the
// four figures, the battle's values (battle_values.h) and the kept choices
// (kept_choices.h) shown.
#include "battle/battle_screen.h"
#include "battle/difficulty.h"
#include "battle/kept_choices.h"

namespace battle {

void BattleScreen::start()
{
    form.reset();
    for (const auto& timer : form.timers())
        timer->setInterval(0);
    form.restoreLooks(builtLooks_);
    wordsFolder_ = builtWordsFolder_; // the pictures with words as built are back
    random.setSeed(forms::Random::firstSeed);
    loadPicture(player, pic("staygun.bmp"));
    loadPicture(mudokop, pic("staygunl.bmp"));
    loadPicture(clawBeast, pic("an/dch1.bmp"));
    loadPicture(lizard, pic("an/alh6.bmp"));
    values() = BattleValues{};
    for (const KeptChoice& choice : keptChoices()) {
        if (choice.effect == Takes::FromNextBattle)
            choice.read(choice.word(nextBattle_), setup());
        choice.show(*this);
    }
    // Mudokop and the own figure's shot as the level in use has them
    const LevelRules level = levelRules(difficulty);
    enemy = level.mudokop;
    ownFigureFiresFromAnywhere = level.ownFigureFiresFromAnywhere;
    tell(event::BattleStarted{});
}

void BattleScreen::tell(const Event& event)
{
    // by index: a listener may add another, which hears the next event
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i](event);
}

ScreenState BattleScreen::state() const
{
    ScreenState s{values(), setup(), form.looks(), {}, form.memory(), random.seed()};
    for (const auto& timer : form.timers())
        s.timerIntervals.push_back(timer->interval());
    return s;
}

} // namespace battle
