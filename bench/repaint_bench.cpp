// A full repaint of the battle screen by the game's view next to its two
// baselines, each a widget rendered whole into a 753x537 image: the same
// frame painted the plain Qt way, and one blit of the finished frame. And how
// many pixels one walk step asks to repaint, tick by tick.
#include <QImage>
#include <QRegion>

#include <benchmark/benchmark.h>

#include "desktop/form_view.h"
#include "desktop/qt_convert.h"
#include "plain_frames.h"
#include "quiet_battle.h"

namespace {

void renderWhole(benchmark::State& state, QWidget& widget)
{
    QImage target(widget.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        widget.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_FullRepaint(benchmark::State& state)
{
    bench::QuietBattle b;
    desktop::FormView view(b.screen.form);
    renderWhole(state, view);
}

void BM_FullRepaintPlainQt(benchmark::State& state)
{
    bench::QuietBattle b;
    bench::PlainQtFrame plain(b.screen.form);
    renderWhole(state, plain);
}

void BM_FullRepaintOneBlit(benchmark::State& state)
{
    bench::QuietBattle b;
    desktop::FormView view(b.screen.form);
    bench::OneBlitFrame blit(bench::renderedFrame(view));
    renderWhole(state, blit);
}

// One step to the right in its three ticks: the area of the rectangles the
// form reports (overlaps counted twice) and of their union, which is what
// the view repaints, averaged per tick.
void BM_WalkStepPixels(benchmark::State& state)
{
    long long rectangles = 0, unions = 0;
    int ticks = 0;
    for (auto _ : state) {
        bench::QuietBattle b;
        b.screen.form.run([&] { b.screen.onArrowClick(battle::Direction::Right); });
        b.screen.form.takeChanges();
        while (b.screen.walkRightTimer.running()) {
            b.clock.advance(b.clock.nextDue() - b.clock.now());
            QRegion region;
            for (const forms::Rect& r : b.screen.form.takeChanges()) {
                rectangles += static_cast<long long>(r.width) * r.height;
                region += desktop::toQRect(r);
            }
            for (const QRect& r : region)
                unions += static_cast<long long>(r.width()) * r.height();
            ++ticks;
        }
    }
    state.counters["ticks"] = ticks;
    state.counters["rect_px_per_tick"] = static_cast<double>(rectangles) / ticks;
    state.counters["px_per_tick"] = static_cast<double>(unions) / ticks;
}

} // namespace

BENCHMARK(BM_FullRepaint);
BENCHMARK(BM_FullRepaintPlainQt);
BENCHMARK(BM_FullRepaintOneBlit);
BENCHMARK(BM_WalkStepPixels)->Iterations(1);
