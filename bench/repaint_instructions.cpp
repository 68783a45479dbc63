// Full repaints of the battle screen counted in instructions: run under
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect=countedRepaints
// it renders one of the widgets of repaint_bench (game, plain or blit) a
// given number of times after a warm-up, and callgrind counts only those.
// Before anything it checks that the three paint the same frame.
#include <cstdio>
#include <cstring>
#include <string>

#include <QApplication>
#include <QImage>

#include "desktop/form_view.h"
#include "plain_frames.h"
#include "quiet_battle.h"

__attribute__((noinline)) void countedRepaints(QWidget& widget, QImage& target, int times)
{
    for (int i = 0; i < times; ++i)
        widget.render(&target);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string which = argc > 1 ? argv[1] : "game";
    const int times = argc > 2 ? std::stoi(argv[2]) : 20;

    bench::QuietBattle b;
    desktop::FormView view(b.screen.form);
    bench::PlainQtFrame plain(b.screen.form);
    const QImage frame = bench::renderedFrame(view);
    bench::OneBlitFrame blit(frame);
    if (bench::renderedFrame(plain) != frame || bench::renderedFrame(blit) != frame) {
        std::fprintf(stderr, "repaint-instructions: the baselines do not paint the game's frame\n");
        return 1;
    }

    QWidget* widget = which == "plain" ? static_cast<QWidget*>(&plain)
                      : which == "blit" ? static_cast<QWidget*>(&blit)
                                        : static_cast<QWidget*>(&view);
    QImage target(widget->size(), QImage::Format_RGB32);
    countedRepaints(*widget, target, 0); // not inlined away, and nothing counted
    for (int i = 0; i < 3; ++i)
        widget->render(&target);
    countedRepaints(*widget, target, times);
    return 0;
}
