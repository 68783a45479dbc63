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
//   picture-check size <image> <w> <h>
//     The image is w x h pixels.
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int usage()
{
    std::fputs("usage: picture-check drawn <screenshot> <picture> <x> <y> <scale> [<w> <h>] [<px> <py>]\n"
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

int drawn(int argc, char** argv)
{
    const QImage shot = load(argv[2]);
    const QImage picture = load(argv[3]);
    const int x = std::atoi(argv[4]), y = std::atoi(argv[5]), scale = std::atoi(argv[6]);
    int w = picture.width(), h = picture.height(), px = 0, py = 0;
    if (argc >= 9)
        w = std::atoi(argv[7]), h = std::atoi(argv[8]);
    if (argc >= 11)
        px = std::atoi(argv[9]), py = std::atoi(argv[10]);
    w = std::min(w, picture.width() - px);
    h = std::min(h, picture.height() - py);
    if (scale < 1 || w <= 0 || h <= 0)
        return usage();

    const bool bitmap = QString::fromLocal8Bit(argv[3]).endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
    const QRgb key = picture.pixel(0, picture.height() - 1);
    long compared = 0, wrong = 0;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const QRgb want = picture.pixel(px + i, py + j);
            if (qAlpha(want) < 255 || (bitmap && want == key))
                continue;
            ++compared;
            for (int b = 0; b < scale; ++b) {
                for (int a = 0; a < scale; ++a) {
                    const int sx = x + i * scale + a, sy = y + j * scale + b;
                    const QRgb got = shot.rect().contains(sx, sy) ? shot.pixel(sx, sy) : 0;
                    if ((got & 0xffffff) == (want & 0xffffff))
                        continue;
                    if (++wrong <= 8)
                        std::fprintf(stderr, "  picture pixel %d,%d is %s; at %d,%d on the screen: %s\n", px + i,
                                     py + j, qPrintable(hex(want)), sx, sy, qPrintable(hex(got)));
                    // one wrong pixel of a block is enough to count the block
                    a = b = scale;
                }
            }
        }
    }
    if (compared < 20) {
        std::fprintf(stderr, "%s: only %ld pixels to compare\n", argv[3], compared);
        return 1;
    }
    if (wrong == 0)
        return 0;
    std::fprintf(stderr, "%s at %d,%d (x%d): %ld of %ld pixels differ\n", argv[3], x, y, scale, wrong, compared);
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
    return usage();
}
