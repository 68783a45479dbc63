// What a player who cannot see the field hears: one text a moment (an input
// or a tick), the status read on request, and the readouts at any moment.
#include "battle/narration.h"

#include "battle/weapons.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

struct Narrated : ::testing::Test {
    test::Battle battle;
    battle::Narration narration{battle.screen};

    // A key pressed and released, each a moment, and what its press said.
    std::string pressed(int key)
    {
        battle.key(key);
        const std::string said = narration.moment();
        battle.release(key);
        EXPECT_EQ(narration.moment(), "") << "the release of " << key;
        return said;
    }
    // Every tick a moment until the condition holds: what they said, in order.
    template <class Condition>
    std::vector<std::string> ticksUntil(Condition condition)
    {
        std::vector<std::string> said;
        battle.runUntil([&] {
            if (std::string words = narration.moment(); !words.empty())
                said.push_back(words);
            return condition();
        });
        return said;
    }
};

const std::string plasmaLine = "Плазменная пушка:выстрел, выстрел стоит 5 очков действия.";

TEST_F(Narrated, WeaponsRefusalsMeasuresAndTheStatus)
{
    auto& s = battle.screen;
    EXPECT_EQ(narration.moment(), "");
    EXPECT_EQ(pressed('2'), "Минипушка Авенжер:очередь, выстрел стоит 6 очков действия.");
    EXPECT_EQ(pressed('2'), "Минипушка Авенжер:очередь, выстрел стоит 6 очков действия.") << "in hand already";
    EXPECT_EQ(pressed('1'), plasmaLine);
    EXPECT_EQ(pressed('1'), "Плазменная пушка:Приц. выстрел, выстрел стоит 6 очков действия.");
    EXPECT_EQ(pressed('2'), "Минипушка Авенжер:очередь, выстрел стоит 6 очков действия.");
    EXPECT_EQ(pressed('1'), plasmaLine);
    battle.placeMudokopSteps(40);
    // the key measures him first, then the shot is refused: the reason first
    EXPECT_EQ(pressed(' '), "Далеко. Расстояние до Mudokop: 40 шагов. Mudokop: Цел.");
    EXPECT_EQ(pressed(battle::statusKey), "Ваш ход. Жизни: 150 из 150. Очки действия: 10 из 10. " + plasmaLine +
                                              " Расстояние до Mudokop: 40 шагов. Mudokop: Цел.");
    s.actionPoints = 0;
    EXPECT_EQ(pressed(battle::VK_RIGHT), "Не хватает очков.");
    s.actionPoints = 10;
    battle.placePlayer(0, s.playerFrame.top());
    EXPECT_EQ(pressed(battle::VK_LEFT), "Край поля.");
    EXPECT_EQ(pressed(battle::VK_RIGHT), "");
    EXPECT_EQ(pressed(battle::VK_RIGHT), "Идёт шаг.");
}

TEST_F(Narrated, AHitItsRefusalsTheTurnAndTheWin)
{
    auto& s = battle.screen;
    battle.placeMudokopSteps(10);
    EXPECT_EQ(pressed(' '), "Расстояние до Mudokop: 10 шагов. Mudokop: Цел.");
    battle.toNextTick();
    EXPECT_EQ(pressed('2'), "Идёт выстрел.");
    battle.nextRollIs(50, s.weaponInHand().damage);
    EXPECT_EQ(ticksUntil([&] { return !s.playerActionRunning(); }),
              std::vector<std::string>{"Mudokop ранен на 50 жизней.Mudokop похоже совсем плох... Mudokop: Ранен."});
    // the same damage again leaves the report as it was: still said
    battle.nextRollIs(50, s.weaponInHand().damage);
    pressed(' ');
    EXPECT_EQ(
        ticksUntil([&] { return !s.playerActionRunning(); }),
        std::vector<std::string>{"Mudokop ранен на 50 жизней.Mudokop похоже совсем плох... Mudokop: Тяжело ранен."});
    EXPECT_EQ(pressed(' '), "Не хватает очков.");

    EXPECT_EQ(pressed(13), "Ходит Mudokop.");
    EXPECT_EQ(pressed(' '), "Ходит Mudokop.") << "refused: the enemies' turn";
    SCOPED_TRACE("the enemies' turn");
    const auto turn = ticksUntil([&] { return s.playersTurn; });
    ASSERT_FALSE(turn.empty());
    EXPECT_EQ(turn.back(), "Ваш ход: 10 очков действия.");
    // his shot from 10 steps: the report, then the hit points it left
    const std::string hitPoints = "Жизни: " + std::to_string(s.hitPoints) + " из 150.";
    EXPECT_NE(std::find_if(turn.begin(), turn.end(),
                           [&](const std::string& t) {
                               return t.rfind("Вы ранены на", 0) == 0 && t.find(hitPoints) != std::string::npos;
                           }),
              turn.end())
        << hitPoints;
    // after the shots, a step is what is under way
    EXPECT_EQ(pressed(battle::VK_UP), "");
    EXPECT_EQ(pressed(battle::VK_UP), "Идёт шаг.");
    battle.runUntil([&] { return !s.playerActionRunning(); });
    narration.moment();

    s.enemy.hitPoints = 10;
    narration.moment();
    battle.placeMudokopSteps(10);
    pressed(' ');
    SCOPED_TRACE("the fall");
    const auto fall = ticksUntil([&] { return s.battleOver(); });
    ASSERT_EQ(fall.size(), 1u);
    // the fall, who won, the record's lines, then how to play again
    const std::string& told = fall[0];
    const auto report = told.find("Mudokop ранен на"), won = told.find("Победа!"),
               record = told.find("Побед подряд: 1"), again = told.find("Ctrl+N — новая битва");
    EXPECT_LT(report, won) << told;
    EXPECT_LT(won, record) << told;
    EXPECT_LT(record, again) << told;
    EXPECT_NE(again, std::string::npos) << told;
    EXPECT_EQ(narration.readouts().front(), "Победа!");

    EXPECT_EQ(pressed(13), "") << "nothing is the player's to do after a fall";
    s.form.chooseMenu("newBattleItem");
    EXPECT_EQ(narration.moment(), "Новая битва. Ваш ход: 10 очков действия.");
}

TEST_F(Narrated, ALevelChosenAndTheCredits)
{
    battle.screen.form.chooseMenu("easyItem");
    EXPECT_NE(narration.moment().find("с новой битвы"), std::string::npos);
    // a new battle at it: Mudokop has fewer hit points, which is no hit
    battle.screen.form.chooseMenu("newBattleItem");
    EXPECT_EQ(narration.moment(), "Новая битва. Ваш ход: 10 очков действия.");
    battle.screen.form.chooseMenu("creditsItem");
    EXPECT_EQ(narration.moment().rfind("КРОМБАТ. Пошаговая битва", 0), 0u);
}

// It hears what the battle tells, whoever tells it (a move, a tape played
// again): a refusal and a battle begun are said from their events alone.
TEST_F(Narrated, SaysWhatTheBattleTells)
{
    battle.screen.tell(battle::event::MoveRefused{battle::Refusal::EdgeOfField});
    EXPECT_EQ(narration.moment(), "Край поля.");
    battle.screen.tell(battle::event::BattleStarted{});
    EXPECT_EQ(narration.moment(), "Новая битва. Ваш ход: 10 очков действия.");
    EXPECT_EQ(narration.moment(), "");
}

TEST_F(Narrated, TheReadoutsFollowTheBattle)
{
    const std::vector<std::string> start{"Ваш ход",
                                         "Жизни: 150 из 150",
                                         "Очки действия: 10 из 10",
                                         "Плазменная пушка:выстрел, выстрел стоит 5 очков действия",
                                         "Расстояние до Mudokop не измерено",
                                         "Состояние Mudokop не измерено"};
    EXPECT_EQ(narration.readouts(), start);
    EXPECT_EQ(battle.screen.customSpeedEdit.accessibleName, "(От 0 до 200)"); // the speed box, by its range
    pressed(battle::VK_RIGHT);
    battle.runUntilIdle();
    EXPECT_EQ(narration.readouts()[2], "Очки действия: 9 из 10");
}

} // namespace
