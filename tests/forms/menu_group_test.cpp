// Radio items in the form's menu: of a group exactly one is marked, whichever
// of them is chosen and however often; check marks and other groups stay.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/failure.h"
#include "forms/form.h"
#include "forms/virtual_clock.h"
#include "support/recording_report.h"

namespace {

// Sets up a form with one menu that holds two radio groups and a plain check mark, then chooses
// items by name and reads the marks back. The click handlers write their item's name into told, so
// a test sees both which marks changed and which handlers ran. Marks stay as the last choice left
// them within a test, while each test starts from a freshly built menu.
class MenuGroup : public ::testing::Test {
protected:
    MenuGroup()
    {
        // The handler keeps the bare name pointer, which holds because the names passed in are
        // string literals. It also keeps this, so even a copied menu item still reports to this
        // fixture.
        auto radio = [this](const char* name, const char* group, bool marked) {
            return forms::MenuItem{.name = name,
                                   .caption = name,
                                   .onClick = [this, name] { told.push_back(name); },
                                   .items = {},
                                   .whileReporting = false,
                                   .checkable = true,
                                   .checked = marked,
                                   .shortcut = {},
                                   .group = group};
        };
        // "hard" stands behind the submenu, so the group "level" is interrupted by a check mark
        // and by another group.
        form.menu = {
            {"options",
             "Опции",
             {},
             {radio("easy", "level", false),
              radio("usual", "level", true),
              {.name = "sound", .caption = "Звук", .onClick = {}, .items = {}, .checkable = true, .checked = true},
              {"languages", "Язык", {}, {radio("ru", "language", true), radio("en", "language", false)}},
              radio("hard", "level", false)}}};
    }

    // The marks of the named items, in that order.
    std::vector<bool> marks(const std::vector<std::string>& names)
    {
        std::vector<bool> result;
        // The result of the search is used unchecked: a name passed to marks must exist in the
        // menu.
        for (const std::string& name : names)
            result.push_back(form.findMenuItem(name)->checked);
        return result;
    }

    // The clock and the report stand before the form because it is built from them, and members
    // are built in the order they are declared.
    forms::VirtualClock clock;
    test_support::RecordingReport report;
    forms::Form form{clock, report};
    std::vector<std::string> told;
};

TEST_F(MenuGroup, ItsItemsAreFoundInMenuOrderAcrossSubmenus)
{
    std::vector<std::string> level;
    for (const forms::MenuItem* item : form.menuGroup("level"))
        level.push_back(item->name);
    EXPECT_EQ(level, (std::vector<std::string>{"easy", "usual", "hard"}));
    EXPECT_EQ(form.menuGroup("language").size(), 2u);
    EXPECT_TRUE(form.menuGroup("").empty()) << "items of no group are no group";
}

TEST_F(MenuGroup, ExactlyTheChosenItemIsMarkedWhateverWasBefore)
{
    struct Case {
        const char* chosen;
        std::vector<bool> level; // easy, usual, hard
    };
    // the marked one chosen again stays marked, as a radio button does
    const Case cases[] = {{"hard", {false, false, true}},
                          {"hard", {false, false, true}},
                          {"easy", {true, false, false}},
                          {"usual", {false, true, false}},
                          {"usual", {false, true, false}}};
    // One form goes through all the cases, so each starts from the marks of the case before and
    // their order matters.
    for (const Case& c : cases) {
        // Without this the names from earlier cases would still be in the list compared below.
        told.clear();
        form.chooseMenu(c.chosen);
        EXPECT_EQ(marks({"easy", "usual", "hard"}), c.level) << c.chosen;
        EXPECT_EQ(told, std::vector<std::string>{c.chosen}) << "its handler runs once, the mark already set";
        EXPECT_EQ(marks({"sound", "ru", "en"}), (std::vector<bool>{true, true, false}))
            << "another group or a check mark";
    }
}

TEST_F(MenuGroup, TheHandlerSeesTheNewMarks)
{
    // Starts empty, so a handler that never ran fails the comparison too.
    std::vector<bool> seen;
    // The item is changed in place inside the form's menu; its new handler no longer writes to
    // told.
    form.findMenuItem("en")->onClick = [&] { seen = marks({"ru", "en"}); };
    form.chooseMenu("en");
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(MenuGroup, NotChosenWhileAnErrorBoxIsOpen)
{
    test_support::OpenBoxReport open;
    forms::Form boxed(clock, open);
    // The second form gets its own copy of the items, with "usual" marked as at the start.
    boxed.menu = form.menu;
    // The failure ends inside run, which passes it to the report and leaves the box open.
    boxed.run([] { throw forms::Failure("Cannot open file staygun.bmp"); });
    // Without an open box, the refused choice below would prove nothing.
    ASSERT_TRUE(boxed.reportOpen());
    boxed.chooseMenu("hard");
    EXPECT_FALSE(boxed.findMenuItem("hard")->checked);
    EXPECT_TRUE(boxed.findMenuItem("usual")->checked);
}

} // namespace
