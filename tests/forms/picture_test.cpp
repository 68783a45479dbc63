// Pictures read from files: failures, sizes, see-through colours, file kinds.
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "forms/element.h"
#include "forms/failure.h"
#include "forms/form.h"
#include "forms/picture.h"
#include "forms/virtual_clock.h"
#include "support/recording_report.h"

namespace {

// 2x2 GIF89a, four colours: red, green, blue, white; a graphic control
// extension names index 1 (green) transparent. Pixels, row by row:
//   red   green
//   blue  green
const char kGif[] = "\x47\x49\x46\x38\x39\x61\x02\x00\x02\x00\x91\x00\x00" // header, 2x2, global table of 4
                    "\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF"     // red, green, blue, white
                    "\x21\xF9\x04\x01\x00\x00\x01\x00"                     // transparent index 1
                    "\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00"             // image at 0,0, 2x2
                    "\x02\x03\x44\x14\x05\x00"                             // LZW: clear 0 1 2 1 end
                    "\x3B";
// The length is passed because the data contains zeros; the 1 taken off is the zero that ends the
// literal.
const QByteArray gifBytes() { return QByteArray(kGif, sizeof kGif - 1); }

constexpr QRgb kMagenta = 0xFFFF00FF;
// One step less red than kMagenta, for checking that a see-through colour must match exactly.
constexpr QRgb kNearMagenta = 0xFFFE00FF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Looks at the alpha alone; the colour stored behind a see-through pixel does not count.
bool clear(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }

// Gives each test a temporary folder of its own, removed with the fixture. The helpers write into
// it and return the full path, ready for a load, and a name used twice replaces the earlier file.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    std::string write(const std::string& name, const QByteArray& bytes)
    {
        // The file is closed when this object goes out of scope, so its bytes are on disk before
        // the caller loads it. Truncating matters when a shorter content follows a longer one
        // under the same name.
        QFile file(QString::fromStdString(path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path(name);
    }

    std::string save(const std::string& name, const QImage& image, const char* format)
    {
        // The format is passed explicitly, so the file's name has no say in how the picture is
        // written.
        EXPECT_TRUE(image.save(QString::fromStdString(path(name)), format));
        return path(name);
    }

    QByteArray bytesOf(const QImage& image, const char* format)
    {
        // Goes through a file because save writes to a path; each call overwrites the one before.
        const std::string file = save("scratch", image, format);
        QFile in(QString::fromStdString(file));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    // The failure message a load gives, or "" when it loads.
    static std::string failureOf(forms::Image& image, const std::string& file)
    {
        try {
            image.loadFromFile(file);
        } catch (const forms::Failure& failure) {
            return failure.message();
        }
        return "";
    }

    QTemporaryDir dir;
};

TEST_F(PictureTest, AFailedLoadNamesItsCauseAndKeepsTheOldPicture)
{
    const QByteArray bmp = bytesOf(filled(3, 2, kRed), "BMP");
    // The file header of 14 bytes and the info header of 40, with no pixel behind them.
    QByteArray bmpHeaderOnly = bmp.left(54);
    QByteArray zeroWidthBmp = bmp;
    // The width is 3, so its upper bytes are zero already and clearing the lowest makes it 0.
    zeroWidthBmp[18] = 0; // biWidth, little-endian
    QByteArray zeroWidthGif = gifBytes();
    zeroWidthGif[6] = 0;  // screen width
    // The image block starts at 13 + 12 + 8 = 33, behind the header, the colour table and the
    // extension; its width follows 5 bytes later.
    zeroWidthGif[38] = 0; // image width
    const QByteArray jpeg = bytesOf(filled(16, 16, kBlue), "JPEG");

    // The message follows the file's extension and not its content: a sound bitmap named .gif is
    // refused as a GIF. The second garbage files carry a correct signature, so they get past a
    // check of the first bytes alone.
    const struct {
        std::string name;
        QByteArray bytes;
        std::string message;
    } cases[] = {
        {"truncated.bmp", bmp.left(bmp.size() - 5), "Bitmap image is not valid"},
        {"header.bmp", bmpHeaderOnly, "Bitmap image is not valid"},
        {"cut.bmp", bmp.left(20), "Bitmap image is not valid"},
        {"garbage.bmp", "This is no picture, just some words.", "Bitmap image is not valid"},
        {"garbage2.bmp", "BM" + QByteArray(100, '\x7F'), "Bitmap image is not valid"},
        {"empty.bmp", QByteArray(), "Bitmap image is not valid"},
        {"zero.bmp", zeroWidthBmp, "Bitmap image is not valid"},
        {"garbage.gif", "This is no picture, just some words.", "GIF image is not valid"},
        {"garbage2.gif", QByteArray("GIF89a\x02\x00\x02\x00", 10) + QByteArray(100, '\xFF'), "GIF image is not valid"},
        {"zero.gif", zeroWidthGif, "GIF image is not valid"},
        {"garbage.jpg", "This is no picture, just some words.", "JPEG image is not valid"},
        {"garbage2.jpeg", "\xFF\xD8\xFF" + QByteArray(100, '\x01'), "JPEG image is not valid"},
        {"bitmap.gif", bmp, "GIF image is not valid"},
        {"bitmap.jpg", bmp, "JPEG image is not valid"},
        {"jpeg.bmp", jpeg, "Bitmap image is not valid"},
        {"gif.bmp", gifBytes(), "Bitmap image is not valid"},
        {"picture.png", bmp, "Unknown picture file extension (.png)"},
    };

    forms::Image image("image", {7, 9, 40, 30}, true, true);
    // A picture that loads comes first, so that there is something to keep when the later loads
    // fail.
    image.loadFromFile(save("good.bmp", filled(5, 4, kWhite), "BMP"));
    const forms::PicturePtr good = image.picture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf(image, write(c.name, c.bytes)), c.message);
        EXPECT_EQ(image.picture(), good);
        // 5 x 4 is the size of the good picture, taken over from the 40 x 30 given above; a failed
        // load must not change it again.
        EXPECT_EQ(image.bounds(), (forms::Rect{7, 9, 5, 4}));
    }

    // A file that is not there is told apart from one that is damaged, and its message names the
    // full path.
    EXPECT_EQ(failureOf(image, path("missing.bmp")), "Cannot open file " + path("missing.bmp"));
    EXPECT_EQ(image.picture(), good);
}

TEST_F(PictureTest, TheReportShowsAMissingFileWithItsFullStop)
{
    test_support::RecordingReport report;
    forms::VirtualClock clock;
    forms::Form form(clock, report);
    auto& image = form.add<forms::Image>("image", forms::Rect{0, 0, 10, 10}, false, false);
    // Stays false because the failure leaves the lambda at the load, before the assignment is
    // reached.
    bool after = false;
    // run catches the failure and hands its message to the report. The full stop expected below is
    // added on that way; the failure's own message has none.
    form.run([&] {
        image.loadFromFile("/tmp/x/y.bmp");
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(report.messages, (std::vector<std::string>{"Cannot open file /tmp/x/y.bmp."}));
}

TEST_F(PictureTest, AutoSizeTakesThePictureSizeAndKeepsThePlace)
{
    // The two images differ only in the first flag, which decides whether a load changes the size.
    forms::Image sized("sized", {7, 9, 40, 30}, true, false);
    forms::Image fixed("fixed", {7, 9, 40, 30}, false, false);
    // A row without a format stands for the GIF, which is written from its bytes because Qt reads
    // GIF files but does not write them.
    const struct {
        std::string file;
        QImage image;
        const char* format;
    } cases[] = {
        {"big.bmp", filled(64, 48, kRed), "BMP"},
        {"small.jpg", filled(3, 5, kBlue), "JPEG"},
        {"tiny.gif", QImage(), nullptr},
        {"wide.BMP", filled(120, 1, kWhite), "BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = c.format ? save(c.file, c.image, c.format) : write(c.file, gifBytes());
        sized.loadFromFile(file);
        fixed.loadFromFile(file);
        // The GIF's row has no image to ask, so its known size of 2 x 2 is used.
        const int width = c.format ? c.image.width() : 2;
        const int height = c.format ? c.image.height() : 2;
        EXPECT_EQ(sized.picture()->width(), width);
        EXPECT_EQ(sized.bounds(), (forms::Rect{7, 9, width, height}));
        EXPECT_EQ(fixed.bounds(), (forms::Rect{7, 9, 40, 30}));
    }
}

TEST_F(PictureTest, AnAssignedPictureStaysWhenTheSourceLoadsAnother)
{
    const std::string file = save("one.bmp", filled(4, 4, kRed), "BMP");
    forms::Image source("source", {0, 0, 1, 1}, true, false);
    forms::Image copy("copy", {50, 60, 1, 1}, true, false);
    source.loadFromFile(file);
    // From here on both images show the same picture, but the copy must follow neither its source
    // nor the file.
    copy.assign(source);
    // The copy takes the picture's size and keeps its own place.
    EXPECT_EQ(copy.bounds(), (forms::Rect{50, 60, 4, 4}));

    // The file behind the shared picture changes first, then the source loads it and another one;
    // the copy has to outlast all three steps.
    save("one.bmp", filled(8, 2, kBlue), "BMP");
    source.loadFromFile(file);
    source.loadFromFile(save("two.jpg", filled(9, 9, kWhite), "JPEG"));
    EXPECT_EQ(copy.picture()->width(), 4);
    // The exact colour can be expected because a bitmap stores it without loss.
    EXPECT_EQ(copy.picture()->opaque().pixel(1, 1), kRed);
    EXPECT_EQ(copy.bounds(), (forms::Rect{50, 60, 4, 4}));
}

TEST_F(PictureTest, ABitmapLeavesOutTheColourOfItsBottomLeftPixel)
{
    // 4x3; bottom-left magenta, also at top-right; one pixel a shade off
    for (const auto format : {QImage::Format_RGB32, QImage::Format_Indexed8}) {
        // The rule is tried on a bitmap with direct colours and on one with a colour table, which
        // are stored in different ways.
        SCOPED_TRACE(format);
        QImage image = filled(4, 3, kWhite);
        image.setPixel(0, 2, kMagenta);
        image.setPixel(3, 0, kMagenta);
        image.setPixel(2, 1, kNearMagenta);
        image.setPixel(1, 2, kRed);
        // The comparisons below read this converted image, so a colour changed by the conversion
        // itself would not count against the loader.
        image = image.convertToFormat(format);

        const auto picture = forms::Picture::load(save("key.bmp", image, "BMP"));
        ASSERT_EQ(picture->kind(), forms::PictureKind::Bitmap);
        const QImage& seen = picture->seeThrough();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                SCOPED_TRACE(testing::Message() << x << "," << y);
                // The expected see-through pixels are (0,2), the bottom-left one, and (3,0), which
                // has the same colour. The pixel at (2,1) differs by one step of red and must stay
                // visible.
                const bool key = (x == 0 && y == 2) || (x == 3 && y == 0);
                EXPECT_EQ(clear(seen, x, y), key);
                // Behind a see-through pixel the colour is left unchecked.
                if (!key) {
                    EXPECT_EQ(seen.pixel(x, y), image.pixel(x, y));
                }
                // The opaque form keeps the magenta pixels too, so this check has no exception.
                EXPECT_EQ(picture->opaque().pixel(x, y), image.pixel(x, y));
            }
    }
}

TEST_F(PictureTest, AGifLeavesOutItsTransparentColourAndAJpegNothing)
{
    const auto gif = forms::Picture::load(write("two.gif", gifBytes()));
    ASSERT_EQ(gif->kind(), forms::PictureKind::Gif);
    ASSERT_EQ(gif->width(), 2);
    ASSERT_EQ(gif->height(), 2);
    EXPECT_EQ(gif->seeThrough().pixel(0, 0), kRed);
    // The two green pixels, at (1,0) and (1,1), are the ones the GIF names transparent.
    EXPECT_TRUE(clear(gif->seeThrough(), 1, 0));
    EXPECT_EQ(gif->seeThrough().pixel(0, 1), kBlue); // the bottom-left rule is the bitmap's alone
    EXPECT_TRUE(clear(gif->seeThrough(), 1, 1));

    // a JPEG whose bottom-left colour fills most of it keeps every pixel
    QImage image = filled(16, 16, kWhite);
    // Blue covers the top right quarter, which leaves 192 of the 256 pixels white, the bottom-left
    // one among them. The edges fall on multiples of 8, the block size of JPEG, so no block mixes
    // the two colours.
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x)
            image.setPixel(x, y, kBlue);
    const auto jpeg = forms::Picture::load(save("photo.JPG", image, "JPEG"));
    ASSERT_EQ(jpeg->kind(), forms::PictureKind::Jpeg);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(qAlpha(jpeg->seeThrough().pixel(x, y)), 255) << x << "," << y;
    // JPEG does not store colours exactly, so white is only expected to come out near 255.
    EXPECT_GT(qBlue(jpeg->seeThrough().pixel(0, 15)), 240);
}

TEST_F(PictureTest, TheExtensionAloneChoosesTheKind)
{
    const QByteArray bmp = bytesOf(filled(2, 2, kRed), "BMP");
    const QByteArray jpeg = bytesOf(filled(2, 2, kRed), "JPEG");
    const struct {
        std::string name;
        QByteArray bytes;
        forms::PictureKind kind;
    } cases[] = {
        {"upper.BMP", bmp, forms::PictureKind::Bitmap},     {"mixed.Bmp", bmp, forms::PictureKind::Bitmap},
        {"upper.GIF", gifBytes(), forms::PictureKind::Gif}, {"photo.jpeg", jpeg, forms::PictureKind::Jpeg},
        {"photo.JPG", jpeg, forms::PictureKind::Jpeg},      {"dots.in.name.gif", gifBytes(), forms::PictureKind::Gif},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = forms::Picture::load(write(c.name, c.bytes));
        EXPECT_EQ(picture->kind(), c.kind);
        EXPECT_EQ(picture->width(), 2);
    }

    // a folder with a picture's name is not a picture file
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder.gif"));
    forms::Image image("image", {0, 0, 1, 1}, false, false);
    EXPECT_EQ(failureOf(image, path("folder.gif")), "Cannot open file " + path("folder.gif"));
    // nor is a file whose only dot is in a folder's name
    ASSERT_TRUE(QDir(dir.path()).mkpath("pics.bmp"));
    EXPECT_EQ(failureOf(image, write("pics.bmp/plain", bmp)), "Unknown picture file extension ()");
}

TEST_F(PictureTest, AFileReplacedOnDiskShowsItsNewContentAtTheNextLoad)
{
    forms::Image image("image", {0, 0, 1, 1}, true, false);
    const std::string file = save("swap.bmp", filled(3, 3, kRed), "BMP");
    image.loadFromFile(file);
    EXPECT_EQ(image.picture()->opaque().pixel(0, 0), kRed);

    // Size and colour both change under the same path, so a picture remembered by its path would
    // show in either check below.
    save("swap.bmp", filled(5, 2, kBlue), "BMP");
    image.loadFromFile(file);
    EXPECT_EQ(image.picture()->opaque().pixel(0, 0), kBlue);
    EXPECT_EQ(image.bounds(), (forms::Rect{0, 0, 5, 2}));
}

// A 2x2 8-bit bitmap in run-length coding: two red, end of line, two blue, end of bitmap.
QByteArray rleBitmap()
{
    QByteArray bytes(54, '\0');
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    const QByteArray palette("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8); // red, blue (B G R 0)
    const QByteArray data("\x02\x00\x00\x00\x02\x01\x00\x01", 8);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, quint32(54 + palette.size() + data.size()));
    put32(10, quint32(54 + palette.size()));
    put32(14, 40);
    put32(18, 2);
    put32(22, 2);
    bytes[26] = 1; // planes
    bytes[28] = 8; // bits per pixel
    bytes[30] = 1; // run-length, 8 bits
    put32(34, quint32(data.size()));
    put32(46, 2); // colours used
    return bytes + palette + data;
}

TEST_F(PictureTest, AFileIsTakenOnlyWhenReadWhole)
{
    // One file of each kind, and a second bitmap in run-length coding, whose length does not
    // follow from its width and height.
    const std::vector<std::pair<std::string, QByteArray>> files = {
        {"cut.bmp", bytesOf(filled(7, 5, kRed), "BMP")},
        {"cut-rle.bmp", rleBitmap()},
        {"cut.gif", gifBytes()},
        {"cut.jpg", bytesOf(filled(20, 20, kBlue), "JPEG")},
    };
    forms::Image image("image", {0, 0, 1, 1}, true, true);
    for (const auto& [name, bytes] : files) {
        image.loadFromFile(write(name, bytes)); // whole, it loads
        // Taken after the whole file has loaded; the cut versions must leave just this picture in
        // place.
        const forms::PicturePtr whole = image.picture();
        // Runs from an empty file to one that lacks only its last byte, so even a lost end marker
        // has to be noticed.
        for (int size = 0; size < bytes.size(); ++size) {
            SCOPED_TRACE(testing::Message() << name << " cut to " << size);
            const std::string message = failureOf(image, write(name, bytes.left(size)));
            // The part of the message that the three kinds have in common.
            EXPECT_NE(message.find("image is not valid"), std::string::npos) << message;
            EXPECT_EQ(image.picture(), whole);
        }
    }
}

TEST_F(PictureTest, AHeaderClaimingAHugePictureIsRefusedBeforeDecoding)
{
    QByteArray hugeGif = gifBytes(); // 40 bytes claiming 5600 x 5600
    for (int at : {6, 8, 38, 40}) {  // the screen's and the image's width and height
        // 0x15E0 is 5600, stored lowest byte first: 0x15 * 256 + 0xE0 = 5376 + 224.
        hugeGif[at] = char(0xE0);
        hugeGif[at + 1] = char(0x15);
    }
    QByteArray hugeRle = rleBitmap();
    // Width and height start at 18 and 22; the run-length data stays as short as it was.
    hugeRle[18] = hugeRle[22] = char(0xE0);
    hugeRle[19] = hugeRle[23] = char(0x15);
    QByteArray wideBmp = bytesOf(filled(2, 2, kRed), "BMP");
    // 0x0801 is 2049, one more than the cap in each direction.
    wideBmp[18] = 0x01; // 2049 x 2049 with the cap at 2048 x 2048
    wideBmp[19] = 0x08;
    wideBmp[22] = 0x01;
    wideBmp[23] = 0x08;
    // A JPEG claiming 5600 x 5600 in its frame header, with bytes put before
    // the frame that libjpeg passes over on its way to it: a byte that begins
    // no marker (skipped with a warning, after the picture was allocated), a
    // stuffed 0xFF 0x00 (the same), a restart marker (it has no length).
    const QByteArray jpeg = bytesOf(filled(16, 16, kBlue), "JPEG");
    // 0xFF 0xC0 is the marker that opens a baseline JPEG's frame header, where the picture's size
    // is kept.
    const int frame = jpeg.indexOf("\xFF\xC0");
    // indexOf gives -1 when nothing is found, and the insertions and offsets below would then be
    // wrong.
    ASSERT_GT(frame, 0);
    // Works on a fresh copy each time, so the bytes put in for one case do not pile up in the
    // next.
    const auto hugeJpeg = [&](const QByteArray& before) {
        QByteArray bytes = jpeg;
        bytes.insert(frame, before);
        // The frame marker has moved back by the length of what was inserted before it.
        const int at = frame + int(before.size());
        // Behind the marker come 2 bytes of length and 1 of precision, so the height starts at 5
        // and the width at 7. JPEG stores the high byte first, the reverse of the other two kinds.
        bytes[at + 5] = bytes[at + 7] = char(0x15); // height, width: 5600
        bytes[at + 6] = bytes[at + 8] = char(0xE0);
        return bytes;
    };

    forms::Image image("image", {0, 0, 1, 1}, true, true);
    image.loadFromFile(save("good.bmp", filled(5, 4, kWhite), "BMP"));
    for (const auto& [name, bytes] :
         std::vector<std::pair<std::string, QByteArray>>{{"huge.gif", hugeGif},
                                                         {"huge.bmp", hugeRle},
                                                         {"wide.bmp", wideBmp},
                                                         {"huge.jpg", hugeJpeg("")},
                                                         {"stray-byte.jpg", hugeJpeg("T")},
                                                         {"stuffed.jpg", hugeJpeg(QByteArray("\xFF\x00", 2))},
                                                         {"restart.jpg", hugeJpeg("\xFF\xD0")}}) {
        SCOPED_TRACE(name);
        // The message tells a refusal for size from one for damage; these files are too short for
        // their claims, so a loader that decoded first would be likely to call them not valid.
        EXPECT_EQ(failureOf(image, write(name, bytes)), "Picture " + path(name) + " is too large");
        // The good picture, 5 wide, is still the one shown.
        EXPECT_EQ(image.width(), 5);
    }
    // at its own size, the restart marker is no damage
    QByteArray restart = jpeg;
    // The same insertion as in the huge case but with the size left at 16 x 16, which shows that
    // the claim and not the marker caused the refusal.
    restart.insert(frame, "\xFF\xD0");
    EXPECT_EQ(failureOf(image, write("small-restart.jpg", restart)), "");
    EXPECT_EQ(image.width(), 16);
    // the largest picture allowed still loads
    EXPECT_EQ(failureOf(image, save("big.bmp", filled(2048, 2048, kRed), "BMP")), "");
    // 2048 in both directions is exactly the cap, so the limit itself is still allowed.
    EXPECT_EQ(image.width(), 2048);
}

TEST_F(PictureTest, OnlyARegularFileIsRead)
{
    // The three names all end in .bmp, so a refusal cannot come from the extension.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    ASSERT_EQ(::mkfifo(path("pipe.bmp").c_str(), 0600), 0); // opening it would wait for a writer for good
    // The link leads to a device that gives zeros without end, so reading it whole would never
    // finish. Its kind shows only when the link is followed.
    ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(path("device.bmp"))));
    forms::Image image("image", {0, 0, 1, 1}, true, true);
    // All three give the message of a missing file, not that of a damaged one.
    for (const char* name : {"folder.bmp", "pipe.bmp", "device.bmp"})
        EXPECT_EQ(failureOf(image, path(name)), "Cannot open file " + path(name)) << name;
}

} // namespace
