// The view keeps its frame drawn and draws again only what the form reported
// as changed: what it shows must be, pixel for pixel, what drawing every
// element again, the straightforward way, shows.
#include <QPainter>

#include <gtest/gtest.h>

#include "battle/harness.h"
#include "desktop/form_view.h"
#include "desktop/qt_convert.h"
#include "forms/picture.h"

namespace {

// The form drawn the straightforward way: its colour, then every visible
// element in creation order, cut to its bounds.
QImage drawnStraight(const forms::Form& form)
{
    QImage frame(form.clientWidth, form.clientHeight, QImage::Format_RGB32);
    QPainter painter(&frame);
    painter.fillRect(frame.rect(), desktop::toQColor(form.color));
    for (const forms::Element* element : form.elements()) {
        if (!element->visible())
            continue;
        const QRect bounds = desktop::toQRect(element->bounds());
        painter.setClipRect(bounds);
        if (const auto* image = dynamic_cast<const forms::Image*>(element); image && image->picture()) {
            const QImage& pixels = image->seeThrough() ? image->picture()->seeThrough() : image->picture()->opaque();
            painter.drawImage(bounds.topLeft(), pixels);
        } else if (const auto* label = dynamic_cast<const forms::Label*>(element)) {
            const forms::Label::Settings& s = label->settings();
            if (!s.seeThrough)
                painter.fillRect(bounds, desktop::toQColor(s.background));
            painter.setFont(desktop::toQFont(s.font));
            painter.setPen(desktop::toQColor(s.font.color));
            painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | (s.wordWrap ? Qt::TextWordWrap : 0),
                             QString::fromStdString(label->caption()));
        }
    }
    painter.end();
    return frame;
}

QImage shown(desktop::FormView& view, const QRegion& region = {})
{
    static QImage target;
    if (target.size() != view.size())
        target = QImage(view.size(), QImage::Format_RGB32);
    view.render(&target, QPoint(), region);
    return target;
}

// Where two frames differ, for the failure message.
std::string firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "none";
}

TEST(FrameIdentity, TheStartScreen)
{
    test::Battle b;
    desktop::FormView view(b.screen.form);
    const QImage expected = drawnStraight(b.screen.form);
    QImage first = shown(view);
    EXPECT_EQ(first, expected) << firstDifference(first, expected);
    EXPECT_EQ(shown(view), expected) << "painted again from the kept frame";
}

// Credits over the field, a cry under each figure, a wrapped report, a step:
// each change delivered as the window does, the view painted in parts
// between them (so some changes wait, drawn or not, for a later paint).
TEST(FrameIdentity, ABusyScreenReachedChangeByChange)
{
    test::Battle b;
    desktop::FormView view(b.screen.form);
    shown(view);
    const QRegion top(0, 0, view.width(), 200), bottom(0, 200, view.width(), view.height() - 200);
    const std::function<void()> steps[] = {
        [&] { b.screen.onCreditsClick(); },
        [&] { b.screen.applyHit(battle::Figure::Mudokop, {5, 5}, 1, false); }, // Mudokop's cry and the report
        [&] {
            b.screen.shoutLabel.setLeft(b.screen.playerFrame.left());
            b.screen.shoutLabel.setTop(b.screen.playerFrame.top() - 12);
            b.screen.shoutLabel.setCaption("Чита дрита...[вздыхает]!");
        },
        [&] { b.screen.onArrowClick(battle::Direction::Right); },
        [&] { b.advance(150); },
        [&] { b.screen.applyHit(battle::Figure::Player, {5, 5}, 1, false); }, // the cry moves to the player
        [&] { b.advance(300); },
    };
    int step = 0;
    for (const auto& change : steps) {
        view.deliver(change);
        shown(view, ++step % 2 ? top : bottom);
    }
    ASSERT_TRUE(b.screen.creditsLabel.visible());
    ASSERT_FALSE(b.screen.cryLabel.caption().empty());
    ASSERT_GT(b.screen.messageLabel.caption().size(), 40u);
    const QImage expected = drawnStraight(b.screen.form);
    const QImage painted = shown(view);
    EXPECT_EQ(painted, expected) << firstDifference(painted, expected);
}

} // namespace
