// The battle screen: every element in the order of creation, the twelve
// timers, the battle state and the handlers of the game.
#pragma once

#include <array>
#include <cstdint>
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

class Tbatform {
public:
    // picFolder is the picture folder, ending in a separator.
    Tbatform(std::string picFolder, forms::TimerService& timers, forms::ErrorReport& report, forms::Random& random);

    forms::Form form;
    forms::Random& random;
    const std::string picFolder;

    // ---- the elements, in the order of creation: later ones lie above ----
    Image& Image4;
    Image& en3frame;
    Image& Image12;
    Image& Image15;
    Image& Image5;
    Label& Label6;
    Image& Image10;
    Image& en2frame;
    Image& en3;
    Image& en1frame;
    Image& en1;
    Image& chframe;
    Image& Image3;
    Image& Image2;
    Label& hpl;
    Label& Label3;
    Label& vtype;
    Label& Label7;
    Label& tpl;
    Label& disl;
    Label& tpcost;
    Image& cur;
    Image& en2;
    Label& oh;
    Label& ah;
    Image& char_;
    Image& Image6;
    Image& endturn;
    Image& Image8;
    Image& Image9;
    Image& Image11;
    Image& Image16;
    // gright is the left arrow and gleft the right one: the names are swapped on purpose
    Image& gright;
    Image& gup;
    Image& gleft;
    Image& gdown;
    Label& info;
    Label& au;
    Label& cond;
    forms::Panel& speedp;
    Label& Label1;
    forms::RadioButton& sslow;
    forms::RadioButton& snorm;
    forms::RadioButton& sfast;
    forms::Edit& custom;
    forms::Button& BitBtn1;

    Timer& cgoup;
    Timer& cgoright;
    Timer& cgoleft;
    Timer& cgodown;
    Timer& cshoot;
    Timer& oht;
    Timer& aht;
    Timer& e1activate;
    Timer& e3activate;
    Timer& e2activate;
    Timer& endgame;
    Timer& endau;

    // ---- the battle state ----
    std::int32_t hp = 0, ap = 0, facing = 0;
    bool playerturn = false, keyheld = false;
    std::int32_t weapon = 0, firemode = 0, rounds = 0;
    bool burst = false;
    std::int32_t wrange = 0, wmin = 0, wmax = 0;
    std::int32_t speed = 0, anim = 0, attackstep = 0, walksteps = 0, attacks = 0;
    std::string plasmaright, plasmaleft, miniright, minileft, standright, standleft;
    std::string shotpic1, shotpic2, enshotpic1, enshotpic2;
    // the enemy table, indexed 1 to 3 by actor number (0 unused)
    std::array<std::int32_t, 4> enhp{}, enmaxhp{}, enrange{}, enap{}, enmin{}, enmax{}, encost{};

    // The full path of a picture: the folder and the name ("an/go1v.bmp").
    std::string pic(const std::string& name) const { return picFolder + name; }

    // ---- handlers ----
    void FormCreate();
    // walking
    void gupClick();
    void gdownClick();
    void gleftClick();
    void grightClick();
    void FormKeyDown(int key, unsigned shift);
    void FormKeyUp(int key, unsigned shift);
    void cgoupTimer();
    void cgodownTimer();
    void cgoleftTimer();
    void cgorightTimer();
    // weapons
    void Image3Click();
    void Image2Click();
    // the player's shot
    void en1Click();
    void charClick();
    void cshootTimer();
    // distance and condition
    double Distance(std::int32_t a, std::int32_t b) const;
    void en1MouseMove();
    void Image4MouseMove();
    void conditionLadder(const std::string& belowZero);
    // hits
    // firedRounds and asBurst are the shot's own, not the state's rounds and burst
    void ApplyHit(std::int32_t target, std::int32_t maxdmg, std::int32_t mindmg, std::int32_t firedRounds,
                  bool asBurst);
    void ohtTimer();
    // the end-turn button's looks
    void endturnMouseDown();
    void endturnMouseUp();
    // the enemies' turn
    void endturnClick();
    void e1activateTimer();
    void ahtTimer();
    void e2activateTimer();
    void e3activateTimer();
    // the shell: leaving, credits, speed (app/)
    void N2Click();
    void endgameTimer();
    void N4Click();
    void endauTimer();
    void N6Click();
    void BitBtn1Click();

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
