// How the controls look whose turn it is: in the player's turn the screen is
// drawn as it always was; in the enemies' turn "ХОД" and the cross's arrows
// are drawn dimmed, as Qt draws a disabled control's picture, and struck
// through with dark lines (a sign that is no colour), and nothing else on
// the screen changes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QCryptographicHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include "../battle/harness.h"
#include "desktop/element_painter.h"
#include "forms/picture.h"

namespace {

using test::Battle;

QImage painted(const forms::Form& form)
{
    QImage image(battle::windowWidth, battle::windowHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    desktop::paintForm(painter, form, QRegion(0, 0, image.width(), image.height()));
    return image;
}

std::string digest(const QImage& image)
{
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::vector<forms::Image*> controls(battle::BattleScreen& t)
{
    return {&t.endTurn, &t.arrowUp, &t.arrowDown, &t.arrowLeft, &t.arrowRight};
}

// The first screen of a battle, and the screen when the first enemies' turn
// has given the turn back (Mudokop and the beasts moved), as they were
// drawn before the controls had a disabled look (with the captions' rims,
// legibility_test): the player's turn is drawn pixel for pixel as it was.
TEST(DisabledLook, ThePlayersTurnIsDrawnAsItAlwaysWas)
{
    Battle b;
    auto& t = b.screen;
    EXPECT_EQ(digest(painted(t.form)), "dcb9ae9cc3e04b14db108a73b70e5d4a31a8e3aa57eaa717051638eb035678f2")
        << "the first screen";
    b.click(t.endTurn);
    b.runUntil([&t] { return t.playersTurn && t.endTurn.enabled(); });
    EXPECT_EQ(digest(painted(t.form)), "e3671a0bc6133f40bdcd4f5cb592efb38724a8de43913ee696f5596586bc16e5")
        << "the turn back";
}

QRect rectOf(const forms::Element& element)
{
    const forms::Rect r = element.screenBounds();
    return {r.left, r.top, r.width, r.height};
}

// How much the brightness of a place varies off a disabled control's
// strike lines: a dimmed picture varies less.
double spread(const QImage& image, const QRect& place)
{
    double sum = 0, squares = 0, n = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            if ((x - place.left() + y - place.top()) % 4 == 0)
                continue;
            const double grey = qGray(image.pixel(x, y));
            sum += grey;
            squares += grey * grey;
            ++n;
        }
    return std::sqrt(squares / n - (sum / n) * (sum / n));
}

// In the enemies' turn "ХОД" and the arrows are drawn as Qt's style draws a
// disabled control's picture, struck through, over what lies under them; the rest of the
// screen (the figures, though they take no pointer either, the readouts and
// the message screen's report) is drawn as it would be with them enabled.
TEST(DisabledLook, TheEnemiesTurnDimsTheControlsAndNothingElse)
{
    Battle b;
    auto& t = b.screen;
    t.form.takeChanges();
    b.click(t.endTurn);
    ASSERT_FALSE(t.playersTurn);
    const std::vector<forms::Rect> repainted = t.form.takeChanges();
    const QImage enemies = painted(t.form);

    for (forms::Image* control : controls(t))
        control->setEnabled(true);
    const QImage enabled = painted(t.form);
    for (forms::Image* control : controls(t))
        control->setVisible(false);
    QImage expected = painted(t.form); // what lies under them
    for (forms::Image* control : controls(t)) {
        control->setVisible(true);
        control->setEnabled(false);
    }
    QPainter painter(&expected);
    QStyleOption option;
    option.palette = QApplication::palette();
    QRegion controlsPlace;
    for (forms::Image* control : controls(t)) {
        SCOPED_TRACE(control->name());
        EXPECT_NE(std::find(repainted.begin(), repainted.end(), control->screenBounds()), repainted.end())
            << "repainted as it was disabled";
        const QImage& picture = control->seeThrough() ? control->picture()->seeThrough() : control->picture()->opaque();
        const QPixmap disabled =
            QApplication::style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(picture), &option);
        painter.drawPixmap(
            rectOf(*control).topLeft(), disabled,
            QRect(0, 0, std::min(control->width(), disabled.width()), std::min(control->height(), disabled.height())));
        controlsPlace += rectOf(*control);
        EXPECT_LT(spread(enemies, rectOf(*control)), spread(enabled, rectOf(*control))) << "dimmed";
    }
    painter.end();

    const std::vector<forms::Image*> all = controls(t);
    int elsewhere = 0, onControls = 0, unlikeQt = 0;
    for (int y = 0; y < enemies.height(); ++y)
        for (int x = 0; x < enemies.width(); ++x) {
            const bool onAControl = controlsPlace.contains(QPoint(x, y));
            const bool changed = enemies.pixel(x, y) != enabled.pixel(x, y);
            (onAControl ? onControls : elsewhere) += changed;
            // off its strike lines (every fourth diagonal) a control is as Qt dims it
            const bool struck = std::any_of(all.begin(), all.end(), [x, y](forms::Image* c) {
                return rectOf(*c).contains(x, y) && (x - c->left() + y - c->top()) % 4 == 0;
            });
            unlikeQt += onAControl && !struck && enemies.pixel(x, y) != expected.pixel(x, y);
        }
    EXPECT_EQ(elsewhere, 0) << "pixels changed off the controls";
    EXPECT_GT(onControls, 1000) << "pixels of the controls dimmed";
    EXPECT_EQ(unlikeQt, 0) << "pixels of the controls unlike Qt's disabled look";
}

// How unlike two pictures of one place are once colour and brightness are
// taken away: each as grey, less its mean, over its spread; the mean
// difference of the two, in spreads. A look that only dims or greys a
// picture gives nearly 0.
double unlikeInShape(const QImage& a, const QImage& b)
{
    auto normalised = [](const QImage& image) {
        std::vector<double> grey;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                grey.push_back(qGray(image.pixel(x, y)));
        double mean = 0, squares = 0;
        for (double g : grey)
            mean += g;
        mean /= static_cast<double>(grey.size());
        for (double g : grey)
            squares += (g - mean) * (g - mean);
        const double spread = std::sqrt(squares / static_cast<double>(grey.size()));
        for (double& g : grey)
            g = (g - mean) / spread;
        return grey;
    };
    const std::vector<double> na = normalised(a), nb = normalised(b);
    double sum = 0;
    for (std::size_t i = 0; i < na.size(); ++i)
        sum += std::abs(na[i] - nb[i]);
    return sum / static_cast<double>(na.size());
}

// Whose turn it is, and whether "ХОД" is held down, are told by more than
// a colour or a brightness: seen in grey and evened out, the controls in
// the enemies' turn and the pressed plate still differ from their usual
// look (the strike lines; the sunk bevel and the letters moved).
TEST(DisabledLook, ControlsTellTheirStateWithoutColour)
{
    Battle b;
    auto& t = b.screen;
    const QImage usual = painted(t.form);
    b.click(t.endTurn);
    ASSERT_FALSE(t.playersTurn);
    const QImage enemies = painted(t.form);
    for (forms::Image* control : controls(t)) {
        SCOPED_TRACE(control->name());
        const QRect place = rectOf(*control);
        const double unlike = unlikeInShape(usual.copy(place), enemies.copy(place));
        std::printf("%-12s unlike in shape %.2f\n", control->name().c_str(), unlike);
        EXPECT_GT(unlike, 0.25);
    }
    for (const char* set : {"", "en/"}) {
        SCOPED_TRACE(set);
        const auto pressed = forms::Picture::load(std::string(KROMBAT_PICS_DIR) + set + "turnon.gif");
        const auto released = forms::Picture::load(std::string(KROMBAT_PICS_DIR) + set + "turnoff.gif");
        ASSERT_TRUE(pressed && released);
        const double unlike = unlikeInShape(pressed->seeThrough(), released->seeThrough());
        std::printf("the pressed plate %s unlike in shape %.2f\n", set, unlike);
        EXPECT_GT(unlike, 0.25) << "the pressed plate";
    }
}

} // namespace
