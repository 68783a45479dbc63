// The battle screen: every element in the order of creation, the twelve
// timers, the battle state and the handlers of the game.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_values.h"
#include "battle/events.h"
#include "battle/setup.h"
#include "forms/form.h"
#include "forms/keys.h"
#include "forms/picture_ptr.h"
#include "forms/random.h"

namespace forms {
class PicturePrefetch;
}

namespace battle {

using forms::Image;
using forms::Label;
using forms::Timer;

struct WeaponMode;
class RecordOfBattles;

// The battle window's client area.
constexpr int windowWidth = 753, windowHeight = 537;

using forms::VK_DOWN;
using forms::VK_LEFT;
using forms::VK_RIGHT;
using forms::VK_UP;

// What a key stands for: the click on a control of the battle screen.
enum class KeyMove {
    TakePlasmaGun, // the plasma gun's picture: taken, or its other fire mode
    TakeMinigun,   // the minigun's picture
    FireAtMudokop, // Mudokop: the pointer onto him measures him first, then the shot
    EndTurn,       // "ХОД", pressed and released
};
struct KeyClick {
    int key;
    KeyMove move;
};
// Every such key of the game, the arrows' steps aside (movement.cpp).
extern const std::vector<KeyClick> keyClicks;
// The key that has the whole status read aloud to a screen reader (S, Ы on
// the Russian layout: by its place).
constexpr int statusKey = 'S';

class BattleScreen;

// Everything of a battle screen that play changes, to compare by ==.
struct ScreenState {
    BattleValues values;
    Setup setup;                               // the kept choices in use
    std::vector<forms::ElementLooks> elements; // in creation order
    std::vector<int> timerIntervals;           // 0: stopped
    forms::Form::Memory form;
    std::uint32_t seed = 0;
    bool operator==(const ScreenState&) const = default;
};

// The battle's values and the kept choices it starts from are bases, so
// that its handlers name them plainly.
class BattleScreen : public BattleValues, public Setup {
public:
    // picFolder is the picture folder, ending in a separator.
    BattleScreen(std::string picFolder, forms::TimerService& timers, forms::ErrorReport& report, forms::Random& random);
    ~BattleScreen();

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
    // the outcome over the field, from the fall until the window closes
    Label& outcomeBorder;
    Label& outcomeLabel;
    Label& newBattleHintLabel;
    // the record's lines above the outcome: the run of wins or the tally, a new best
    Label& recordLabel;
    Label& bestLabel;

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

    // ---- what happened (events.h): told to every listener, in order ----
    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }
    void tell(const Event& event);

    // ---- the battle state ----
    BattleValues& values() { return *this; }
    const BattleValues& values() const { return *this; }

    // ---- the kept choices (kept_choices.h): the setup in use ----
    Setup& setup() { return *this; }
    const Setup& setup() const { return *this; }
    // The choices of an earlier run: in use and shown now (before the window
    // copies the menu's marks), and every battle starts from them.
    void startFrom(const Setup& kept);
    // What the next battle starts from: a choice that waits for it is made here.
    Setup& nextBattle() { return nextBattle_; }
    // Once the player has made a kept choice, in setup() or, for one that
    // waits, in nextBattle(): shown if it takes effect at once, and told as
    // event::ChoiceMade (the front end keeps its word).
    void chosen(Choice choice);
    // The speed panel's radio button that gives a speed.
    forms::RadioButton& speedButton(SpeedButton button);

    // ---- the menu (layout.cpp): each item the battle names, by its place ----
    struct MenuItems {
        forms::MenuItem *game = nullptr, *newBattle = nullptr, *statistics = nullptr, *watchAgain = nullptr,
                        *exit = nullptr;
        forms::MenuItem *creditsMenu = nullptr, *credits = nullptr;
        forms::MenuItem *options = nullptr, *speed = nullptr, *difficultyMenu = nullptr, *sizeMenu = nullptr,
                        *languageMenu = nullptr;
        std::array<forms::MenuItem*, 3> levels{};    // in the order of difficulties
        std::array<forms::MenuItem*, 3> languages{}; // in the order of languageItems (language_option.cpp)
        std::array<forms::MenuItem*, 4> sizes{};     // in the order of sizeItems (window_size.cpp)
        std::map<Choice, forms::MenuItem*> onOffs;   // the on/off choices' check items
        forms::MenuItem& onOff(Choice choice) { return *onOffs.at(choice); }
    };
    MenuItems& menuItems() { return menuItems_; }

    // ---- the record of battles (statistics.h): the front end's kept one, counted and shown ----
    RecordOfBattles& recordOfBattles() { return *recordOfBattles_; }
    const RecordOfBattles& recordOfBattles() const { return *recordOfBattles_; }
    // Told when the player asks for "Статистика" (the front end shows the record's table).
    std::function<void()> onStatisticsAsked;
    // "Посмотреть битву снова": the front end plays the last battle's tape
    // (battle_tape.h) into the screen, and gives the battle back after.
    void watchAgain();
    std::function<void()> onWatchAgainAsked;
    // Off while a battle is watched again: its fall counts no battle.
    bool countsBattles = true;

    // The state right after start-up, whatever came before: every element,
    // timer and value as built, the form's and the generator's memory
    // forgotten, then the figures' first pictures and the starting values,
    // the kept choices in use shown again.
    // It is the form's create handler (a picture that cannot be read leaves
    // its figure as built); a new battle calls it again.
    void start();
    ScreenState state() const;
    // The words that stand from the start (the caption, the menus, the hints,
    // the weapon line, the panel) and those play put up (shown), in the
    // language of the translator in use.
    void sayWords();

    // The full path of a picture: the folder and the name ("an/go1v.bmp").
    std::string pic(const std::string& name) const { return picFolder + name; }
    // The same for a picture with words, from the set of the language spoken
    // ("turnon.gif", "en/turnon.gif").
    std::string picWithWords(const std::string& name) const { return picFolder + wordsFolder_ + name; }
    // Shows a picture file in an image; one that cannot be read leaves the
    // image as it was, is told once a battle, and the battle goes on.
    void loadPicture(Image& image, const std::string& path);

    // ---- what may happen now (action_gate.cpp): every handler asks here ----
    // A figure has fallen: from that hit until the window closes (or a new
    // battle) only leaving, a new battle and the menus work.
    bool battleOver() const { return figureFallen; }
    // The player's walk step or shot is being animated.
    bool playerActionRunning() const;
    // A walk, a shot or the end of the turn may start: nothing of the player's runs, nobody has fallen.
    bool playerMayAct() const;
    // Why none of them may start now, if none may: the enemies' turn, or an action under way (or a fall).
    std::optional<Refusal> actionRefusal() const;
    // A weapon or fire mode may be taken: no shot runs, nobody has fallen.
    bool playerMayChangeWeapon() const;
    // A move refused before the battle is over: told why (event::MoveRefused,
    // which has a sound of its own). After a fall nothing is the player's to
    // do, and nothing is told.
    void refuse(Refusal why);
    // A click on a control that is disabled now: "ХОД", the cross, a figure.
    void onDisabledControlClick();

    // ---- the player's moves: a click and its key call the same one, and
    // each checks what it needs (the gate above) and refuses, told why ----
    // A step of 12 pixels in a direction, for an action point; true if it started.
    bool step(Direction direction);
    // The plasma gun taken, or, in hand, switched between its plain and aimed shot.
    void takePlasmaGun();
    // The minigun taken (it has one way to fire).
    void takeMinigun();
    // Mudokop's distance and condition into the readout, as the pointer on him does.
    void measureMudokop();
    // A shot at Mudokop, within the reach of the distance as last measured.
    void fireAtMudokop();
    // The own figure's shot: at Mudokop from any distance, or, where the level
    // says no, Mudokop measured and fired at.
    void fireFromOwnFigure();
    // The turn handed to Mudokop and the duel.
    void endPlayersTurn();
    // A new battle ("Новая игра", Ctrl+N): the starting state, the kept choices in use.
    void newBattle();
    // The kept choices made in the menu (the speed: onDoneClick, below):
    // an on/off choice turned over, "Звук", "Закрывать окно после битвы"
    // (kept_choices.cpp);
    void turnOver(Choice choice);
    // a level under "Сложность", the next battle's (difficulty.cpp);
    void chooseDifficulty(Difficulty level);
    // a language under "Язык" (language_option.cpp);
    void chooseLanguage(Language chosenLanguage);
    // a size under "Масштаб", in hundredths (window_size.cpp).
    void chooseWindowSize(int percent);

    // ---- handlers (the walk's, Mudokop's turn's and the duel's: movement.h,
    // enemy_turn.h, duel.h) ----
    // weapons
    const WeaponMode& weaponInHand() const;
    // what a shot with the weapon in hand costs, in action points
    std::int32_t shotCost() const;
    // The labels that only show a value of the battle.
    void showActionPoints();
    void showShotCost();
    void showDistance();
    // the player's stand picture with the weapon in hand, by facing
    const char* standPicture() const;
    // distance and condition
    double distanceInSteps(Figure a, Figure b) const;
    void onGroundMouseMove();
    // Mudokop's distance from the player measured now, into the readout.
    void measureDistance();
    // the ladder's rung for Mudokop's hit points into the readout; belowZero, the word under 0
    void conditionLadder(Condition belowZero);
    // hits: one hit on a figure, with a shot's damage and, for a burst, its rounds
    void applyHit(Figure target, Damage damage, std::int32_t rounds, bool burst);
    void onCryTimer();
    // the end-turn button's looks
    void onEndTurnMouseDown();
    void onEndTurnMouseUp();
    // the keys that stand for a click: the same move (keyboard.cpp)
    void onActionKey(int key, unsigned shift);
    // What a key of keyClicks does: the moves its element's click makes.
    void keyMove(KeyMove move);
    // The element whose click a key stands for.
    forms::Element& clickedBy(KeyMove move);
    // Told when the player asks for the status to be read aloud (statusKey).
    std::function<void()> onStatusAsked;
    void onStatisticsClick();
    // the shell: leaving, credits, speed (app/)
    void onExitClick();
    void onGameOverTimer();
    void onCreditsClick();
    void onCreditsTimer();
    void onSpeedClick();
    void onDoneClick();
    // Escape on the speed panel: it closes, nothing applied.
    void onSpeedCancel();
    // The setup's language marked in the menu, handed to the front end
    // (onLanguage) and every standing word put again in it.
    void speakLanguage();
    // Told the language in use whenever it is shown: the front end installs
    // its catalogue, so that said() speaks it.
    std::function<void(Language)> onLanguage;

    // A figure's frame, whose place is the figure's place in the battle, and its picture.
    const Image& frameOf(Figure figure) const;
    Image& figureOf(Figure figure);

private:
    // The constructor proper: the pictures stored in the program are already
    // being read on a thread of their own while the elements are made.
    BattleScreen(std::string picFolder, forms::TimerService& timers, forms::ErrorReport& report, forms::Random& random,
                 forms::PicturePrefetch&& storedPictures);

    std::vector<forms::ElementLooks> builtLooks_; // the elements as the constructor left them
    // The set of pictures with words shown ("" or "en/", pictures_with_words.cpp; none
    // before the constructor puts the first), and the one built.
    std::string wordsFolder_ = "none";
    std::string builtWordsFolder_;
    // Puts the pictures with words of the language spoken, taking them from stored(path).
    void showPicturesWithWords(const std::function<forms::PicturePtr(const std::string&)>& stored);
    Setup nextBattle_; // the kept choices as last made
    MenuItems menuItems_;
    std::vector<Listener> listeners_; // the sound cues and the record first (layout.cpp)
    std::unique_ptr<RecordOfBattles> recordOfBattles_;
    // Makes the menu and takes the handles of its items.
    void buildMenu();
    void takeWeapon(Weapon taken);
    std::int32_t roll(Damage damage);
    void fall(Image& figure);
    void showOutcome(bool won);
    void placeCry(const Image& frame, const Image& figure);
    void showCry(Figure who);
    // Each label play writes words into, said from shown in the language spoken.
    void sayCondition();
    void sayReport();
    // The message screen's report written, told and said.
    void report(const Report& written);
    void sayCry();
    void sayOutcome();
};

} // namespace battle
