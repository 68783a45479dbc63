// The battle screen's elements with their places, looks and handlers, and
// its menu and timers, all made in the order of creation.
#include "battle/battle_screen.h"
#include "battle/duel.h"
#include "battle/enemy_turn.h"
#include "battle/level_texts.h"
#include "battle/movement.h"
#include "battle/shot.h"
#include "battle/sound_cues.h"
#include "battle/statistics.h"
#include "battle/stored_pictures.h"
#include "forms/picture.h"
#include "forms/picture_prefetch.h"

// the plain way instead, while it is measured (CMake option KROMBAT_PREFETCH)
#ifndef KROMBAT_PREFETCH
#define KROMBAT_PREFETCH 1
#endif

#include <QDir>

// the stored pictures are compiled into this library; Qt wants them
// registered from outside any namespace
static void registerStoredPictures() { Q_INIT_RESOURCE(form_pictures); }

namespace battle {

using forms::Cursor;
using forms::Rect;
namespace colors = forms::colors;

namespace {

// The common start of the label looks here. By default the text has no background of its own; a
// label that must cover what lies behind it passes false and sets a background colour.
Label::Settings text(int pixelSize, bool bold, forms::Color color, bool seeThrough = true)
{
    Label::Settings s;
    s.font.pixelSize = pixelSize;
    s.font.bold = bold;
    s.font.color = color;
    s.seeThrough = seeThrough;
    return s;
}

// Takes a look by value and gives back a changed copy in which the label keeps the rectangle it
// was given. The labels made with a 0 by 0 rectangle must not go through here, as they would stay
// without a size.
Label::Settings fixed(Label::Settings s, bool wordWrap)
{
    s.autoSize = false;
    s.wordWrap = wordWrap;
    return s;
}

// The outcome banner's parts: two lines of bold text, centred on black,
// inside a lime border (a label of that colour behind them).
Label::Settings outcome(int pixelSize, forms::Color color, forms::Color background = colors::black)
{
    // The border is one lime label of 364 by 156 at (194, 0), and the other parts lie on it. They
    // run from x = 198 to 554, which leaves 4 pixels of lime at each side, and from y = 4 to 152,
    // with 4 more above and below. The gap between bestLabel, ending at 26 + 22 = 48, and
    // outcomeLabel, starting at 52, shows as a lime line. Moving one part means recounting the
    // others.
    Label::Settings s = fixed(text(pixelSize, true, color, false), false);
    s.background = background;
    s.centred = true;
    return s;
}

// Every picture compiled into the program that the battle screen shows in
// the language spoken: read ahead.
std::vector<std::string> storedPicturePaths()
{
    // Must come before the folders are listed: until the resource is registered, QDir finds
    // nothing under its path.
    registerStoredPictures();
    std::vector<std::string> paths;
    std::vector<std::string> folders{""}; // the Russian set lies with the other pictures
    // The folder name is joined to file names as it is, so it has to end in a slash. When it is
    // empty, the first folder alone is read.
    if (const std::string words = picturesWithWordsFolder(); !words.empty())
        folders.push_back(words);
    // The listing does not go down into subfolders, which is why the folder of the spoken language
    // is a separate entry. Suffixes are compared with case, so a name ending in ".BMP" would be
    // passed over. A name can end in only one of the three, so no path is added twice.
    for (const std::string& folder : folders) {
        // by suffix, not by a name filter: that would compile regular expressions
        for (const QString& name : QDir(QString::fromStdString(storedPath(folder))).entryList(QDir::Files))
            for (const char* kind : {".bmp", ".gif", ".jpg"})
                if (name.endsWith(QLatin1String(kind)))
                    paths.push_back(storedPath(folder + name.toStdString()));
    }
    return paths;
}

} // namespace

// An empty name gives the resource folder itself, which is how storedPicturePaths() lists it; a
// folder with its slash and a file name give one picture's path.
std::string storedPath(const std::string& name) { return ":/form/" + name; }

BattleScreen::BattleScreen(std::string folder, forms::TimerService& timers, forms::ErrorReport& report,
                           forms::Random& rng)
    : BattleScreen(std::move(folder), timers, report, rng,
                   forms::PicturePrefetch(KROMBAT_PREFETCH ? storedPicturePaths()
                                                           : (registerStoredPictures(), std::vector<std::string>{})))
{
}

BattleScreen::BattleScreen(std::string folder, forms::TimerService& timers, forms::ErrorReport& report,
                           forms::Random& rng, forms::PicturePrefetch&& storedPictures)
    : BattleValues(BattleValues::beforeStart()), form(timers, report), random(rng), picFolder(std::move(folder)),
      ground(form.add<Image>("ground", Rect{0, 0, 753, 441}, false, false)),
      lizardFrame(form.add<Image>("lizardFrame", Rect{548, 336, 65, 65}, false, false)),
      panelBackground(form.add<Image>("panelBackground", Rect{0, 440, 757, 95}, true, false)),
      hitPointsFrame(form.add<Image>("hitPointsFrame", Rect{168, 448, 107, 45}, true, true)),
      readoutFrame(form.add<Image>("readoutFrame", Rect{480, 448, 184, 45}, true, true)),
      emptyLabel(form.add<Label>("emptyLabel", Rect{0, 444, 177, 89}, "", fixed(text(11, true, colors::lime), true))),
      weaponFrame(form.add<Image>("weaponFrame", Rect{280, 440, 198, 74}, true, false)),
      clawBeastFrame(form.add<Image>("clawBeastFrame", Rect{608, 336, 65, 65}, false, false)),
      lizard(form.add<Image>("lizard", Rect{548, 336, 55, 44}, true, true)),
      mudokopFrame(form.add<Image>("mudokopFrame", Rect{672, 168, 65, 65}, false, false)),
      mudokop(form.add<Image>("mudokop", Rect{672, 168, 19, 60}, true, true)),
      playerFrame(form.add<Image>("playerFrame", Rect{0, 168, 65, 65}, false, false)),
      plasmaGunIcon(form.add<Image>("plasmaGunIcon", Rect{286, 447, 91, 62}, true, false)),
      minigunIcon(form.add<Image>("minigunIcon", Rect{379, 447, 91, 62}, true, false)),
      hitPointsLabel(form.add<Label>("hitPointsLabel", Rect{201, 450, 0, 0}, "150", text(16, true, colors::teal))),
      fullHitPointsLabel(
          form.add<Label>("fullHitPointsLabel", Rect{233, 450, 0, 0}, "150", text(16, true, colors::lime))),
      weaponModeLabel(form.add<Label>("weaponModeLabel", Rect{258, 516, 0, 0}, "", text(16, true, colors::red))),
      fullActionPointsLabel(
          form.add<Label>("fullActionPointsLabel", Rect{233, 469, 0, 0}, "/10", text(16, true, colors::lime))),
      actionPointsLabel(form.add<Label>("actionPointsLabel", Rect{201, 469, 0, 0}, "10", text(16, true, colors::teal))),
      distanceLabel(
          form.add<Label>("distanceLabel", Rect{593, 452, 20, 20}, "", fixed(text(16, true, colors::lime), false))),
      shotCostLabel(form.add<Label>("shotCostLabel", Rect{353, 456, 0, 0}, "5", text(24, true, colors::red))),
      savedPicture(form.add<Image>("savedPicture", Rect{640, 448, 97, 89}, true, false)),
      clawBeast(form.add<Image>("clawBeast", Rect{608, 336, 78, 56}, true, true)),
      cryLabel(form.add<Label>("cryLabel", Rect{0, 232, 0, 0}, "", text(11, false, colors::red))),
      shoutLabel(form.add<Label>("shoutLabel", Rect{672, 152, 0, 0}, "", text(11, false, colors::red))),
      player(form.add<Image>("player", Rect{0, 168, 19, 60}, true, true)),
      messageScreen(form.add<Image>("messageScreen", Rect{8, 448, 161, 83}, true, false)),
      endTurn(form.add<Image>("endTurn", Rect{184, 504, 64, 28}, true, true)),
      plateA(form.add<Image>("plateA", Rect{704, 496, 41, 21}, true, false)),
      plateB(form.add<Image>("plateB", Rect{704, 472, 41, 21}, true, false)),
      plateC(form.add<Image>("plateC", Rect{704, 448, 41, 21}, true, false)),
      directionCross(form.add<Image>("directionCross", Rect{345, 384, 60, 56}, true, false)),
      arrowLeft(form.add<Image>("arrowLeft", Rect{351, 406, 18, 12}, true, true)),
      arrowUp(form.add<Image>("arrowUp", Rect{368, 389, 12, 18}, true, false)),
      arrowRight(form.add<Image>("arrowRight", Rect{380, 406, 18, 12}, true, true)),
      arrowDown(form.add<Image>("arrowDown", Rect{368, 417, 12, 18}, true, false)),
      messageLabel(
          form.add<Label>("messageLabel", Rect{24, 464, 129, 57}, "", fixed(text(11, true, colors::lime), true))),
      creditsLabel(form.add<Label>("creditsLabel", Rect{8, 16, 690, 0}, "",
                                   [] {
                                       auto s = text(16, true, colors::lime);
                                       s.wordWrap = true;
                                       return s;
                                   }())),
      conditionLabel(form.add<Label>("conditionLabel", Rect{593, 472, 0, 0}, "",
                                     [] {
                                         // the same letters, narrowed: "Тяжело ранен" whole in the readout's window
                                         auto s = text(11, true, colors::lime);
                                         s.font.stretch = 87; // semi-condensed
                                         return s;
                                     }())),
      speedPanel(form.add<forms::Panel>("speedPanel", Rect{286, 196, 185, 145})),
      speedRangeLabel(form.addTo<Label>(speedPanel, "speedRangeLabel", Rect{52, 96, 0, 0}, "",
                                        [] {
                                            auto s = text(11, true, colors::red, false);
                                            s.background = colors::buttonFace;
                                            return s;
                                        }())),
      slowButton(form.addTo<forms::RadioButton>(speedPanel, "slowButton", Rect{32, 56, 113, 17}, "", 0)),
      normalButton(form.addTo<forms::RadioButton>(speedPanel, "normalButton", Rect{32, 32, 113, 17}, "", 1)),
      fastButton(form.addTo<forms::RadioButton>(speedPanel, "fastButton", Rect{32, 8, 113, 17}, "", 2)),
      customSpeedEdit(form.addTo<forms::Edit>(speedPanel, "customSpeedEdit", Rect{32, 72, 121, 21}, "", 3)),
      doneButton(form.addTo<forms::Button>(speedPanel, "doneButton", Rect{56, 112, 75, 25}, "", 4)),
      outcomeBorder(
          form.add<Label>("outcomeBorder", Rect{194, 0, 364, 156}, "", outcome(10, colors::lime, colors::lime))),
      outcomeLabel(form.add<Label>("outcomeLabel", Rect{198, 52, 356, 62}, "", outcome(40, colors::yellow))),
      newBattleHintLabel(form.add<Label>("newBattleHintLabel", Rect{198, 114, 356, 38}, "", outcome(16, colors::lime))),
      recordLabel(form.add<Label>("recordLabel", Rect{198, 4, 356, 22}, "", outcome(16, colors::lime))),
      bestLabel(form.add<Label>("bestLabel", Rect{198, 26, 356, 22}, "", outcome(16, colors::yellow))),
      walkUpTimer(form.addTimer("walkUpTimer", [this] { onWalkTimer(*this, Direction::Up); })),
      walkRightTimer(form.addTimer("walkRightTimer", [this] { onWalkTimer(*this, Direction::Right); })),
      walkLeftTimer(form.addTimer("walkLeftTimer", [this] { onWalkTimer(*this, Direction::Left); })),
      walkDownTimer(form.addTimer("walkDownTimer", [this] { onWalkTimer(*this, Direction::Down); })),
      shotTimer(form.addTimer("shotTimer", [this] { onShotTimer(*this); })),
      cryTimer(form.addTimer("cryTimer", [this] { onCryTimer(); })),
      shoutTimer(form.addTimer("shoutTimer", [this] { onShoutTimer(*this); })),
      mudokopTurnTimer(form.addTimer("mudokopTurnTimer", [this] { onMudokopTurnTimer(*this); })),
      lizardStrikeTimer(form.addTimer("lizardStrikeTimer", [this] { onStrikeTimer(*this, Figure::Lizard); })),
      clawBeastStrikeTimer(form.addTimer("clawBeastStrikeTimer", [this] { onStrikeTimer(*this, Figure::ClawBeast); })),
      gameOverTimer(form.addTimer("gameOverTimer", [this] { onGameOverTimer(); })),
      creditsTimer(form.addTimer("creditsTimer", [this] { onCreditsTimer(); }))
{
    auto stored = [&storedPictures](const char* name) { return storedPictures.take(storedPath(name)); };

    // the sounds and the record of battles learn what happened as it is told
    listen([this](const Event& event) {
        if (const auto sound = soundOf(event))
            form.cue(*sound);
    });
    recordOfBattles_ = std::make_unique<RecordOfBattles>(*this);

    form.name = "battleScreen";
    form.clientWidth = windowWidth;
    form.clientHeight = windowHeight;
    form.color = colors::black;
    form.font.pixelSize = 10;
    form.onCreate = [this] { start(); };
    form.onKeyDown = [this](int key, unsigned shift) { onFormKeyDown(*this, key, shift); };
    form.onKeyUp = [this](int key, unsigned) { onFormKeyUp(*this, key); };
    buildMenu();

    ground.setPicture(stored("ground.jpg"));
    ground.onMouseMove = [this] { onGroundMouseMove(); };
    panelBackground.setPicture(stored("panel.jpg"));
    weaponFrame.setPicture(stored("weapon_frame.gif"));

    auto figure = [](Image& image) {
        image.cursor = Cursor::Cross;
        image.showHint = true;
    };
    figure(lizard);
    figure(mudokop);
    mudokop.onClick = [this] { fireAtMudokop(); };
    mudokop.onMouseMove = [this] { measureMudokop(); };

    plasmaGunIcon.setPicture(stored("plasma_gun.jpg"));
    plasmaGunIcon.cursor = Cursor::HandPoint;
    plasmaGunIcon.onClick = [this] { takePlasmaGun(); };
    minigunIcon.setPicture(stored("minigun.jpg"));
    minigunIcon.cursor = Cursor::HandPoint;
    minigunIcon.onClick = [this] { takeMinigun(); };
    plasmaGunIcon.accessibleChecked = [this] { return weapon == Weapon::PlasmaGun; };
    minigunIcon.accessibleChecked = [this] { return weapon == Weapon::Minigun; };

    savedPicture.setVisible(false);
    figure(clawBeast);
    figure(player);
    player.onClick = [this] { fireFromOwnFigure(); };

    messageScreen.setPicture(stored("message_screen.jpg"));
    endTurn.onClick = [this] { endPlayersTurn(); };
    form.onDisabledClick = [this](forms::Element&) { onDisabledControlClick(); };
    endTurn.onMouseDown = [this] { onEndTurnMouseDown(); };
    endTurn.onMouseUp = [this] { onEndTurnMouseUp(); };
    // in the enemies' turn the controls look as disabled as they are
    endTurn.dimmedWhenDisabled = true;
    directionCross.setPicture(stored("cross.jpg"));

    auto arrow = [&stored](Image& image, const char* picture, std::function<void()> onClick) {
        image.setPicture(stored(picture));
        image.cursor = Cursor::HandPoint;
        image.onClick = std::move(onClick);
        image.dimmedWhenDisabled = true;
    };
    arrow(arrowLeft, "arrow_left.bmp", [this] { step(Direction::Left); });
    arrow(arrowUp, "arrow_up.bmp", [this] { step(Direction::Up); });
    arrow(arrowRight, "arrow_right.bmp", [this] { step(Direction::Right); });
    arrow(arrowDown, "arrow_down.bmp", [this] { step(Direction::Down); });

    creditsLabel.setVisible(false);
    speedPanel.setVisible(false);
    forms::Font controls = text(11, true, colors::windowText).font;
    for (forms::Control* control :
         std::initializer_list<forms::Control*>{&slowButton, &normalButton, &fastButton, &doneButton})
        control->font = controls;
    customSpeedEdit.font = form.font; // the edit box takes the window's font
    normalButton.setChecked(true);
    doneButton.onClick = [this] { onDoneClick(); };
    // Return in the box is "Готово", Escape anywhere on the panel its Cancel
    customSpeedEdit.onReturn = [this] { onDoneClick(); };
    speedPanel.onCancel = [this] { onSpeedCancel(); };
    // shown by the fall; it takes no pointer, as nothing can be done then but leaving or a new battle
    for (Label* part : {&outcomeBorder, &outcomeLabel, &newBattleHintLabel, &recordLabel, &bestLabel}) {
        part->setVisible(false);
        part->setEnabled(false);
    }

    showPicturesWithWords([&storedPictures](const std::string& path) { return storedPictures.take(path); });
    sayWords();
    builtLooks_ = form.looks(); // what start() puts back
    builtWordsFolder_ = wordsFolder_;
}

BattleScreen::~BattleScreen() = default;

// Gives the member itself, never a copy: shout() picks the sound by comparing the frame's address
// with those of mudokopFrame and clawBeastFrame, so a copy would always give the lizard's cry. The
// frame is the figure's place; on Mudokop's walk it moves first and his picture follows it.
const Image& BattleScreen::frameOf(Figure figure) const
{
    switch (figure) {
    case Figure::Player: return playerFrame;
    case Figure::Mudokop: return mudokopFrame;
    case Figure::ClawBeast: return clawBeastFrame;
    case Figure::Lizard: return lizardFrame;
    }
    // Reached only by a value outside the enumeration. There is no default case, so a compiler
    // that checks switches can point out a new figure left without a frame.
    return playerFrame;
}

// The picture that is seen, as against its frame. It is not const because strikeTick() loads each
// picture of a beast's strike into what it gets here.
Image& BattleScreen::figureOf(Figure figure)
{
    switch (figure) {
    case Figure::Player: return player;
    case Figure::Mudokop: return mudokop;
    case Figure::ClawBeast: return clawBeast;
    case Figure::Lizard: return lizard;
    }
    return player;
}

} // namespace battle
