// picture-check: compares a screenshot of the running game with the pictures
// it draws, for the tests of installed and packaged copies.
//
//   picture-check drawn <screenshot> <picture> <x> <y> <scale> [<w> <h>] [<px> <py>]
//     The picture (cut to w x h, from px, py within it) is on the screenshot
//     with its top-left corner at the physical point x, y, every picture pixel
//     a scale x scale block of exactly its colour. Pixels of a bitmap's
//     see-through colour (that of its bottom-left pixel) and the transparent
//     pixels of a GIF are not compared. Ends with 0 if every compared pixel
//     matches.
//   picture-check find <screenshot> <picture> [<w> <h>]
//     Prints "x y" for every place of the screenshot where the picture (cut
//     to w x h) is drawn at scale 1, compared as by `drawn`; ends with 0 if
//     there is exactly one.
//   picture-check size <image> <w> <h>
//     The image is w x h pixels.
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int usage()
{
    std::fputs("usage: picture-check drawn <screenshot> <picture> <x> <y> <scale> [<w> <h>] [<px> <py>]\n"
               "       picture-check find <screenshot> <picture> [<w> <h>]\n"
               "       picture-check size <image> <w> <h>\n",
               stderr);
    return 2;
}

QImage load(const char* path)
{
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::fprintf(stderr, "picture-check: cannot read %s\n", path);
        std::exit(2);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString hex(QRgb colour) { return QColor(colour).name(); }

int size(char** argv)
{
    const QImage image = load(argv[2]);
    const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
    if (image.width() == w && image.height() == h)
        return 0;
    std::fprintf(stderr, "%s is %dx%d, not %dx%d\n", argv[2], image.width(), image.height(), w, h);
    return 1;
}

// A picture cut to w x h from px, py, and which of its pixels are compared.
struct Cut {
    QImage picture;
    int w, h, px = 0, py = 0;
    bool bitmap;
    QRgb key;

    Cut(const char* path, int width, int height, int x, int y)
        : picture(load(path)), w(width), h(height), px(x), py(y),
          bitmap(QString::fromLocal8Bit(path).endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)),
          key(picture.pixel(0, picture.height() - 1))
    {
        w = std::min(w, picture.width() - px);
        h = std::min(h, picture.height() - py);
    }
    bool compared(QRgb pixel) const { return qAlpha(pixel) == 255 && !(bitmap && pixel == key); }
};

// A channel may come back one lower: a Wayland compositor can keep the
// window in 10 bits a channel, and 8 -> 10 -> 8 bits does not always return.
bool alike(QRgb got, QRgb want)
{
    const auto near = [](int a, int b) { return a == b || a == b - 1; };
    return near(qRed(got), qRed(want)) && near(qGreen(got), qGreen(want)) && near(qBlue(got), qBlue(want));
}

// How many compared picture pixels are not drawn at x, y of the shot, each a
// scale x scale block; counting stops past `enough`; the first few are told
// when `tell` is set.
long wrongPixels(const QImage& shot, const Cut& cut, int x, int y, int scale, long enough, bool tell)
{
    long wrong = 0;
    for (int j = 0; j < cut.h; ++j) {
        for (int i = 0; i < cut.w; ++i) {
            const QRgb want = cut.picture.pixel(cut.px + i, cut.py + j);
            if (!cut.compared(want))
                continue;
            for (int b = 0; b < scale; ++b) {
                for (int a = 0; a < scale; ++a) {
                    const int sx = x + i * scale + a, sy = y + j * scale + b;
                    const QRgb got = shot.rect().contains(sx, sy) ? shot.pixel(sx, sy) : 0;
                    if (alike(got, want))
                        continue;
                    if (++wrong <= 8 && tell)
                        std::fprintf(stderr, "  picture pixel %d,%d is %s; at %d,%d on the screen: %s\n", cut.px + i,
                                     cut.py + j, qPrintable(hex(want)), sx, sy, qPrintable(hex(got)));
                    if (wrong >= enough)
                        return wrong;
                    // one wrong pixel of a block is enough to count the block
                    a = b = scale;
                }
            }
        }
    }
    return wrong;
}

bool enoughToCompare(const Cut& cut, const char* path)
{
    long compared = 0;
    for (int j = 0; j < cut.h; ++j)
        for (int i = 0; i < cut.w; ++i)
            compared += cut.compared(cut.picture.pixel(cut.px + i, cut.py + j));
    if (compared >= 20)
        return true;
    std::fprintf(stderr, "%s: only %ld pixels to compare\n", path, compared);
    return false;
}

int drawn(int argc, char** argv)
{
    const QImage shot = load(argv[2]);
    const int x = std::atoi(argv[4]), y = std::atoi(argv[5]), scale = std::atoi(argv[6]);
    const int w = argc >= 9 ? std::atoi(argv[7]) : INT_MAX, h = argc >= 9 ? std::atoi(argv[8]) : INT_MAX;
    const Cut cut(argv[3], w, h, argc >= 11 ? std::atoi(argv[9]) : 0, argc >= 11 ? std::atoi(argv[10]) : 0);
    if (scale < 1 || cut.w <= 0 || cut.h <= 0)
        return usage();
    if (!enoughToCompare(cut, argv[3]))
        return 1;
    const long wrong = wrongPixels(shot, cut, x, y, scale, LONG_MAX, true);
    if (wrong == 0)
        return 0;
    std::fprintf(stderr, "%s at %d,%d (x%d): %ld pixels differ\n", argv[3], x, y, scale, wrong);
    return 1;
}

int find(int argc, char** argv)
{
    const QImage shot = load(argv[2]);
    const Cut cut(argv[3], argc == 6 ? std::atoi(argv[4]) : INT_MAX, argc == 6 ? std::atoi(argv[5]) : INT_MAX, 0, 0);
    if (cut.w <= 0 || cut.h <= 0)
        return usage();
    if (!enoughToCompare(cut, argv[3]))
        return 1;
    int found = 0;
    for (int y = 0; y + cut.h <= shot.height(); ++y)
        for (int x = 0; x + cut.w <= shot.width(); ++x)
            if (wrongPixels(shot, cut, x, y, 1, 1, false) == 0) {
                std::printf("%d %d\n", x, y);
                ++found;
            }
    if (found == 1)
        return 0;
    std::fprintf(stderr, "%s is drawn %d times on %s, not once\n", argv[3], found, argv[2]);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // JPEG and GIF are read through Qt's plugins, found by the application object
    QCoreApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "size") == 0)
        return size(argv);
    if ((argc == 7 || argc == 9 || argc == 11) && std::strcmp(argv[1], "drawn") == 0)
        return drawn(argc, argv);
    if ((argc == 4 || argc == 6) && std::strcmp(argv[1], "find") == 0)
        return find(argc, argv);
    return usage();
}
