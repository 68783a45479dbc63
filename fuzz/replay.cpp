// Replays inputs of one kind through the game's own loader, each twice with
// fresh memory filled unlike; prints each outcome. Fails when the two
// outcomes of an input differ.
//   fuzz-replay <bmp|gif|jpeg|number|settings|record|tape|wave> <file or folder>...
#include <cstdio>
#include <string>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "fuzz/outcome.h"
#include "support/memory_fill.h"

namespace {

// Takes one outcome while fresh memory holds the given fill: a pixel the decoder never wrote would
// keep the fill and so change the digest from one fill to the other.
std::string outcomeWithFill(int fill, const std::string& kind, const QByteArray& bytes)
{
    test_support::fillFreshMemoryWith(fill);
    const auto outcome =
        fuzzing::outcomeOf(kind, reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    test_support::fillFreshMemoryWith(0);
    return outcome.value_or("");
}

QStringList filesIn(const QString& path)
{
    // Anything but a file is walked as a folder; a path that does not exist gives an empty list,
    // which main reports.
    if (QFileInfo(path).isFile())
        return {path};
    QStringList files;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The directory walk promises no order, so sorting keeps the printed list the same between
    // runs.
    files.sort();
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || !fuzzing::outcomeOf(argv[1], nullptr, 0)) {
        std::fprintf(stderr, "usage: %s <bmp|gif|jpeg|number|settings|record|tape|wave> <file or folder>...\n",
                     argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    int inputs = 0, differing = 0;
    for (int i = 2; i < argc; ++i) {
        const QStringList files = filesIn(QString::fromLocal8Bit(argv[i]));
        if (files.isEmpty()) {
            std::fprintf(stderr, "no input in %s\n", argv[i]);
            return 2;
        }
        for (const QString& name : files) {
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
                return 2;
            }
            const QByteArray bytes = file.readAll();
            const std::string first = outcomeWithFill(0x11, kind, bytes);
            const std::string second = outcomeWithFill(0x55, kind, bytes);
            ++inputs;
            std::printf("%s: %s\n", qPrintable(name), first.c_str());
            if (first != second) {
                ++differing;
                std::printf("  DIFFERS with other memory: %s\n", second.c_str());
            }
        }
    }
    std::printf("%d inputs, %d differing between two fills of fresh memory\n", inputs, differing);
    return differing == 0 ? 0 : 1;
}
