// Every caption of the battle screen reads on the ground under it, for normal
// vision and for the red-blind and green-blind: each of its glyphs' pixels
// (drawn in the caption's colour) stands at least 4.5:1 against the pixels
// right around it that the letters do not touch, and at least 3:1 as a
// protanope or a deuteranope sees them (Machado, Oliveira and Fernandes
// 2009, full severity, applied in linear RGB). Measured on the screen as it
// is painted, over the real ground and panel, at 1x and 2x.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include "../battle/harness.h"
#include "desktop/battle_window.h"
#include "desktop/element_painter.h"
#include "desktop/form_view.h"
#include "desktop/qt_convert.h"
#include "desktop/qt_timer_service.h"

namespace {

using test::Battle;
using Linear = std::array<double, 3>;
using Matrix = std::array<Linear, 3>;

const Matrix normalVision = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix protanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix deuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

double linear(double channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of an sRGB colour as an eye of that kind sees it.
double luminance(double r, double g, double b, const Matrix& eye)
{
    const Linear in = {linear(r), linear(g), linear(b)};
    Linear seen{};
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(eye[i][0] * in[0] + eye[i][1] * in[1] + eye[i][2] * in[2], 0.0, 1.0);
    return 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
}

double contrast(QRgb a, QRgb b, const Matrix& eye)
{
    const double la = luminance(qRed(a), qGreen(a), qBlue(a), eye);
    const double lb = luminance(qRed(b), qGreen(b), qBlue(b), eye);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The reckoning itself, on figures worked out by hand: pure red on the
// ground's mean colour, and on black.
TEST(Legibility, ContrastIsReckonedAsForTheThreeEyes)
{
    auto ratio = [](double r, double g, double b, const Matrix& eye) {
        const double text = luminance(255, 0, 0, eye);
        const double ground = luminance(r, g, b, eye);
        return (std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05);
    };
    EXPECT_NEAR(ratio(60.8, 49.6, 37.1, normalVision), 3.14, 0.01);
    EXPECT_NEAR(ratio(60.8, 49.6, 37.1, protanopia), 2.01, 0.01);
    EXPECT_NEAR(ratio(60.8, 49.6, 37.1, deuteranopia), 3.87, 0.01);
    EXPECT_NEAR(ratio(0, 0, 0, normalVision), 5.25, 0.01);
    EXPECT_NEAR(ratio(0, 0, 0, protanopia), 3.28, 0.01);
}

QImage painted(const forms::Form& form, double scale)
{
    QImage image(QSize(form.clientWidth, form.clientHeight) * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    desktop::paintForm(painter, form, QRegion(0, 0, form.clientWidth, form.clientHeight));
    return image;
}

// How much of each pixel the caption's letters cover (its alpha), drawn
// alone as the label lays them out.
QImage letters(const forms::Form& form, const forms::Label& label, double scale)
{
    QImage image(QSize(form.clientWidth, form.clientHeight) * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    const auto& settings = label.settings();
    painter.setFont(desktop::toQFont(settings.font));
    painter.setPen(Qt::white);
    const int flags = (settings.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) |
                      (settings.wordWrap ? Qt::TextWordWrap : 0);
    painter.drawText(desktop::toQRect(label.bounds()), flags, QString::fromStdString(label.caption()));
    return image;
}

struct Figures {
    int glyphPixels = 0;
    double normal = 0, protan = 0, deutan = 0; // the worst tenth's
};

// The caption's colour at every pixel its letters cover at least half
// against each pixel next to
// it (of the eight) that they leave untouched: the worst of those for each
// glyph pixel, then the tenth from the bottom of them.
Figures measure(const QImage& screen, const QImage& cover, QRgb colour)
{
    std::vector<double> normal, protan, deutan;
    for (int y = 1; y + 1 < screen.height(); ++y)
        for (int x = 1; x + 1 < screen.width(); ++x) {
            if (qAlpha(cover.pixel(x, y)) < 128)
                continue;
            double n = 1e9, p = 1e9, d = 1e9;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (qAlpha(cover.pixel(x + dx, y + dy)) != 0)
                        continue;
                    const QRgb around = screen.pixel(x + dx, y + dy);
                    n = std::min(n, contrast(colour, around, normalVision));
                    p = std::min(p, contrast(colour, around, protanopia));
                    d = std::min(d, contrast(colour, around, deuteranopia));
                }
            if (n == 1e9)
                continue; // within a stroke: nothing untouched next to it
            normal.push_back(n);
            protan.push_back(p);
            deutan.push_back(d);
        }
    auto worstTenth = [](std::vector<double>& v) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 10];
    };
    Figures f;
    f.glyphPixels = static_cast<int>(normal.size());
    f.normal = worstTenth(normal);
    f.protan = worstTenth(protan);
    f.deutan = worstTenth(deutan);
    return f;
}

// Each kind of caption where the game shows it: every colour and size of
// the screen's labels, over the field, the panel and the readouts.
struct Shown {
    const char* label;
    const char* caption; // put in for the measure where the start shows none
};
const Shown captions[] = {
    {"cryLabel", "Ой! Больно!"},                // 11 px red over the field, by the player
    {"shoutLabel", "Получай, гад!"},            // 11 px red over the field, by Mudokop
    {"weaponModeLabel", nullptr},               // 16 px bold red under the weapons
    {"shotCostLabel", nullptr},                 // 24 px bold red on the weapon's slot
    {"hitPointsLabel", nullptr},                // 16 px bold teal in the readout
    {"actionPointsLabel", nullptr},             // 16 px bold teal in the readout
    {"fullHitPointsLabel", nullptr},            // 16 px bold lime in the readout
    {"fullActionPointsLabel", nullptr},         // 16 px bold lime in the readout
    {"distanceLabel", "12"},                    // 16 px bold lime in the readout
    {"conditionLabel", "Ранен"},                // 11 px bold lime in the readout
    {"messageLabel", "Промах! Мудокоп цел."},   // 11 px bold lime on the message screen
    {"creditsLabel", "Авторы: все, кто играл"}, // 16 px bold lime over the field
};

TEST(Legibility, EveryCaptionReadsOnTheGroundForEveryEye)
{
    for (const double scale : {1.0, 1.5, 2.0, 3.0})
        for (const Shown& s : captions) {
            Battle b;
            auto& t = b.screen;
            auto* label = dynamic_cast<forms::Label*>(t.form.find(s.label));
            ASSERT_NE(label, nullptr) << s.label;
            label->setVisible(true);
            if (s.caption)
                label->setCaption(s.caption);
            SCOPED_TRACE(std::string(s.label) + " \"" + label->caption() + "\" at " + std::to_string(scale) + "x");
            const QRgb colour = desktop::toQColor(label->settings().font.color).rgb();
            const Figures f = measure(painted(t.form, scale), letters(t.form, *label, scale), colour);
            std::printf("%-22s %.1fx  %4d glyph pixels  normal %.2f  protan %.2f  deutan %.2f\n", s.label, scale,
                        f.glyphPixels, f.normal, f.protan, f.deutan);
            EXPECT_GE(f.glyphPixels, 20) << "pixels measured";
            EXPECT_GE(f.normal, 4.5) << "normal vision";
            EXPECT_GE(f.protan, 3.0) << "protanopia";
            EXPECT_GE(f.deutan, 3.0) << "deuteranopia";
        }
}

// The speed panel's hint "(От 0 до 200)", red on the panel's grey: a real
// label of the panel's, measured as the window draws it.
TEST(Legibility, ThePanelsHintReadsOnThePanel)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        Battle b;
        desktop::QtTimerService timers;
        desktop::BattleWindow window(b.screen.form, timers);
        window.view().deliver([&] {
            b.screen.form.chooseMenu(scale == 2 ? "size2Item" : "size1Item");
            b.screen.form.chooseMenu("speedItem");
        });
        auto* panel = window.findChild<QWidget*>(QStringLiteral("speedPanel"));
        auto* hint = window.findChild<QLabel*>(QStringLiteral("speedRangeLabel"));
        ASSERT_TRUE(panel && hint);
        const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage cover(shown.size(), QImage::Format_ARGB32);
        cover.fill(Qt::transparent);
        {
            QPainter painter(&cover);
            painter.setFont(hint->font());
            painter.setPen(Qt::white);
            painter.drawText(hint->geometry(), static_cast<int>(hint->alignment()), hint->text());
        }
        const Figures f = measure(shown, cover, hint->palette().color(QPalette::WindowText).rgb());
        std::printf("speedRangeLabel        %.1fx  %4d glyph pixels  normal %.2f  protan %.2f  deutan %.2f\n", scale,
                    f.glyphPixels, f.normal, f.protan, f.deutan);
        EXPECT_GE(f.glyphPixels, 20) << "pixels measured";
        EXPECT_GE(f.normal, 4.5) << "normal vision";
        EXPECT_GE(f.protan, 3.0) << "protanopia";
        EXPECT_GE(f.deutan, 3.0) << "deuteranopia";
    }
}

std::string digest(const QImage& image)
{
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// At 1x the screen is what it always was but for the rims: without its
// captions it is the very screen it was before there were rims (the
// digests), with them it differs from that only within a pixel of the
// letters, and every pixel the letters cover whole is the caption's colour.
// The first screen, and the one the first enemies' turn gives back.
TEST(Legibility, AtOneXTheScreenIsAsItWasButForTheRims)
{
    struct Screen {
        const char* what;
        bool turnBack;
        const char* bareDigest;
    };
    const Screen screens[] = {
        {"the first screen", false, "3669a23e185144a0753e10f1fa636e2d4b383d03c508c6d2e25479611e9647a6"},
        {"the turn back", true, "2c7ec727213726096a27d3b6e4de6586c47d410b673ba60a431816402fead340"},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        Battle b;
        auto& t = b.screen;
        if (screen.turnBack) {
            b.click(t.endTurn);
            b.runUntil([&t] { return t.playersTurn && t.endTurn.enabled(); });
        }
        const QImage shown = painted(t.form, 1);
        QImage near(shown.size(), QImage::Format_Alpha8); // within a pixel of the letters
        near.fill(0);
        int whole = 0, wrong = 0;
        std::vector<forms::Label*> captioned;
        for (forms::Element* element : t.form.elements())
            if (auto* label = dynamic_cast<forms::Label*>(element);
                label && label->visible() && !label->parent() && !label->caption().empty())
                captioned.push_back(label);
        for (forms::Label* label : captioned) {
            const QImage cover = letters(t.form, *label, 1);
            const QRgb colour = desktop::toQColor(label->settings().font.color).rgb();
            for (int y = 0; y < cover.height(); ++y)
                for (int x = 0; x < cover.width(); ++x) {
                    const int a = qAlpha(cover.pixel(x, y));
                    if (a == 0)
                        continue;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (near.valid(x + dx, y + dy))
                                near.scanLine(y + dy)[x + dx] = 255;
                    if (a == 255) {
                        ++whole;
                        wrong += (shown.pixel(x, y) | 0xFF000000u) != (colour | 0xFF000000u);
                    }
                }
        }
        for (forms::Label* label : captioned)
            label->setCaption("");
        const QImage bare = painted(t.form, 1);
        EXPECT_EQ(digest(bare), screen.bareDigest) << "the screen without its captions";
        int elsewhere = 0, rimmed = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool changed = shown.pixel(x, y) != bare.pixel(x, y);
                (near.constScanLine(y)[x] ? rimmed : elsewhere) += changed;
            }
        EXPECT_EQ(elsewhere, 0) << "pixels changed farther than a pixel from any letter";
        EXPECT_GT(rimmed, 1000) << "pixels of the captions and their rims";
        EXPECT_GT(whole, 500) << "pixels the letters cover whole";
        EXPECT_EQ(wrong, 0) << "of them, not of the caption's colour";
    }
}

} // namespace
