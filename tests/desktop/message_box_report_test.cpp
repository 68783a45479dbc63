// The error report in the window: a box that leaves the program running, shown
// whole, one at a time, with only leaving possible while it is open.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

#include "desktop/battle_window.h"
#include "desktop/form_view.h"
#include "desktop/message_box_report.h"
#include "desktop/qt_timer_service.h"
#include "fixture.h"
#include "forms/failure.h"

namespace {

struct ReportWindow {
    desktop_test::IdleTimers timers;
    desktop::QtTimerService windowTimers; // the window's; the form's never tick here
    desktop::MessageBoxReport report;
    forms::Form form{timers, report};
    bool spoke = false;
    std::unique_ptr<desktop::BattleWindow> window;

    ReportWindow()
    {
        form.clientWidth = 100;
        form.clientHeight = 80;
        form.menu = {{"game", "Игра", {}, {{"leave", "Выход", [this] { form.close(); }, {}, true}}},
                     {"options", "Опции", {}, {{"speak", "Скорость", [this] { spoke = true; }, {}}}}};
        window = std::make_unique<desktop::BattleWindow>(form, windowTimers);
        report.setParent(window.get());
        report.setOnClosed([this] { window->view().deliver([this] { form.reportClosed(); }); });
    }
    void fail(const std::string& message)
    {
        window->view().deliver([&] { form.run([&] { throw forms::Failure(message); }); });
    }
    QAction* action(const QString& text) const
    {
        for (QAction* menu : window->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == text)
                    return item;
        return nullptr;
    }
};

TEST(MessageBoxReport, ShowsTheWholeTextAndLetsTheProgramRunOn)
{
    ReportWindow w;
    const char typed[] = "'1\0"
                         "2' is not a valid integer value";
    const std::string message(typed, sizeof typed - 1);
    w.fail(message);
    ASSERT_TRUE(w.report.isOpen());
    QMessageBox* box = w.report.box();
    EXPECT_EQ(box->text(), QString::fromUtf8(message.data(), qsizetype(message.size())) + ".");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowModality(), Qt::NonModal) << "a modal box would shut the menu and the close request out";
    box->accept();
    EXPECT_FALSE(w.report.isOpen());
}

// A failure before the window is on the screen (while the form is created)
// would put its box under the window: it waits, counting as open, and shows
// as the window's own once the window is shown.
TEST(MessageBoxReport, ABoxOfAFailureBeforeTheWindowShowsWaitsForTheWindow)
{
    ReportWindow w;
    w.report.holdUntilWindowShown();
    w.fail("Cannot open file pics/staygun.bmp");
    EXPECT_TRUE(w.report.isOpen()) << "the form offers only leaving while it waits";
    EXPECT_EQ(w.report.box(), nullptr);
    w.window->show();
    w.report.windowShown();
    QMessageBox* box = w.report.box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->parentWidget(), w.window.get()) << "a box of the window's stays above it";
    EXPECT_EQ(box->text(), QStringLiteral("Cannot open file pics/staygun.bmp."));
    box->accept();
    EXPECT_FALSE(w.report.isOpen());
    w.fail("a later failure");
    EXPECT_NE(w.report.box(), nullptr) << "shown at once now";
}

// A text too long for the screen: the box keeps within the screen's
// available area, shows the text's start and end, and holds it whole in its
// details; a text that fits is shown exactly.
TEST(MessageBoxReport, ABoxNeverExceedsTheScreen)
{
    const std::string start = "'start", end = "end' is not a valid integer value";
    const struct {
        std::string message;
        bool fits;
    } cases[] = {
        {start + std::string(100000, '7') + end, false},
        {start + std::string(5000, ' ') + std::string(20000, 'x') + end, false},
        {start + std::string(40, '7') + end, true},
    };
    for (const auto& c : cases) {
        ReportWindow w;
        w.window->show();
        w.fail(c.message);
        QMessageBox* box = w.report.box();
        ASSERT_NE(box, nullptr);
        const QRect area = box->screen()->availableGeometry();
        SCOPED_TRACE(c.message.size());
        EXPECT_TRUE(area.contains(box->frameGeometry()))
            << "box " << box->frameGeometry().width() << " x " << box->frameGeometry().height();
        const QString whole = QString::fromStdString(c.message) + ".";
        if (c.fits) {
            EXPECT_EQ(box->text(), whole);
            EXPECT_TRUE(box->detailedText().isEmpty());
        } else {
            EXPECT_TRUE(box->text().startsWith(QString::fromStdString(start))) << box->text().left(20).toStdString();
            EXPECT_TRUE(box->text().endsWith(QString::fromStdString(end) + ".")) << box->text().right(40).toStdString();
            EXPECT_TRUE(box->text().contains(QStringLiteral("…")));
            EXPECT_LT(box->text().size(), whole.size());
            EXPECT_EQ(box->detailedText(), whole);
        }
        box->close();
    }
}

// A damaged file of the game: the box says what failed in the failure's own
// words and names the file beside them, with what mends it; a path of any
// length keeps the box within the screen.
TEST(MessageBoxReport, ADamagedFileIsNamedBesideTheMessage)
{
    const std::string folder = "/usr/share/krombat/pics/";
    const std::string deep = "/home/player/" + std::string(4000, 'd') + "/pics/";
    for (const std::string& path : {folder + "an/go1p.bmp", deep + "an/go1p.bmp"}) {
        ReportWindow w;
        w.window->show();
        w.window->view().deliver([&] { w.form.tell(forms::bitmapNotValid().aboutFile(path)); });
        QMessageBox* box = w.report.box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Bitmap image is not valid."));
        const QString note = box->informativeText();
        EXPECT_TRUE(note.contains(QStringLiteral("go1p.bmp"))) << note.toStdString();
        EXPECT_TRUE(note.contains(QStringLiteral("переустановка игры"))) << note.toStdString();
        if (path.size() < 100) {
            EXPECT_TRUE(note.contains(QString::fromStdString(path))) << note.toStdString();
        }
        EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));
        box->close();
    }
}

TEST(MessageBoxReport, WhileABoxIsOpenOnlyLeavingIsOffered)
{
    ReportWindow w;
    w.fail("Cannot open file staygun.bmp");
    w.fail("Cannot open file dead.bmp"); // waits for the first box
    EXPECT_FALSE(w.window->view().isEnabled());
    EXPECT_FALSE(w.action("Скорость")->isEnabled());
    EXPECT_TRUE(w.action("Выход")->isEnabled());

    w.report.box()->accept(); // the second box takes its place
    ASSERT_TRUE(w.report.isOpen());
    EXPECT_EQ(w.report.box()->text(), "Cannot open file dead.bmp.");
    EXPECT_FALSE(w.window->view().isEnabled());

    w.report.box()->accept();
    EXPECT_FALSE(w.report.isOpen());
    EXPECT_TRUE(w.window->view().isEnabled());
    EXPECT_TRUE(w.action("Скорость")->isEnabled());
}

} // namespace
