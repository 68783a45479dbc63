// The game's pictures as the game itself loads them: every name present,
// the right kind and size, see-through where the game expects it, and every
// committed picture exactly what the picture tool draws.
#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "forms/picture.h"

namespace {

using forms::PictureKind;

const std::string sourceDir = KROMBAT_SOURCE_DIR;
constexpr QRgb spriteKey = qRgb(255, 0, 255);
constexpr QRgb frameKey = qRgb(255, 255, 255);

PictureKind kindOf(const std::string& name)
{
    const std::string ext = name.substr(name.rfind('.'));
    return ext == ".bmp" ? PictureKind::Bitmap : ext == ".gif" ? PictureKind::Gif : PictureKind::Jpeg;
}

QRgb bottomLeft(const QImage& image) { return image.pixel(0, image.height() - 1) | 0xFF000000u; }

int opaqueCount(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) == 255;
    return n;
}

struct Figure {
    const char* name; // under pics/
    int minWidth, maxWidth, minHeight, maxHeight;
};

// Soldier figures stand 55-62 high; shots and bursts may be wider for the
// flash; the beasts have their own sizes, with room round them.
const Figure figures[] = {
    {"staygun.bmp", 20, 44, 55, 62},
    {"staygunl.bmp", 20, 44, 55, 62},
    {"staymini.bmp", 20, 44, 55, 62},
    {"stayminil.bmp", 20, 44, 55, 62},
    {"dead.bmp", 40, 70, 20, 40},
    {"turnon.gif", 64, 64, 28, 28},
    {"turnoff.gif", 64, 64, 28, 28},
    {"an/go1p.bmp", 20, 44, 55, 62},
    {"an/go2p.bmp", 20, 44, 55, 62},
    {"an/go1l.bmp", 20, 44, 55, 62},
    {"an/go2l.bmp", 20, 44, 55, 62},
    {"an/go3l.bmp", 20, 44, 55, 62},
    {"an/go1v.bmp", 20, 44, 55, 62},
    {"an/go2v.bmp", 20, 44, 55, 62},
    {"an/go1n.bmp", 20, 44, 55, 62},
    {"an/go2n.bmp", 20, 44, 55, 62},
    {"an/gs1p.bmp", 20, 65, 55, 62},
    {"an/gs2p.bmp", 20, 65, 55, 62},
    {"an/gs1l.bmp", 20, 65, 55, 62},
    {"an/gs2l.bmp", 20, 65, 55, 62},
    {"an/ms1p.bmp", 20, 65, 55, 62},
    {"an/ms2p.bmp", 20, 65, 55, 62},
    {"an/dch1.bmp", 74, 90, 52, 66},
    {"an/dch2.bmp", 74, 90, 52, 66},
    {"an/dch3.bmp", 74, 90, 52, 66},
    {"an/dch4.bmp", 74, 90, 52, 66},
    {"an/dch5.bmp", 74, 90, 52, 66},
    {"an/dch6.bmp", 74, 90, 52, 66},
    {"an/alh1.bmp", 50, 64, 40, 52},
    {"an/alh2.bmp", 50, 64, 40, 52},
    {"an/alh3.bmp", 50, 64, 40, 52},
    {"an/alh4.bmp", 50, 64, 40, 52},
    {"an/alh5.bmp", 50, 64, 40, 52},
    {"an/alh6.bmp", 50, 64, 40, 52},
    // the end-turn plate's English looks
    {"en/turnon.gif", 64, 64, 28, 28},
    {"en/turnoff.gif", 64, 64, 28, 28},
};

class RunTimePicture : public ::testing::TestWithParam<Figure> {};

TEST_P(RunTimePicture, LoadsAsItsKindAndFitsItsSize)
{
    const Figure& f = GetParam();
    const auto picture = forms::Picture::load(sourceDir + "/pics/" + f.name);
    EXPECT_EQ(picture->kind(), kindOf(f.name));
    EXPECT_GE(picture->width(), f.minWidth);
    EXPECT_LE(picture->width(), f.maxWidth);
    EXPECT_GE(picture->height(), f.minHeight);
    EXPECT_LE(picture->height(), f.maxHeight);
}

TEST_P(RunTimePicture, IsSeeThroughAroundTheFigure)
{
    const Figure& f = GetParam();
    const auto picture = forms::Picture::load(sourceDir + "/pics/" + f.name);
    const QImage& clear = picture->seeThrough();
    if (picture->kind() == PictureKind::Bitmap) {
        EXPECT_EQ(bottomLeft(picture->opaque()), spriteKey);
    }
    EXPECT_EQ(qAlpha(clear.pixel(0, clear.height() - 1)), 0);
    const int area = clear.width() * clear.height();
    const int solid = opaqueCount(clear);
    EXPECT_GT(solid, area / 8) << "too little figure";
    EXPECT_LT(solid, area) << "nothing see-through";
}

// A figure touching the top, left or right edge looks cut off there; only
// the feet may stand on the bottom row.
TEST_P(RunTimePicture, KeepsASeeThroughPixelOnTopLeftAndRight)
{
    const Figure& f = GetParam();
    if (kindOf(f.name) != PictureKind::Bitmap)
        GTEST_SKIP() << f.name << " is the end-turn button, a plate drawn to its edges";
    const auto picture = forms::Picture::load(sourceDir + "/pics/" + f.name);
    const QImage& clear = picture->seeThrough();
    const int w = clear.width(), h = clear.height();
    int top = 0, left = 0, right = 0;
    for (int x = 0; x < w; ++x)
        top += qAlpha(clear.pixel(x, 0)) != 0;
    for (int y = 0; y < h; ++y) {
        left += qAlpha(clear.pixel(0, y)) != 0;
        right += qAlpha(clear.pixel(w - 1, y)) != 0;
    }
    EXPECT_EQ(top, 0) << f.name << ": drawn pixels on the top row";
    EXPECT_EQ(left, 0) << f.name << ": drawn pixels on the left column";
    EXPECT_EQ(right, 0) << f.name << ": drawn pixels on the right column";
}

INSTANTIATE_TEST_SUITE_P(Pics, RunTimePicture, ::testing::ValuesIn(figures));

// The game draws every picture of a figure from its top-left corner, so a
// frame that replaces a stand picture must keep the body where the stand
// picture has it, or the figure jumps while the frame shows.
enum class Rows {
    Legs, // the lower half of the picture
    Hips, // belt and hips only: a walking stride reaches past the standing feet
};

struct Replacement {
    const char* stand; // under pics/
    const char* frame; // shown at the stand picture's corner
    Rows rows;
};

// The first column with a figure pixel (not the key colour) in those rows.
int leftmostBodyColumn(const QImage& image, Rows rows)
{
    const int top = rows == Rows::Legs ? image.height() / 2 : 37;
    const int bottom = rows == Rows::Legs ? image.height() : 41;
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if ((image.pixel(x, y) | 0xFF000000u) != spriteKey)
                return x;
    return image.width();
}

std::ostream& operator<<(std::ostream& os, const Replacement& r) { return os << r.stand << " -> " << r.frame; }

// dead.bmp is left out: the fall moves the figure on purpose.
const Replacement replacements[] = {
    {"staygun.bmp", "an/gs1p.bmp", Rows::Legs},   {"staygun.bmp", "an/gs2p.bmp", Rows::Legs},
    {"staygunl.bmp", "an/gs1l.bmp", Rows::Legs},  {"staygunl.bmp", "an/gs2l.bmp", Rows::Legs},
    {"staymini.bmp", "an/ms1p.bmp", Rows::Legs},  {"staymini.bmp", "an/ms2p.bmp", Rows::Legs},
    {"staygun.bmp", "an/go1p.bmp", Rows::Hips},   {"staygun.bmp", "an/go2p.bmp", Rows::Hips},
    {"staymini.bmp", "an/go1p.bmp", Rows::Hips},  {"staymini.bmp", "an/go2p.bmp", Rows::Hips},
    {"staygunl.bmp", "an/go1l.bmp", Rows::Hips},  {"staygunl.bmp", "an/go2l.bmp", Rows::Hips},
    {"staygunl.bmp", "an/go3l.bmp", Rows::Hips},  {"stayminil.bmp", "an/go1l.bmp", Rows::Hips},
    {"stayminil.bmp", "an/go2l.bmp", Rows::Hips}, {"staygun.bmp", "an/go1v.bmp", Rows::Hips},
    {"staygun.bmp", "an/go2v.bmp", Rows::Hips},   {"staygun.bmp", "an/go1n.bmp", Rows::Hips},
    {"staygun.bmp", "an/go2n.bmp", Rows::Hips},   {"staymini.bmp", "an/go1v.bmp", Rows::Hips},
    {"staymini.bmp", "an/go2v.bmp", Rows::Hips},  {"staymini.bmp", "an/go1n.bmp", Rows::Hips},
    {"staymini.bmp", "an/go2n.bmp", Rows::Hips},
};

class ReplacingFrame : public ::testing::TestWithParam<Replacement> {};

TEST_P(ReplacingFrame, KeepsTheBodyWhereTheStandPictureHasIt)
{
    const Replacement& r = GetParam();
    const auto stand = forms::Picture::load(sourceDir + "/pics/" + r.stand);
    const auto frame = forms::Picture::load(sourceDir + "/pics/" + r.frame);
    const int standX = leftmostBodyColumn(stand->opaque(), r.rows);
    const int frameX = leftmostBodyColumn(frame->opaque(), r.rows);
    EXPECT_LT(standX, stand->width()) << "no body in " << r.stand;
    EXPECT_NEAR(frameX, standX, 2) << r.frame << " body at x " << frameX << ", " << r.stand << " at x " << standX;
}

INSTANTIATE_TEST_SUITE_P(Pics, ReplacingFrame, ::testing::ValuesIn(replacements));

enum class Clear { None, Corners, Key };

struct Stored {
    const char* name; // under battle/form_pictures/
    int width, height;
    Clear clear; // what the game takes as see-through
    QRgb key;    // for bitmaps drawn see-through: their bottom-left colour
};

const Stored stored[] = {
    {"ground.jpg", 800, 510, Clear::None, 0},
    {"panel.jpg", 757, 95, Clear::None, 0},
    {"hp_frame.bmp", 107, 45, Clear::Key, frameKey},
    {"range_frame.bmp", 184, 45, Clear::Key, frameKey},
    {"weapon_frame.gif", 198, 74, Clear::None, 0},
    {"plasma_gun.jpg", 91, 62, Clear::None, 0},
    {"minigun.jpg", 91, 62, Clear::None, 0},
    {"message_screen.jpg", 161, 83, Clear::None, 0},
    {"end_turn.gif", 64, 28, Clear::Corners, 0},
    {"plate_a.bmp", 41, 21, Clear::None, 0},
    {"plate_b.bmp", 41, 21, Clear::None, 0},
    {"plate_c.bmp", 41, 21, Clear::None, 0},
    {"cross.jpg", 60, 56, Clear::None, 0},
    {"arrow_left.bmp", 18, 12, Clear::Key, spriteKey},
    {"arrow_right.bmp", 18, 12, Clear::Key, spriteKey},
    {"arrow_up.bmp", 12, 18, Clear::None, 0},
    {"arrow_down.bmp", 12, 18, Clear::None, 0},
    // the pictures with words in English, as the Russian ones
    {"en/hp_frame.bmp", 107, 45, Clear::Key, frameKey},
    {"en/range_frame.bmp", 184, 45, Clear::Key, frameKey},
    {"en/end_turn.gif", 64, 28, Clear::Corners, 0},
    {"en/plate_a.bmp", 41, 21, Clear::None, 0},
    {"en/plate_b.bmp", 41, 21, Clear::None, 0},
    {"en/plate_c.bmp", 41, 21, Clear::None, 0},
};

class StoredPicture : public ::testing::TestWithParam<Stored> {};

TEST_P(StoredPicture, HasItsSizeKindAndSeeThroughPart)
{
    const Stored& s = GetParam();
    const auto picture = forms::Picture::load(sourceDir + "/battle/form_pictures/" + s.name);
    EXPECT_EQ(picture->kind(), kindOf(s.name));
    EXPECT_EQ(picture->width(), s.width);
    EXPECT_EQ(picture->height(), s.height);
    const QImage& clear = picture->seeThrough();
    const int centre = qAlpha(clear.pixel(s.width / 2, s.height / 2));
    EXPECT_EQ(centre, 255);
    switch (s.clear) {
    case Clear::None: break;
    case Clear::Key:
        EXPECT_EQ(bottomLeft(picture->opaque()), s.key | 0xFF000000u);
        EXPECT_EQ(qAlpha(clear.pixel(0, s.height - 1)), 0);
        break;
    case Clear::Corners:
        EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(clear.pixel(s.width - 1, s.height - 1)), 0);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Form, StoredPicture, ::testing::ValuesIn(stored));

// Relative luminance of an sRGB colour, and the contrast of two colours as
// the web's accessibility guidelines define them (1 to 21).
double luminance(double r, double g, double b)
{
    auto linear = [](double c) {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The cries and shouts are pure red 11 px text on the bare ground.
TEST(StoredPictures, PureRedTextReadsOnTheGroundsMeanColour)
{
    const auto ground = forms::Picture::load(sourceDir + "/battle/form_pictures/ground.jpg");
    const QImage& image = ground->opaque();
    const int shownWidth = 753, shownHeight = 441; // the part the window shows
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < shownHeight; ++y)
        for (int x = 0; x < shownWidth; ++x) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    const double n = double(shownWidth) * shownHeight;
    const double ratio = contrast(luminance(255, 0, 0), luminance(r / n, g / n, b / n));
    EXPECT_GE(ratio, 3.0) << "mean ground colour " << r / n << ", " << g / n << ", " << b / n;
}

TEST(StoredPictures, ResourceFileListsEveryPicture)
{
    QFile qrc(QString::fromStdString(sourceDir + "/battle/form_pictures.qrc"));
    ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(qrc.readAll());
    EXPECT_TRUE(text.contains("prefix=\"/form\""));
    for (const Stored& s : stored)
        EXPECT_TRUE(text.contains(QStringLiteral("form_pictures/%1<").arg(s.name))) << s.name;
}

#ifdef KROMBAT_ART_TOOL
std::map<QString, QByteArray> drawAll(const QString& root)
{
    QProcess tool;
    tool.start(QStringLiteral(KROMBAT_ART_TOOL), {QStringLiteral("--out"), root});
    EXPECT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        files[QDir(root).relativeFilePath(f.fileName())] = f.readAll();
    }
    return files;
}

// What the tool draws is what is committed, byte for byte: a picture edited
// by hand, or a change to the tool without a redraw (`--target art`), fails.
TEST(PictureTool, DrawsExactlyTheCommittedPictures)
{
    QTemporaryDir drawn;
    ASSERT_TRUE(drawn.isValid());
    const auto files = drawAll(drawn.path());
    ASSERT_GT(files.size(), 50u);
    const QDir source(QString::fromStdString(sourceDir));
    for (const auto& [path, bytes] : files) {
        QFile committed(source.filePath(path));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << path.toStdString() << " is drawn but not committed";
        EXPECT_TRUE(committed.readAll() == bytes) << path.toStdString() << " differs from what the tool draws";
    }
    // and nothing in the tool's folders is there without being drawn
    for (const char* folder : {"pics", "battle/form_pictures", "art/icons"}) {
        QDirIterator it(source.filePath(QString::fromLatin1(folder)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = source.relativeFilePath(it.next());
            EXPECT_TRUE(files.count(path)) << path.toStdString() << " is committed but not drawn by the tool";
        }
    }
}
#endif

} // namespace
