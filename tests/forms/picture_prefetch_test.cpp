// Pictures read ahead on a thread of their own are the pictures a load would
// give, failures included, and a file is never taken stale a second time.
#include "forms/picture_prefetch.h"

#include <string>

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "forms/failure.h"
#include "forms/picture.h"

namespace {

// Writes small bitmaps into a temporary folder, gives their paths to a forms::PicturePrefetch and
// compares what take returns with a plain forms::Picture::load or with a known width. The widths
// differ between files, and between two contents of one file, so a number is enough to tell which
// picture arrived. Files meant to be read ahead must be written before the prefetch is built,
// since its reading does not wait for take.
class PicturePrefetchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    std::string writeBitmap(const char* name, int width, QRgb colour) const
    {
        QImage image(width, 3, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(QString::fromStdString(path(name)), "BMP"));
        return path(name);
    }

    // Only a forms::Failure is turned into text; another exception would leave the helper and fail
    // the test.
    static std::string failureOf(forms::PicturePrefetch& prefetch, const std::string& path)
    {
        try {
            prefetch.take(path);
        } catch (const forms::Failure& failure) {
            return failure.message();
        }
        return "no failure";
    }

    QTemporaryDir dir;
};

TEST_F(PicturePrefetchTest, GivesWhatALoadGivesInAnyOrder)
{
    const std::string red = writeBitmap("red.bmp", 4, 0xFFFF0000);
    const std::string blue = writeBitmap("blue.bmp", 5, 0xFF0000FF);
    forms::PicturePrefetch prefetch({red, blue});
    // Taken in the reverse of the order given, so a picture has to be found by its path and not by
    // its turn.
    for (const std::string& which : {blue, red}) {
        const auto taken = prefetch.take(which);
        const auto loaded = forms::Picture::load(which);
        EXPECT_EQ(taken->source(), loaded->source());
        EXPECT_EQ(taken->seeThrough(), loaded->seeThrough());
        EXPECT_EQ(taken->opaque(), loaded->opaque());
    }
}

TEST_F(PicturePrefetchTest, AFailureReachesTheTakerWithTheLoadsMessage)
{
    const std::string missing = path("missing.bmp");
    const std::string good = writeBitmap("good.bmp", 2, 0xFF00FF00);
    forms::PicturePrefetch prefetch({missing, good});
    EXPECT_EQ(failureOf(prefetch, missing), forms::cannotOpenFile(missing).message());
    // the reading went on past the failure
    EXPECT_EQ(prefetch.take(good)->width(), 2);
}

TEST_F(PicturePrefetchTest, APathTakenAgainOrNeverGivenIsReadWhenTaken)
{
    const std::string picture = writeBitmap("picture.bmp", 4, 0xFFFF0000);
    forms::PicturePrefetch prefetch({picture});
    EXPECT_EQ(prefetch.take(picture)->width(), 4);
    // The same path now holds a picture 7 wide; a result kept from the first take would still say
    // 4.
    writeBitmap("picture.bmp", 7, 0xFFFF0000);
    EXPECT_EQ(prefetch.take(picture)->width(), 7);
    // This path was not among those given to the constructor, so take has to read it itself.
    const std::string other = writeBitmap("other.bmp", 3, 0xFFFF0000);
    EXPECT_EQ(prefetch.take(other)->width(), 3);
}

TEST_F(PicturePrefetchTest, PicturesNeverTakenAreLeftBehindWithoutHarm)
{
    // The list below names this file twice with a missing one between them, so a repeated path and
    // a failure are also left behind.
    const std::string picture = writeBitmap("picture.bmp", 4, 0xFFFF0000);
    // left untaken: its destructor waits for the reading, which neither hangs nor leaks
    const forms::PicturePrefetch prefetch({picture, path("missing.bmp"), picture});
}

} // namespace
