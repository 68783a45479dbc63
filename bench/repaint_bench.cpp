// A full repaint of the battle screen next to the ground picture alone, both
// drawn by the game's own view (desktop::FormView) into a 753x537 image; and
// how many pixels one walk step asks to repaint, tick by tick.
#include <QImage>
#include <QRegion>

#include <benchmark/benchmark.h>

#include "desktop/form_view.h"
#include "desktop/qt_convert.h"
#include "quiet_battle.h"

namespace {

void renderWhole(benchmark::State& state, forms::Form& form)
{
    desktop::FormView view(form);
    QImage target(form.clientWidth, form.clientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        view.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_FullRepaint(benchmark::State& state)
{
    bench::QuietBattle b;
    renderWhole(state, b.screen.form);
}

// The same client area with nothing on it but the ground.
void BM_FullRepaintBaseline(benchmark::State& state)
{
    forms::VirtualClock clock;
    bench::SilentReport report;
    forms::Form form(clock, report);
    form.clientWidth = battle::windowWidth;
    form.clientHeight = battle::windowHeight;
    form.add<forms::Image>("ground", forms::Rect{0, 0, 753, 441}, false, false)
        .setPicture(forms::Picture::load(KROMBAT_SOURCE_DIR "/battle/form_pictures/ground.jpg"));
    renderWhole(state, form);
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
        b.screen.form.run([&] { b.screen.onArrowRightClick(); });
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
BENCHMARK(BM_FullRepaintBaseline);
BENCHMARK(BM_WalkStepPixels)->Iterations(1);
