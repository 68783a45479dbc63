// One animation tick, picture load included, next to Qt decoding the same
// bitmap and nothing more. Each tick goes through its running timer, as the
// timer service delivers it; the counters are set first so that every
// iteration is the tick that loads a picture.
#include <string>

#include <QImage>

#include <benchmark/benchmark.h>

#include "quiet_battle.h"

namespace {

const std::string pics = KROMBAT_PICS_DIR;

void decode(benchmark::State& state, const std::string& name)
{
    const QString path = QString::fromStdString(pics + name);
    for (auto _ : state) {
        QImage image(path, "BMP");
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A walk step to the right, its first frame (an/go1p.bmp).
void BM_WalkTick(benchmark::State& state)
{
    bench::QuietBattle b;
    battle::BattleScreen& screen = b.screen;
    screen.walkRightTimer.setInterval(screen.speed + 50);
    const int left = screen.playerFrame.left();
    for (auto _ : state) {
        screen.stepFrame = 1;
        screen.playerFrame.setLeft(left);
        screen.walkRightTimer.tick();
        benchmark::DoNotOptimize(screen.form.takeChanges());
    }
}
void BM_WalkTickBaseline(benchmark::State& state) { decode(state, "an/go1p.bmp"); }

// The plasma gun's first frame (an/gs1p.bmp).
void BM_ShotTick(benchmark::State& state)
{
    bench::QuietBattle b;
    battle::BattleScreen& screen = b.screen;
    screen.shotTimer.setInterval(125);
    for (auto _ : state) {
        screen.shotFrame = 1;
        screen.shotTimer.tick();
        benchmark::DoNotOptimize(screen.form.takeChanges());
    }
}
void BM_ShotTickBaseline(benchmark::State& state) { decode(state, "an/gs1p.bmp"); }

// A frame of the background duel's strike (an/dch2.bmp).
void BM_DuelTick(benchmark::State& state)
{
    bench::QuietBattle b;
    battle::BattleScreen& screen = b.screen;
    screen.clawBeastStrikeTimer.setInterval(screen.speed + 25);
    for (auto _ : state) {
        screen.strikeFrame = 2;
        screen.clawBeastStrikeTimer.tick();
        benchmark::DoNotOptimize(screen.form.takeChanges());
    }
}
void BM_DuelTickBaseline(benchmark::State& state) { decode(state, "an/dch2.bmp"); }

} // namespace

BENCHMARK(BM_WalkTick);
BENCHMARK(BM_WalkTickBaseline);
BENCHMARK(BM_ShotTick);
BENCHMARK(BM_ShotTickBaseline);
BENCHMARK(BM_DuelTick);
BENCHMARK(BM_DuelTickBaseline);
