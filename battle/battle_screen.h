// The battle screen: every element in the order of creation, the twelve
// timers, the battle state and the handlers of the game.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "forms/form.h"
#include "forms/keys.h"
#include "forms/random.h"

namespace battle {

using forms::Image;
using forms::Label;
using forms::Timer;

struct Weapon;

// The battle window's client area.
constexpr int windowWidth = 753, windowHeight = 537;

using forms::VK_DOWN;
using forms::VK_LEFT;
using forms::VK_RIGHT;
using forms::VK_UP;

class BattleScreen {
public:
    // picFolder is the picture folder, ending in a separator.
    BattleScreen(std::string picFolder, forms::TimerService& timers, forms::ErrorReport& report, forms::Random& random);

    forms::Form form;
    forms::Random& random;
    const std::string picFolder;

    // ---- the elements, in the order of creation: later ones lie above ----
    Image& ground;
    Image& lizardFrame;
    Image& panelBackground;
    Image& hitPointsFrame;
    Image& readoutFrame;
    Label& emptyLabel;
    Image& weaponFrame;
    Image& clawBeastFrame;
    Image& lizard;
    Image& mudokopFrame;
    Image& mudokop;
    Image& playerFrame;
    Image& plasmaGunIcon;
    Image& minigunIcon;
    Label& hitPointsLabel;
    Label& fullHitPointsLabel;
    Label& weaponModeLabel;
    Label& fullActionPointsLabel;
    Label& actionPointsLabel;
    Label& distanceLabel;
    Label& shotCostLabel;
    Image& savedPicture;
    Image& clawBeast;
    Label& cryLabel;
    Label& shoutLabel;
    Image& player;
    Image& messageScreen;
    Image& endTurn;
    Image& plateA;
    Image& plateB;
    Image& plateC;
    Image& directionCross;
    // arrowLeft is the left arrow and arrowRight the right one: the names are swapped on purpose
    Image& arrowLeft;
    Image& arrowUp;
    Image& arrowRight;
    Image& arrowDown;
    Label& messageLabel;
    Label& creditsLabel;
    Label& conditionLabel;
    forms::Panel& speedPanel;
    Label& speedRangeLabel;
    forms::RadioButton& slowButton;
    forms::RadioButton& normalButton;
    forms::RadioButton& fastButton;
    forms::Edit& customSpeedEdit;
    forms::Button& doneButton;

    Timer& walkUpTimer;
    Timer& walkRightTimer;
    Timer& walkLeftTimer;
    Timer& walkDownTimer;
    Timer& shotTimer;
    Timer& cryTimer;
    Timer& shoutTimer;
    Timer& mudokopTurnTimer;
    Timer& lizardStrikeTimer;
    Timer& clawBeastStrikeTimer;
    Timer& gameOverTimer;
    Timer& creditsTimer;

    // ---- the battle state ----
    std::int32_t hitPoints = 0, actionPoints = 0, facing = 0;
    bool playersTurn = false, keyHeld = false;
    std::int32_t weapon = 0, fireMode = 0, rounds = 0;
    bool burst = false;
    std::int32_t weaponRange = 0, minDamage = 0, damageBound = 0;
    std::int32_t speed = 0, animationStep = 0, attackStep = 0, walkSteps = 0, attacks = 0;
    std::string plasmaStandRight, plasmaStandLeft, minigunStandRight, minigunStandLeft, standRight, standLeft;
    std::string shotPicture1, shotPicture2, mudokopShotPicture1, mudokopShotPicture2;
    // the enemy table, indexed 1 to 3 by actor number (0 unused)
    std::array<std::int32_t, 4> enemyHitPoints{}, enemyMaxHitPoints{}, enemyRange{}, enemyActionPoints{}, enemyMinDamage{}, enemyDamageBound{}, enemyShotCost{};

    // The full path of a picture: the folder and the name ("an/go1v.bmp").
    std::string pic(const std::string& name) const { return picFolder + name; }

    // ---- handlers ----
    void onFormCreate();
    // walking
    void onArrowUpClick();
    void onArrowDownClick();
    void onArrowRightClick();
    void onArrowLeftClick();
    void onFormKeyDown(int key, unsigned shift);
    void onFormKeyUp(int key, unsigned shift);
    void onWalkUpTimer();
    void onWalkDownTimer();
    void onWalkLeftTimer();
    void onWalkRightTimer();
    // weapons
    void onPlasmaGunClick();
    void onMinigunClick();
    // the player's shot
    void onMudokopClick();
    void onPlayerClick();
    void onShotTimer();
    // distance and condition
    double distanceInSteps(std::int32_t a, std::int32_t b) const;
    void onMudokopMouseMove();
    void onGroundMouseMove();
    void conditionLadder(const std::string& belowZero);
    // hits
    // firedRounds and asBurst are the shot's own, not the state's rounds and burst
    void applyHit(std::int32_t target, std::int32_t maxdmg, std::int32_t mindmg, std::int32_t firedRounds,
                  bool asBurst);
    void onCryTimer();
    // the end-turn button's looks
    void onEndTurnMouseDown();
    void onEndTurnMouseUp();
    // the enemies' turn
    void onEndTurnClick();
    void onMudokopTurnTimer();
    void onShoutTimer();
    void onClawBeastStrikeTimer();
    void onLizardStrikeTimer();
    // the shell: leaving, credits, speed (app/)
    void onExitClick();
    void onGameOverTimer();
    void onCreditsClick();
    void onCreditsTimer();
    void onSpeedClick();
    void onDoneClick();
    // A speed kept from an earlier run, applied after onFormCreate: the radio
    // button of 10, 100 or 200 is selected, any other leaves the selection.
    void applyKeptSpeed(std::int32_t kept);
    // Told the speed each time "Готово" has applied it (the front end keeps it).
    std::function<void(std::int32_t)> onSpeedApplied;

    // The frame of an actor (0 to 3), or nullptr.
    const Image* frameOf(std::int32_t actor) const;

private:
    enum class Way { Up, Down, Right, Left };
    bool mayStep(Way way) const;
    void startStep(Timer& walkTimer);
    void walkTickVertical(Timer& walkTimer, int dy, const char* picture1, const char* picture2);
    void walkTickHorizontal(Timer& walkTimer, int dx, const char* picture1, const char* picture2);
    void takeWeapon(const Weapon& weapon);
    void payShot();
    void fall(Image& figure);
    void showCry();
    void shout(const Image& frame);
    void handOverToDuel();
    void returnTurn();
};

} // namespace battle
