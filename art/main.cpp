// krombat-art: draws every picture of the game from code, the same bytes on
// every run. Usage: krombat-art [--out <root>]  (default: the source tree)
#include <cstdio>
#include <exception>

#include <QGuiApplication>
#include <QStringList>

#include "art/contact_sheet.h"
#include "art/form_pictures.h"
#include "art/icon_set.h"
#include "art/output.h"
#include "art/run_time_pictures.h"

int main(int argc, char** argv)
{
    // No window is ever shown; the offscreen platform works without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString root = QStringLiteral(KROMBAT_SOURCE_DIR);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--out") && i + 1 < args.size()) {
            root = args[++i];
        } else {
            std::fprintf(stderr, "usage: krombat-art [--out <root>]\n");
            return 2;
        }
    }

    try {
        art::Output out(root);
        art::writeFormPictures(out);
        art::writeRunTimePictures(out);
        art::writeIconSet(out);
        art::writeContactSheet(out, QStringLiteral("art/contact-sheet.png"));
        std::printf("%zu pictures written under %s\n", out.written().size(), qPrintable(root));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "krombat-art: %s\n", e.what());
        return 1;
    }
    return 0;
}
