// The menu "Справка": where it stands, "Как играть" in a dialog inside the
// window, "О программе" with what the AppStream metadata says.
#include <fstream>
// g++ 12 with the sanitizers warns of its own std::regex internals (maybe-uninitialized)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "desktop/battle_window.h"
#include "desktop/help.h"
#include "desktop/language.h"
#include "desktop/qt_timer_service.h"
#include "fixture.h"

namespace {

// The inherited form is built before the window and outlives it, as do the timers declared above
// the window. The window needs both until its end, because it hooks itself into them and lets go
// in its destructor.
struct GameWindow : desktop_test::FormFixture {
    // Passed to the window only; the form itself stays on the idle timers of the base.
    desktop::QtTimerService windowTimers;
    std::unique_ptr<desktop::BattleWindow> window;

    GameWindow()
    {
        // Replaces the small size set by the base, since the help dialog has to fit inside the
        // window's frame.
        form.clientWidth = 753;
        form.clientHeight = 537;
        form.menu = {{"gameMenu", "Игра", {}, {{"exitItem", "Выход", [] {}, {}, true}}},
                     {"creditsMenu", "Авторы", {}, {{"creditsItem", "Авторы", [] {}, {}}}},
                     {"optionsMenu", "Опции", {}, {{"speedItem", "Скорость", [] {}, {}}}}};
        // Built here and not as a plain member, because the window makes its menu bar from the
        // form's menu, which must be filled in first.
        window = std::make_unique<desktop::BattleWindow>(form, windowTimers);
        window->showCentred();
    }
    // The form has no help menu, the window adds it. This relies on it being the last title in the
    // bar.
    QMenu* helpMenu() const { return window->menuBar()->actions().last()->menu(); }
    // Matches the whole text and returns null if no action has it, so a test asserts the item once
    // before using it.
    QAction* item(const QString& text) const
    {
        for (QAction* action : helpMenu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // Finds widgets by object name at any depth below the window. A closed dialog can remain a
    // child of the window, so hidden ones are left out and the size of the list tells how many are
    // open.
    template <class T>
    QList<T*> shown(const char* name) const
    {
        QList<T*> found;
        for (T* widget : window->findChildren<T*>(QString::fromLatin1(name)))
            if (widget->isVisible())
                found.push_back(widget);
        return found;
    }
};

TEST(HelpMenu, ComesAfterOptionsWithHowToPlayOnF1AndAbout)
{
    GameWindow w;
    QStringList titles;
    for (QAction* title : w.window->menuBar()->actions())
        titles << title->text();
    EXPECT_EQ(titles,
              (QStringList{"&Игра", "&Авторы", "&Опции", "&Справка"})); // each opens by Alt and its first letter
    ASSERT_NE(w.item("Как играть"), nullptr);
    EXPECT_EQ(w.item("Как играть")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_NE(w.item("О программе"), nullptr);
}

TEST(HelpMenu, HowToPlayOpensOneDialogInsideTheWindowWithTheWholeText)
{
    GameWindow w;
    w.item("Как играть")->trigger();
    w.item("Как играть")->trigger(); // again: the same dialog, not a second
    const auto dialogs = w.shown<QDialog>("howToPlay");
    ASSERT_EQ(dialogs.size(), 1);
    QDialog* dialog = dialogs.front();
    EXPECT_EQ(dialog->windowTitle(), "Как играть");
    // Both are top-level windows, so their frame rectangles are in screen coordinates and can be
    // compared directly, borders included.
    EXPECT_TRUE(w.window->frameGeometry().contains(dialog->frameGeometry()))
        << "dialog " << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height();
    const QTextBrowser* text = dialog->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    // the text as read from its file, tables and all
    const QString plain = text->toPlainText();
    for (const char* part : {"Как играть", "Плазменная пушка:Приц. выстрел", "Пробел или F", "Ctrl+N", "F1"})
        EXPECT_TRUE(plain.contains(QString::fromUtf8(part))) << part;
    // The bar separates columns in a Markdown table, so one left in the plain text means a table
    // was not parsed.
    EXPECT_FALSE(plain.contains("|")) << "the tables were shown as Markdown source";
    dialog->close();
    w.item("Как играть")->trigger();
    EXPECT_EQ(w.shown<QDialog>("howToPlay").size(), 1) << "closed, it opens again";
}

// The game's look, not a plain white dialog: the text on the message
// screen's dark ground, its headings in the panel's lime.
TEST(HelpMenu, HowToPlayWearsTheColoursOfTheBattlesPanel)
{
    GameWindow w;
    w.item("Как играть")->trigger();
    const auto dialogs = w.shown<QDialog>("howToPlay");
    ASSERT_EQ(dialogs.size(), 1);
    QTextBrowser* text = dialogs.front()->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    // The viewport alone, so that scroll bars and the frame do not count towards the averages.
    const QImage page = text->viewport()->grab().toImage();
    qint64 lightness = 0, lime = 0, light = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // Lightness is half the sum of the largest and smallest channel. Pure lime (0, 255, 0)
            // has 127 and counts as lime but not as light, while a grey of 220 counts as light
            // only, so the headings cannot stand in for the body text.
            const QColor pixel = page.pixelColor(x, y);
            lightness += pixel.lightness();
            lime += pixel.green() > 200 && pixel.red() < 80 && pixel.blue() < 80;
            light += pixel.lightness() > 160;
        }
    const qint64 pixels = qint64(page.width()) * page.height();
    ASSERT_GT(pixels, 0);
    // A mean over the page, so text may be bright as long as the ground dominates; a white page
    // would come near 255.
    EXPECT_LT(lightness / pixels, 60) << "a dark ground";
    EXPECT_GT(lime, 200) << "lime headings";
    // More than one pixel in a hundred: a page of 600 by 400 needs over 2400.
    EXPECT_GT(light, pixels / 100) << "light text on it";
}

// Returns the first group of the first match, so a pattern needs one group, and of several
// releases the one listed first is taken. A file that cannot be read and a pattern that is not
// found both give an empty string.
std::string metadata(const char* pattern)
{
    std::ifstream in(KROMBAT_SOURCE_DIR "/packaging/org.krombat.Krombat.metainfo.xml");
    std::stringstream text;
    text << in.rdbuf();
    // Kept in a variable because the match points into this string until the group is copied out.
    const std::string xml = text.str();
    std::smatch match;
    return std::regex_search(xml, match, std::regex(pattern)) ? match[1].str() : "";
}

TEST(HelpMenu, AboutNamesTheGameTheVersionTheLicenceAndTheAddress)
{
    GameWindow w;
    w.item("О программе")->trigger();
    w.item("О программе")->trigger(); // again: the same box
    const auto boxes = w.shown<QMessageBox>("about");
    ASSERT_EQ(boxes.size(), 1);
    const QString text = boxes.front()->text();
    const std::string homepage = metadata("<url type=\"homepage\">([^<]+)</url>");
    ASSERT_FALSE(homepage.empty());
    EXPECT_TRUE(text.contains("КРОМБАТ"));
    // the last release the metadata names is the build's version
    EXPECT_TRUE(text.contains(QString::fromStdString("Версия " + metadata("<release version=\"([^\"]+)\""))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString("Лицензия " + metadata("<project_license>([^<]+)<"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString("href=\"" + homepage + "\""))) << text.toStdString();
}

// "Как играть" and "О программе" speak the language in use: an open one
// follows the change at once, one opened again after it speaks the new one.
TEST(HelpMenu, TheHelpFollowsTheLanguage)
{
    // Declared before the window so that the window is built in Russian, whatever was in use
    // before, and is gone before the translation is.
    desktop::Translation translation;
    translation.use(QStringLiteral("ru"));
    GameWindow w;
    // Gives the title and the first line of the text, joined by a bar, for the visible window of
    // that name. The about box has no text browser, so its answer ends at the bar.
    auto said = [&w](const char* name) {
        QCoreApplication::sendPostedEvents(); // Qt posts the change of language
        for (QWidget* window : w.window->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (window->isVisible()) {
                const auto* text = window->findChild<QTextBrowser*>();
                return window->windowTitle() + u'|' + (text ? text->toPlainText().section(u'\n', 0, 0) : QString());
            }
        return QStringLiteral("not open");
    };
    w.item("Как играть")->trigger();
    w.item("О программе")->trigger();
    EXPECT_EQ(said("howToPlay"), QStringLiteral("Как играть|Как играть"));
    EXPECT_EQ(said("about"), QStringLiteral("О программе|"));
    translation.use(QStringLiteral("en"));
    EXPECT_EQ(said("howToPlay"), QStringLiteral("How to play|How to play")) << "open";
    EXPECT_EQ(said("about"), QStringLiteral("About|"));
    // Closes the open help windows. The isWindow test passes over widgets embedded in the main
    // window, such as its menu bar.
    for (QWidget* window : w.window->findChildren<QWidget*>())
        if (window->isWindow() && window != w.window.get())
            window->close();
    // The language changes while both are closed, and the posted change is handled before the
    // dialog opens again. A dialog that kept its last text would still say "How to play" here.
    translation.use(QStringLiteral("ru"));
    QCoreApplication::sendPostedEvents();
    w.item("Как играть")->trigger();
    EXPECT_EQ(said("howToPlay"), QStringLiteral("Как играть|Как играть")) << "opened again";
}

} // namespace
