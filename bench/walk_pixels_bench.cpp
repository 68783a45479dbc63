// How many pixels one walk step asks to repaint, tick by tick.
#include <QRegion>

#include <benchmark/benchmark.h>

#include "desktop/qt_convert.h"
#include "quiet_battle.h"

namespace {

// One step to the right in its three ticks: the area of the rectangles the
// form reports (overlaps counted twice) and of their union, which is what
// the view repaints, averaged per tick.
void BM_WalkStepPixels(benchmark::State& state)
{
    long long rectangles = 0, unions = 0;
    int ticks = 0;
    for (auto _ : state) {
        bench::QuietBattle b;
        b.screen.form.run([&] { b.screen.step(battle::Direction::Right); });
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

BENCHMARK(BM_WalkStepPixels)->Iterations(1);
