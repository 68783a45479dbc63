// Damaged picture files, each loaded twice with fresh memory filled unlike:
// a picture is either refused both times or drawn the same both times, and
// never larger than the cap, whatever Qt's allocation limit says.
#include <string>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "forms/failure.h"
#include "forms/picture.h"
#include "forms/picture_claim.h"
#include "support/memory_fill.h"

namespace {

const std::string fuzzDir = KROMBAT_SOURCE_DIR "/fuzz/";

struct Outcome {
    std::string failure; // "" when it loaded
    QImage pixels;       // its see-through pixels when it loaded
};

Outcome loadWithFreshMemory(int fill, const std::string& path)
{
    test_support::fillFreshMemoryWith(fill);
    Outcome outcome;
    try {
        outcome.pixels = forms::Picture::load(path)->seeThrough();
    } catch (const forms::Failure& failure) {
        outcome.failure = failure.message();
    }
    test_support::fillFreshMemoryWith(0);
    return outcome;
}

class DamagedPicture : public ::testing::Test {
protected:
    // Qt reads it once, at its first image: the cap may not lean on it
    static void SetUpTestSuite() { qputenv("QT_IMAGEIO_MAXALLOC", "0"); }
    static void TearDownTestSuite() { qunsetenv("QT_IMAGEIO_MAXALLOC"); }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A copy under the name the game would give it, as a damaged picture folder holds it.
    std::string asGameFile(const std::string& committed, const std::string& name)
    {
        const QString from = QString::fromStdString(fuzzDir + committed);
        const QString to = dir.filePath(QString::fromStdString(name));
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(from, to)) << committed;
        return to.toStdString();
    }

    QTemporaryDir dir;
};

TEST_F(DamagedPicture, IsRefusedOrDrawnTheSameWhateverMemoryHeld)
{
    const std::string notBitmap = "Bitmap image is not valid", notGif = "GIF image is not valid";
    const std::string notJpeg = "JPEG image is not valid", tooLarge = "too large";
    const struct {
        const char* file; // under fuzz/
        const char* name; // the game's name for it
        std::string failure;
        int width, height; // when it loads
    } cases[] = {
        // a run-length bitmap: one run, then the end of the bitmap
        {"regressions/bmp/rle-ends-early.bmp", "staygun.bmp", notBitmap, 0, 0},
        // a run-length bitmap that moves over 60 rows
        {"regressions/bmp/rle-skips-rows.bmp", "staygun.bmp", notBitmap, 0, 0},
        // the old 12-byte header, its rows cut off
        {"regressions/bmp/old-header-cut.bmp", "dead.bmp", notBitmap, 0, 0},
        // a pixel offset into the header, the file short by its colour table
        {"regressions/bmp/offset-into-header.bmp", "go1p.bmp", notBitmap, 0, 0},
        // a GIF's first frame, with its own colours, on a part of the screen
        {"regressions/gif/first-frame-own-colours.gif", "turnon.gif", notGif, 0, 0},
        // a JPEG cut short that ends in an end-of-image marker
        {"regressions/jpeg/cut-ends-ffd9.jpg", "ground.jpg", notJpeg, 0, 0},
        // claims beyond 2048 x 2048 in a few bytes
        {"regressions/bmp/top-down-huge.bmp", "staygunl.bmp", tooLarge, 0, 0},
        {"regressions/gif/huge-screen.gif", "turnon.gif", tooLarge, 0, 0},
        {"regressions/gif/huge-screen-8000.gif", "turnoff.gif", tooLarge, 0, 0},
        {"regressions/gif/huge-frame-8000.gif", "turnoff.gif", tooLarge, 0, 0},
        // a screen 0 wide, whose frame's place makes the canvas 512 x 63145
        {"regressions/gif/zero-screen-width.gif", "turnon.gif", tooLarge, 0, 0},
        {"regressions/gif/turnon-zero-screen-width.gif", "turnon.gif", tooLarge, 0, 0},
        // a JPEG's frame of 65496 x 11008 after a byte libjpeg skips with a warning
        {"regressions/jpeg/huge-frame-after-stray-byte.jpg", "ground.jpg", tooLarge, 0, 0},
        // the same with four bytes, 65314 x 4110: a gigabyte, under libFuzzer's malloc limit
        {"regressions/jpeg/huge-frame-after-stray-bytes-1g.jpg", "ground.jpg", tooLarge, 0, 0},
        // whole pictures of the same kinds load
        {"corpus/bmp/rle8-2x2", "rle8.bmp", "", 2, 2},
        {"corpus/bmp/rle4-4x2", "rle4.bmp", "", 4, 2},
        {"corpus/bmp/old-header-2x2", "old.bmp", "", 2, 2},
        {"corpus/bmp/top-down-2x2", "top-down.bmp", "", 2, 2},
        {"corpus/bmp/mono-8x2", "mono.bmp", "", 8, 2},
        {"corpus/bmp/bitfields32-2x1", "masks.bmp", "", 2, 1},
        {"corpus/bmp/indexed8-3x2", "indexed.bmp", "", 3, 2},
        {"corpus/gif/own-colours-whole", "own.gif", "", 2, 2},
        {"corpus/gif/part-of-screen", "part.gif", "", 4, 4},
        {"corpus/jpeg/progressive-16x16", "photo.jpg", "", 16, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = asGameFile(c.file, c.name);
        const Outcome first = loadWithFreshMemory(0x11, path);
        const Outcome second = loadWithFreshMemory(0x55, path);
        if (c.failure.empty()) {
            ASSERT_EQ(first.failure, "");
            EXPECT_EQ(first.pixels.size(), QSize(c.width, c.height));
        } else {
            EXPECT_NE(first.failure.find(c.failure), std::string::npos) << first.failure;
        }
        EXPECT_EQ(second.failure, first.failure);
        EXPECT_TRUE(second.pixels == first.pixels) << "pixels differ between two fills of fresh memory";
    }
}

// A GIF's canvas as the decoder makes it: a screen side of 0 becomes the
// frame's extent, its place included. The cap counts that canvas, so a
// screen 0 wide and 63145 high is refused from its header, not once the
// decoder has asked for 129 MB; what fits is drawn at the size counted.
TEST_F(DamagedPicture, AGifsCanvasCountsEveryFramesExtentForAZeroScreenSide)
{
    QFile file(QString::fromStdString(KROMBAT_SOURCE_DIR "/pics/en/turnon.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray turnOn = file.readAll(); // 64 x 28, its one frame at 0,0 (descriptor at 117)
    ASSERT_EQ(turnOn.at(117), ',');
    const auto variant = [&](int screenWidth, int screenHeight, int left, int top) {
        QByteArray bytes = turnOn;
        const auto put = [&](int at, int value) {
            bytes[at] = char(value & 0xFF);
            bytes[at + 1] = char(value >> 8);
        };
        put(6, screenWidth);
        put(8, screenHeight);
        put(118, left);
        put(120, top);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        QSize drawn; // empty: too large
    } cases[] = {
        {"screen 0 x 63145", variant(0, 63145, 448, 0), {}},
        {"screen 0 x 0", variant(0, 0, 0, 0), {64, 28}},
        {"screen 0 x 2048, the frame ending at 2048", variant(0, 2048, 2048 - 64, 0), {2048, 2048}},
        {"screen 0 x 2048, the frame ending at 2049", variant(0, 2048, 2048 - 63, 0), {}},
        {"screen 2048 x 0, the frame ending at 2049", variant(2048, 0, 0, 2049 - 28), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const forms::PictureClaim claim = forms::claimOf(forms::PictureKind::Gif, c.bytes, forms::Picture::maxPixels);
        EXPECT_EQ(claim.verdict, c.drawn.isEmpty() ? forms::PictureClaim::TooLarge : forms::PictureClaim::Whole);
        std::string failure;
        QSize drawn;
        try {
            drawn = forms::Picture::fromBytes(c.bytes, forms::PictureKind::Gif, "turnon.gif")->seeThrough().size();
        } catch (const forms::Failure& refused) {
            failure = refused.message();
        }
        EXPECT_EQ(failure, c.drawn.isEmpty() ? "Picture turnon.gif is too large" : "");
        EXPECT_EQ(drawn, c.drawn);
    }
}

// A bitmap is decoded onto a canvas of the loader's own: its colours still
// come out where its runs put them.
TEST_F(DamagedPicture, AWholeRunLengthBitmapKeepsItsColours)
{
    const auto picture = forms::Picture::load(asGameFile("corpus/bmp/rle8-2x2", "two.bmp"));
    const QImage& seen = picture->seeThrough();
    // two magenta at the bottom, see-through by the bottom-left rule, then two black above
    EXPECT_EQ(seen.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(seen.pixel(1, 0), 0xFF000000u);
    EXPECT_EQ(qAlpha(seen.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(seen.pixel(1, 1)), 0);
}

} // namespace
