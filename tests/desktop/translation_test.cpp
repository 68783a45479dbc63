// The game in English: the catalogue holds a finished translation of every
// text battle/ and desktop/ mark for translation, the program carries it,
// the player's languages choose it, and a screen with it installed shows the
// English of every kind of text the battle puts on the screen.
#include <QAction>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "../battle/harness.h"
#include "battle/difficulty.h"
#include "battle/statistics.h"
#include "desktop/battle_window.h"
#include "desktop/failure_words.h"
#include "desktop/help.h"
#include "desktop/language.h"
#include "desktop/qt_timer_service.h"
#include "forms/picture.h"
#include "support/catalogue.h"

namespace {

using test::Catalogue;
using test::englishCatalogue;
using test::readCatalogue;

// The .qm in the program's resources is a separate product of the .ts file, so each entry is
// looked up in it: a stale or incomplete build shows here even when the .ts file is in order.
TEST(Catalogue, TheProgramCarriesItCompiled)
{
    QTranslator compiled;
    ASSERT_TRUE(compiled.load(QStringLiteral(":/translations/krombat_en.qm")));
    for (const auto& [key, entry] : readCatalogue(englishCatalogue))
        EXPECT_EQ(compiled.translate(key.first.toUtf8().constData(), key.second.toUtf8().constData()),
                  entry.translation)
            << key.second.toStdString();
}

TEST(Language, RussianWhereItComesFirstAmongTheGamesElseEnglish)
{
    // The order of the list decides, and languages the game lacks are passed over: German,
    // Russian, English gives "ru", while German, English, Russian gives "en". Ukrainian does not
    // count as Russian; that case gives "ru" because of its second entry. An empty list, or one
    // with no language of the game, gives "en".
    const std::pair<QStringList, const char*> cases[] = {
        {{"ru-RU"}, "ru"},
        {{"ru_RU"}, "ru"},
        {{"en-US"}, "en"},
        {{"de-DE"}, "en"},
        {{"C"}, "en"},
        {{}, "en"},
        {{"de-DE", "ru-RU", "en-US"}, "ru"},
        {{"de", "en", "ru"}, "en"},
        {{"uk-UA", "ru"}, "ru"},
    };
    for (const auto& [languages, chosen] : cases)
        EXPECT_EQ(desktop::gameLanguageFor(languages), QLatin1String(chosen)) << languages.join(' ').toStdString();
}

// A battle built while the English catalogue is installed, as the program
// builds it for an English-speaking player.
struct English : ::testing::Test {
    // Held by the fixture, so it is in use before the test body builds its first battle and
    // outlives the battles made there.
    desktop::Translation translation;
    English() { translation.use(QStringLiteral("en")); }
};

TEST_F(English, EveryKindOfTextTheBattleShows)
{
    using Shown = std::function<std::string(test::Battle&)>;
    const std::pair<const char*, Shown> cases[] = {
        {"the weapon line", [](test::Battle& b) { return b.screen.weaponModeLabel.caption(); }},
        {"the weapon line, the minigun",
         [](test::Battle& b) {
             b.click(b.screen.minigunIcon);
             return b.screen.weaponModeLabel.caption();
         }},
        {"the weapon line, the aimed shot",
         [](test::Battle& b) {
             b.click(b.screen.plasmaGunIcon);
             return b.screen.weaponModeLabel.caption();
         }},
        {"the readout",
         [](test::Battle& b) {
             b.hover(b.screen.mudokop);
             return b.screen.conditionLabel.caption();
         }},
        {"the readout, below zero",
         [](test::Battle& b) {
             b.screen.enemy.hitPoints = -1;
             b.hover(b.screen.mudokop);
             return b.screen.conditionLabel.caption();
         }},
        {"the report of a hit withstood",
         [](test::Battle& b) {
             b.screen.applyHit(battle::Figure::Player, {35, 35}, 1, false);
             return b.screen.messageLabel.caption();
         }},
        {"the report of a hit on Mudokop",
         [](test::Battle& b) {
             b.screen.applyHit(battle::Figure::Mudokop, {50, 50}, 1, false);
             return b.screen.messageLabel.caption();
         }},
        {"the report of the fall",
         [](test::Battle& b) {
             b.screen.hitPoints = 35;
             b.screen.applyHit(battle::Figure::Player, {35, 35}, 1, false);
             return b.screen.messageLabel.caption();
         }},
        {"the banner",
         [](test::Battle& b) {
             b.screen.enemy.hitPoints = 35;
             b.screen.applyHit(battle::Figure::Mudokop, {35, 35}, 1, false);
             return b.screen.outcomeLabel.caption() + " / " + b.screen.newBattleHintLabel.caption();
         }},
        {"the menus",
         [](test::Battle& b) {
             std::string captions;
             for (const forms::MenuItem& menu : b.screen.form.menu) {
                 captions += menu.caption + ":";
                 for (const forms::MenuItem& item : menu.items)
                     captions += " " + item.caption;
                 captions += ";";
             }
             return captions;
         }},
        {"the speed panel",
         [](test::Battle& b) {
             const auto& s = b.screen;
             return s.fastButton.caption + " " + s.normalButton.caption + " " + s.slowButton.caption + " " +
                    s.speedRangeLabel.caption() + " " + s.doneButton.caption;
         }},
        {"the hints", [](test::Battle& b) { return b.screen.player.hint + " / " + b.screen.clawBeast.hint; }},
    };
    const std::map<std::string, std::string> expected = {
        {"the weapon line", "Plasma gun: shot"},
        {"the weapon line, the minigun", "Avenger minigun: burst"},
        {"the weapon line, the aimed shot", "Plasma gun: aimed shot"},
        {"the readout", "Unhurt"},
        {"the readout, below zero", "DeadHurt"},
        {"the report of a hit withstood", "You lose 35 hit points. Splashed with plasma, you hold on..."},
        {"the report of a hit on Mudokop", "Mudokop loses 50 hit points. Mudokop looks in a bad way..."},
        {"the report of the fall", "You lose 35 hit points and fall dead..."},
        {"the banner", "Victory! / Ctrl+N — new battle"},
        {"the menus", "Game: New game Statistics Watch the battle again Exit;Credits: Credits;Options: Speed "
                      "Difficulty Sound Close the "
                      "window after a battle Size Language;"},
        {"the speed panel", "Fast Normal Slow (From 0 to 200) Done"},
        {"the hints", "THAT'S YOU!!!! DON'T SHOOT!!! / Very angry Deathtalon"},
    };
    for (const auto& [name, shown] : cases) {
        test::Battle b;
        EXPECT_EQ(shown(b), expected.at(name)) << name;
    }
}

TEST_F(English, TheHelpAndAbout)
{
    EXPECT_TRUE(desktop::howToPlayText().startsWith(QStringLiteral("# How to play\n")));
    EXPECT_TRUE(desktop::aboutText().startsWith(QStringLiteral("<h3>Krombat</h3>")));
}

TEST_F(English, TheCriesAndShouts)
{
    const std::set<std::string> cries = {"Warfkhrrrr!!", "Aaarrrghhh!!", "That hurts...", "I'll get you yet!!!"};
    const std::set<std::string> shouts = {"You're finished!", "For Tavrin!!!", "Oops... A mistake...",
                                          "Chita drita... [sighs]!"};
    std::set<std::string> criesSeen, shoutsSeen;
    // The clock is set to 977 times the round's number: 0, 977, 1954, up to 61551 in the last of
    // 64 rounds. The loop ends early once four different cries and four different shouts have been
    // seen. If some never turn up, or an unknown one does, the comparison of whole sets below
    // fails.
    for (std::uint32_t ms = 0; ms < 64 && (criesSeen.size() < 4 || shoutsSeen.size() < 4); ++ms) {
        test::Battle b;
        b.millisecond = ms * 977;
        b.screen.applyHit(battle::Figure::Mudokop, {1, 1}, 1, false);
        // The cry is read straight after the hit, before the turn is ended, and the shout only
        // after the turn has ended and the time has moved on.
        criesSeen.insert(b.screen.cryLabel.caption());
        b.placeMudokopSteps(30);
        b.click(b.screen.endTurn);
        b.advance(150);
        shoutsSeen.insert(b.screen.shoutLabel.caption());
    }
    EXPECT_EQ(criesSeen, cries);
    EXPECT_EQ(shoutsSeen, shouts);
}

// "Опции" → "Язык" in the real window: the menus, the window's title, the
// menu "Справка" and the battle's words change at once, and back.
TEST(Language, ChosenInTheMenuTheWindowSpeaksItAtOnce)
{
    desktop::Translation translation;
    test::Battle b;
    // The screen only reports the choice; this callback is what changes the catalogue. It holds
    // the translation by reference, so the translation is declared before the battle and is
    // destroyed after it.
    b.screen.onLanguage = [&translation](battle::Language language) {
        translation.use(language == battle::Language::English ? QStringLiteral("en") : QStringLiteral("ru"));
    };
    desktop::QtTimerService timers;
    desktop::BattleWindow window(b.screen.form, timers);
    auto titles = [&window] {
        QCoreApplication::sendPostedEvents(); // the catalogue's change reaches the widgets posted
        QStringList shown;
        // Qt marks a menu's shortcut letter with an ampersand inside the text, which is taken out
        // so that plain words can be compared.
        for (const QAction* title : window.menuBar()->actions())
            shown << title->text().remove(u'&');
        return shown.join(u' ');
    };
    // Finds an item by the caption it has at the moment, so "Language" can be asked for only while
    // English is in use. When there is none, the failure is recorded and a new action owned by the
    // window is returned, so a caller can still trigger it or ask whether it is checked.
    auto item = [&window](const QString& caption) {
        for (QAction* found : window.findChildren<QAction*>())
            if (found->text() == caption)
                return found;
        ADD_FAILURE() << "no item " << caption.toStdString();
        return new QAction(&window);
    };
    EXPECT_EQ(titles(), QStringLiteral("Игра Авторы Опции Справка"));
    item(QStringLiteral("English"))->trigger();
    EXPECT_EQ(titles(), QStringLiteral("Game Credits Options Help"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Krombat"));
    EXPECT_EQ(b.screen.weaponModeLabel.caption(), "Plasma gun: shot");
    EXPECT_TRUE(item(QStringLiteral("English"))->isChecked());
    EXPECT_EQ(item(QStringLiteral("Language"))->menu()->title(), QStringLiteral("Language"));
    item(QStringLiteral("Русский"))->trigger();
    EXPECT_EQ(titles(), QStringLiteral("Игра Авторы Опции Справка"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("КРОМБАТ"));
    EXPECT_EQ(b.screen.weaponModeLabel.caption(), "Плазменная пушка:выстрел");
}

// The speed panel's hint, shown in Russian, takes the size of its English
// words at the switch, and of the Russian ones back.
TEST(Language, ThePanelsHintIsLaidOutForItsNewWords)
{
    desktop::Translation translation;
    test::Battle b;
    b.screen.onLanguage = [&translation](battle::Language language) {
        translation.use(language == battle::Language::English ? QStringLiteral("en") : QStringLiteral("ru"));
    };
    desktop::QtTimerService timers;
    desktop::BattleWindow window(b.screen.form, timers);
    auto trigger = [&window](const QString& caption) {
        for (QAction* found : window.findChildren<QAction*>())
            if (found->text() == caption)
                return found->trigger();
        ADD_FAILURE() << "no item " << caption.toStdString();
    };
    trigger(QStringLiteral("Скорость"));
    const auto* hint = window.findChild<QLabel*>(QStringLiteral("speedRangeLabel"));
    ASSERT_NE(hint, nullptr);
    for (const char* language : {"English", "Русский"}) {
        trigger(QString::fromUtf8(language));
        EXPECT_EQ(hint->text().toStdString(), b.screen.speedRangeLabel.caption()) << language;
        EXPECT_GE(hint->width(), hint->fontMetrics().horizontalAdvance(hint->text()))
            << language << ": \"" << hint->text().toStdString() << "\" cut to " << hint->width() << " pixels";
        EXPECT_EQ(hint->width(), b.screen.speedRangeLabel.width()) << language;
    }
}

// The pictures that carry words speak the language of the words: an English
// battle shows the English set from its first frame, the end-turn plate's
// press and release read the English looks from the picture folder, a new
// battle keeps the set, and "Язык" swaps it at once, both ways.
TEST(Language, ThePicturesWithWordsSpeakAsTheWordsDo)
{
    desktop::Translation translation;
    translation.use(QStringLiteral("en"));
    test::Battle b;
    auto& t = b.screen;
    t.onLanguage = [&translation](battle::Language language) { // the system's language is English here
        translation.use(language == battle::Language::Russian ? QStringLiteral("ru") : QStringLiteral("en"));
    };
    auto panel = [&b, &t] {
        std::string shown;
        for (const forms::Image* image :
             {&t.hitPointsFrame, &t.readoutFrame, &t.endTurn, &t.plateA, &t.plateB, &t.plateC})
            shown += b.shows(*image) + " ";
        return shown;
    };
    const std::string english = ":/form/en/hp_frame.bmp :/form/en/range_frame.bmp :/form/en/end_turn.gif "
                                ":/form/en/plate_a.bmp :/form/en/plate_b.bmp :/form/en/plate_c.bmp ";
    const std::string russian = ":/form/hp_frame.bmp :/form/range_frame.bmp :/form/end_turn.gif "
                                ":/form/plate_a.bmp :/form/plate_b.bmp :/form/plate_c.bmp ";
    EXPECT_EQ(panel(), english) << "as built";

    const auto [x, y] = b.pointOn(t.endTurn);
    t.form.mouseDown(x, y, forms::MouseButton::Left);
    EXPECT_EQ(b.shows(t.endTurn), "en/turnon.gif");
    t.form.mouseUp(x, y, forms::MouseButton::Left);
    EXPECT_EQ(b.shows(t.endTurn), "en/turnoff.gif");
    b.runUntil([&t] { return t.playersTurn && t.endTurn.enabled(); });

    t.newBattle();
    EXPECT_EQ(panel(), english) << "after a new battle";
    t.chooseLanguage(battle::Language::Russian);
    EXPECT_EQ(panel(), russian) << "Russian chosen";
    b.click(t.endTurn);
    EXPECT_EQ(b.shows(t.endTurn), "turnoff.gif");
    b.runUntil([&t] { return t.playersTurn && t.endTurn.enabled(); });
    t.chooseLanguage(battle::Language::English);
    EXPECT_EQ(panel(), english) << "English chosen, the plate released as it was";
    t.newBattle();
    EXPECT_EQ(panel(), english) << "a new battle after the choice";
}

// The English pictures cut short are told, once and by name, as the Russian
// ones are, and every click on "ХОД" ends the turn.
TEST(Language, AnEnglishPictureCutShortIsToldByName)
{
    desktop::Translation translation;
    translation.use(QStringLiteral("en"));
    test::PictureFolderCopy folder;
    folder.cutShort("en/turnon.gif");
    test::Battle b(folder.path());
    auto& t = b.screen;
    for (int turn = 0; turn < 2; ++turn) {
        b.click(t.endTurn);
        EXPECT_FALSE(t.playersTurn) << "turn " << turn + 1;
        b.runUntil([&t] { return t.playersTurn && t.endTurn.enabled(); });
    }
    EXPECT_EQ(b.report.messages, std::vector<std::string>{"GIF image is not valid."});
    EXPECT_EQ(b.report.files, std::vector<std::string>{folder.path() + "en/turnon.gif"});
    EXPECT_EQ(b.shows(t.endTurn), "en/turnoff.gif");
}

// The form layer's failures stay as they are in the battle's report; the box
// shows their kind in the player's language, the full stop kept where it was,
// and a plain message as it is.
TEST(Language, TheBoxShowsAFailureInThePlayersLanguage)
{
    const struct {
        forms::Failure failure;
        const char* english;
        const char* russian;
    } cases[] = {
        {forms::cannotOpenFile("/usr/share/krombat/pics/dead.bmp"),
         "Cannot open file /usr/share/krombat/pics/dead.bmp.",
         "Не удаётся открыть файл /usr/share/krombat/pics/dead.bmp."},
        {forms::cannotOpenFile("/tmp/x-"), "Cannot open file /tmp/x-", "Не удаётся открыть файл /tmp/x-"},
        {forms::notAnInteger("12a"), "'12a' is not a valid integer value.", "«12a» — не целое число."},
        {forms::bitmapNotValid(), "Bitmap image is not valid.", "Изображение BMP повреждено."},
        {forms::pictureTooLarge("/p/ground.jpg"), "Picture /p/ground.jpg is too large.",
         "Картинка /p/ground.jpg слишком велика."},
        // a sentence of a kind, but thrown as a plain message: no kind, so not translated
        {forms::Failure("Cannot open file /tmp/x"), "Cannot open file /tmp/x.", "Cannot open file /tmp/x."},
        {forms::Failure("Something else"), "Something else.", "Something else."},
    };
    desktop::Translation translation;
    for (const auto& c : cases) {
        const forms::ErrorMessage told = forms::toldAs(c.failure);
        EXPECT_EQ(told.text, c.english);
        translation.use(QStringLiteral("ru"));
        EXPECT_EQ(desktop::shownFailure(told), QString::fromUtf8(c.russian)) << c.english;
        translation.use(QStringLiteral("en"));
        EXPECT_EQ(desktop::shownFailure(told), QString::fromUtf8(c.english)) << c.english;
    }
}

// Every kind's sentence in the box, with no catalogue for it, is the form
// layer's own: the two tables say the same.
TEST(Language, EveryKindsSentenceIsTheFormLayers)
{
    using K = forms::FailureKind;
    desktop::Translation translation;
    translation.use(QStringLiteral("en"));
    for (const K kind : {K::CannotOpenFile, K::BitmapNotValid, K::GifNotValid, K::JpegNotValid,
                         K::UnknownPictureExtension, K::PictureTooLarge, K::NotEnoughTimers, K::NotAnInteger}) {
        const forms::ErrorMessage told = forms::toldAs(forms::Failure(kind, "x"));
        EXPECT_EQ(desktop::shownFailure(told), QString::fromStdString(told.text)) << told.text;
    }
}

// Qt's own dialogs speak Russian with the Russian game, English with the
// English one.
TEST(Language, QtsOwnTextsFollowTheLanguage)
{
    // Qt's own Russian texts may not be installed. Without them the comparison below would fail
    // because of the machine and not because of the game.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
        GTEST_SKIP() << "no qtbase_ru.qm (qt6-translations-l10n)";
    desktop::Translation translation;
    translation.use(QStringLiteral("ru"));
    const QString russian = QCoreApplication::translate("QMessageBox", "Show Details...");
    // translate gives back the source text when it finds no translation, so a different text shows
    // that Qt's Russian catalogue is in use, and the same text after the switch shows that it has
    // been taken out.
    EXPECT_NE(russian, QStringLiteral("Show Details..."));
    EXPECT_FALSE(russian.isEmpty());
    translation.use(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("QMessageBox", "Show Details..."), QStringLiteral("Show Details..."));
}

// The window's title in each language is the name the desktop entry and the
// AppStream metadata give the game in it.
TEST(Catalogue, TheWindowIsCalledAsTheDesktopCallsTheGame)
{
    auto read = [](const char* name) {
        QFile file(QStringLiteral(KROMBAT_SOURCE_DIR "/packaging/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(file.readAll());
    };
    const QString entry = read("org.krombat.Krombat.desktop");
    const QString metadata = read("org.krombat.Krombat.metainfo.xml");
    // The source text is the Russian name, so it serves as the key to the English one; at() throws
    // if the catalogue has no such entry.
    const QString english =
        readCatalogue(englishCatalogue).at({QStringLiteral("battle"), QStringLiteral("КРОМБАТ")}).translation;
    const QString russian = QStringLiteral("КРОМБАТ");
    // The line breaks on both sides pin the whole line: "GenericName=Krombat" or "Name=Krombat 2"
    // would not match.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName=") + english + u'\n')) << english.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName[ru]=") + russian + u'\n'));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nKeywords[ru]=")));
    EXPECT_TRUE(metadata.contains(QStringLiteral("<name>") + english + QStringLiteral("</name>")));
    EXPECT_TRUE(metadata.contains(QStringLiteral("<name xml:lang=\"ru\">") + russian + QStringLiteral("</name>")));
}

TEST(Russian, WithoutACatalogueTheSourceTextsStand)
{
    desktop::Translation translation;
    // English is used first, so a catalogue left installed by the switch to Russian would show up
    // in the captions.
    translation.use(QStringLiteral("en"));
    translation.use(QStringLiteral("ru"));
    test::Battle b;
    EXPECT_EQ(b.screen.weaponModeLabel.caption(), "Плазменная пушка:выстрел");
    EXPECT_EQ(b.screen.form.findMenuItem("gameMenu")->caption, "Игра");
    EXPECT_EQ(QCoreApplication::translate("battle", "КРОМБАТ"), QStringLiteral("КРОМБАТ"));
}

} // namespace

namespace {

// The rectangle of one colour in a picture around a point of it: the dark
// window of a readout, in the form's coordinates.
forms::Rect windowAround(const forms::Image& frame, int x, int y)
{
    const QImage& pixels = frame.picture()->opaque();
    const QPoint at(x - frame.left(), y - frame.top());
    const QRgb colour = pixels.pixel(at);
    int left = at.x(), right = at.x(), top = at.y(), bottom = at.y();
    while (left > 0 && pixels.pixel(left - 1, at.y()) == colour)
        --left;
    while (right + 1 < pixels.width() && pixels.pixel(right + 1, at.y()) == colour)
        ++right;
    while (top > 0 && pixels.pixel(at.x(), top - 1) == colour)
        --top;
    while (bottom + 1 < pixels.height() && pixels.pixel(at.x(), bottom + 1) == colour)
        ++bottom;
    return {frame.left() + left, frame.top() + top, right - left + 1, bottom - top + 1};
}

bool inside(const forms::Rect& inner, const forms::Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

std::string str(const forms::Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The box each label of the screen stands in, that its words must not leave.
forms::Rect boxOf(const battle::BattleScreen& t, const forms::Label& label, const forms::Rect& words)
{
    if (&label == &t.conditionLabel || &label == &t.distanceLabel)
        return windowAround(t.readoutFrame, words.left, words.top);
    if (&label == &t.hitPointsLabel || &label == &t.fullHitPointsLabel || &label == &t.actionPointsLabel ||
        &label == &t.fullActionPointsLabel)
        return windowAround(t.hitPointsFrame, words.left, words.top);
    if (&label == &t.shotCostLabel) // on the weapon in hand
        return (t.weapon == battle::Weapon::Minigun ? t.minigunIcon : t.plasmaGunIcon).bounds();
    if (&label == &t.weaponModeLabel) { // on the panel, under the weapons, before the small plates
        const int top = t.weaponFrame.top() + t.weaponFrame.height();
        const int left = t.endTurn.left() + t.endTurn.width();
        return {left, top, t.plateA.left() - left, t.panelBackground.top() + t.panelBackground.height() - top};
    }
    if (&label == &t.speedRangeLabel) // inside the panel's one-pixel border
        return {1, 1, t.speedPanel.width() - 2, t.speedPanel.height() - 2};
    if (&label == &t.cryLabel || &label == &t.shoutLabel || &label == &t.creditsLabel)
        return t.ground.bounds();
    return label.bounds(); // a box of its own: the message screen's text, the banner's lines
}

// Where a label's words lie: across their advance (or their ink, where it
// reaches further) and from the top of their ink to its foot; wrapped, the
// lines as wrapped. An auto-sized label starts them at its corner, a fixed one
// holds them there or in its middle.
forms::Rect wordsOf(const forms::Label& label)
{
    const forms::Label::Settings& s = label.settings();
    const QString text = QString::fromStdString(label.caption());
    const QFontMetrics metrics(forms::toQFont(s.font));
    int width = 0, top = 0, height = 0, inkLeft = 0;
    if (s.wordWrap) {
        const forms::TextSize size = forms::measureText(s.font, label.caption(), label.width());
        width = size.width;
        height = size.height;
    } else {
        const QRect ink = metrics.tightBoundingRect(text);
        inkLeft = std::min(0, ink.left());
        width = std::max(metrics.horizontalAdvance(text), ink.right() + 1) - inkLeft;
        top = metrics.ascent() + ink.top();
        height = ink.height();
    }
    if (s.centred)
        return {label.left() + (label.width() - width) / 2, label.top() + (label.height() - metrics.height()) / 2 + top,
                width, height};
    return {label.left() + inkLeft, label.top() + top, width, height};
}

// Every label showing words now lies whole in its box, its words whole in it.
void expectWhole(test::Battle& b, const std::string& when, std::set<std::string>& seen)
{
    const auto& t = b.screen;
    std::vector<const forms::Element*> elements(t.form.elements().begin(), t.form.elements().end());
    for (const forms::Panel* panel : t.form.panels())
        elements.insert(elements.end(), panel->children().begin(), panel->children().end());
    for (const forms::Element* element : elements) {
        const auto* label = dynamic_cast<const forms::Label*>(element);
        if (!label || label->caption().empty() || !label->visible() || (label->parent() && !label->parent()->visible()))
            continue;
        seen.insert(label->name() + ": " + label->caption());
        const forms::Rect words = wordsOf(*label), box = boxOf(t, *label, words);
        EXPECT_TRUE(inside(words, label->bounds()) && inside(words, box))
            << when << ": " << label->name() << " \"" << label->caption() << "\" takes " << str(words) << ", out of "
            << (inside(words, label->bounds()) ? "its box " + str(box) : "its label " + str(label->bounds()));
    }
}

// The moments that put up words, each text the game has for each label
// among them, with the longest numbers they can carry.
using Check = std::function<void(const std::string& when)>;
const std::pair<const char*, std::function<void(test::Battle&, const Check&)>> momentsWithWords[] = {
    {"the start, the speed panel, the credits",
     [](test::Battle& b, const Check&) {
         b.screen.onSpeedClick();
         b.screen.onCreditsClick();
     }},
    {"the minigun", [](test::Battle& b, const Check&) { b.click(b.screen.minigunIcon); }},
    {"the aimed shot", [](test::Battle& b, const Check&) { b.click(b.screen.plasmaGunIcon); }},
    {"the readout, every rung",
     [](test::Battle& b, const Check& check) {
         for (const std::int32_t hitPoints : {175, 174, 86, 42, 0, -1}) {
             b.screen.enemy.hitPoints = hitPoints;
             b.hover(b.screen.mudokop);
             check(std::to_string(hitPoints) + " hit points");
         }
         b.placePlayer(0, 0);
         b.placeMudokop(744, 432); // as far as the field lets them be
         b.hover(b.screen.mudokop);
     }},
    {"the reports, with the most damage",
     [](test::Battle& b, const Check& check) {
         auto& t = b.screen;
         t.applyHit(battle::Figure::Player, {69, 69}, 1, false);
         check("the player hit");
         t.applyHit(battle::Figure::Mudokop, {390, 390}, 1, false);
         check("Mudokop hit");
         t.hitPoints = 1;
         t.applyHit(battle::Figure::Player, {69, 69}, 1, false);
     }},
    {"every cry and shout, at the field's edges",
     [](test::Battle& b, const Check& check) {
         auto& t = b.screen;
         for (std::uint32_t ms = 0; ms < 64; ++ms) {
             b.millisecond = ms * 977;
             t.applyHit(battle::Figure::Mudokop, {1, 1}, 1, false);
             check("a cry");
             t.applyHit(battle::Figure::Player, {0, 0}, 1, false);
             check("a cry");
             t.applyHit(battle::Figure::Lizard, {0, 0}, 1, false);
             check("a cry");
         }
         for (std::uint32_t ms = 0; ms < 64; ++ms) { // Mudokop's shout, up in the corner
             t.newBattle();
             b.placePlayer(500, 0);
             b.placeMudokop(690, 0);
             b.millisecond = ms * 977;
             t.applyHit(battle::Figure::Mudokop, {1, 1}, 1, false); // the shout's draw follows its reseed
             check("a cry in the corner");
             b.click(t.endTurn);
             b.runUntil([&t] { return !t.shoutLabel.caption().empty(); });
             check("a shout in the corner");
         }
     }},
    {"the levels chosen",
     [](test::Battle& b, const Check& check) {
         for (const battle::Difficulty level : battle::difficulties) {
             b.screen.chooseDifficulty(level);
             check("a level chosen");
             b.screen.newBattle();
             b.screen.chooseDifficulty(level);
             check("a level chosen again");
         }
     }},
    {"a win, the longest run and the fewest turns",
     [](test::Battle& b, const Check& check) {
         auto& t = b.screen;
         t.recordOfBattles().record.at(t.difficulty) = {INT32_MAX - 1, INT32_MAX, INT32_MAX - 1, INT32_MAX - 1, 0};
         t.turn = INT32_MAX;
         t.enemy.hitPoints = 1;
         t.applyHit(battle::Figure::Mudokop, {35, 35}, 1, false);
         check("a win");
         t.newBattle();
         t.recordOfBattles().record.at(t.difficulty) = {1, 0, 1, 1, 2};
         t.enemy.hitPoints = 1;
         t.applyHit(battle::Figure::Mudokop, {35, 35}, 1, false);
     }},
    {"a loss",
     [](test::Battle& b, const Check&) {
         auto& t = b.screen;
         t.recordOfBattles().record.at(t.difficulty) = {INT32_MAX, INT32_MAX - 1, 0, INT32_MAX, 1};
         t.hitPoints = 1;
         t.applyHit(battle::Figure::Player, {35, 35}, 1, false);
     }},
};

// Every text the game can put in a label, in each language, stands whole in
// the box it is shown in: the readouts' windows, the weapon in hand, the
// panel, the field, the message screen and the banner's own.
TEST(Language, EveryTextStandsWholeInItsBox)
{
    desktop::Translation translation;
    std::map<std::string, std::set<std::string>> seen;
    for (const char* language : {"ru", "en"}) {
        translation.use(QString::fromLatin1(language));
        for (const auto& [name, reach] : momentsWithWords) {
            test::Battle b;
            const std::string moment = std::string(language) + ", " + name;
            const Check check = [&](const std::string& when) { expectWhole(b, moment + ", " + when, seen[language]); };
            reach(b, check);
            check("at last");
        }
    }
    // every kind of text was met, in both languages alike
    for (const char* language : {"ru", "en"}) {
        std::set<std::string> labels;
        for (const std::string& shown : seen[language])
            labels.insert(shown.substr(0, shown.find(':')));
        EXPECT_EQ(labels, (std::set<std::string>{"actionPointsLabel", "bestLabel", "conditionLabel", "creditsLabel",
                                                 "cryLabel", "distanceLabel", "fullActionPointsLabel",
                                                 "fullHitPointsLabel", "hitPointsLabel", "messageLabel",
                                                 "newBattleHintLabel", "outcomeLabel", "recordLabel", "shotCostLabel",
                                                 "shoutLabel", "speedRangeLabel", "weaponModeLabel"}))
            << language;
    }
    EXPECT_EQ(seen["ru"].size(), seen["en"].size()) << "as many texts in each language";
}

} // namespace
