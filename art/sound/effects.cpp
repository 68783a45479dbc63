#include "art/sound/effects.h"

#include <cmath>
#include <numbers>

namespace sound {

namespace {

using std::numbers::pi;

// A boot on dry ground: a dull thump and a short scuff of grit.
Samples step()
{
    Noise grit(11);
    Oscillator body;
    Filter dust, low;
    return render(0.16, [&](double t) {
        const double thump = body.sine(95 - 200 * t) * strike(t, 0.002, 0.025);
        const double scuff = dust.bandPass(grit.next(), 1400, 0.9) * strike(t, 0.004, 0.03);
        return low.lowPass(0.9 * thump + 1.6 * scuff, 3000);
    });
}

// A charged bolt: a bright zap falling fast in pitch over a crackle, then a
// low hum that dies away.
Samples plasmaShot()
{
    Noise crackle(23);
    Oscillator zap, sub, wobble;
    Filter sizzle;
    return render(0.62, [&](double t) {
        const double pitch = 180 + 1700 * std::exp(-t / 0.06);
        const double tone = 0.5 * zap.saw(pitch);
        const double hum = sub.sine(70 + 25 * wobble.sine(9)) * strike(t, 0.01, 0.16);
        const double fizz = sizzle.highPass(crackle.next(), 2500) * strike(t, 0.001, 0.05);
        return tone * strike(t, 0.002, 0.09) + 0.7 * hum + 0.5 * fizz;
    });
}

// One round of the minigun: a sharp crack and a short knock of the barrel.
Samples minigunRound()
{
    Noise powder(37);
    Oscillator knock;
    Filter crack;
    return render(0.09, [&](double t) {
        const double c = crack.bandPass(powder.next(), 2200, 0.7) * strike(t, 0.0005, 0.012);
        const double k = knock.sine(160 - 400 * t) * strike(t, 0.001, 0.02);
        return 1.8 * c + 0.8 * k;
    });
}

// A round or bolt striking a body: a heavy, low blow.
Samples hit()
{
    Noise flesh(41);
    Oscillator blow;
    Filter thud;
    return render(0.26, [&](double t) {
        const double b = blow.sine(120 * std::exp(-t / 0.08) + 45) * strike(t, 0.002, 0.07);
        const double n = thud.lowPass(flesh.next(), 900) * strike(t, 0.001, 0.03);
        return b + 1.2 * n;
    });
}

// A voice through two formants: a glottal saw with a slight tremble.
Samples voice(double seconds, double fromHz, double toHz, double f1, double f2, double breath, double growl,
              std::uint32_t seed, double attack, double tau)
{
    Noise air(seed);
    Oscillator folds, tremble, rasp;
    Filter first, second, hiss;
    return render(seconds, [&](double t) {
        const double hz = fromHz + (toHz - fromHz) * t / seconds + 4 * tremble.sine(6);
        const double roughness = 1 + growl * rasp.sine(31);
        const double source = folds.saw(hz) * roughness + breath * air.next();
        const double formed = first.bandPass(source, f1, 4) + 0.6 * second.bandPass(source, f2, 6);
        return (formed + 0.2 * hiss.highPass(air.next() * breath, 3000)) * strike(t, attack, tau);
    });
}

// The soldiers' grunt of pain: short, chesty, falling.
Samples soldierCry() { return voice(0.42, 135, 95, 520, 1250, 0.15, 0.25, 53, 0.03, 0.14); }

// The claw beast's roar: low, rough and long.
Samples clawBeastCry() { return voice(0.95, 85, 60, 380, 900, 0.5, 0.8, 59, 0.08, 0.35); }

// The lizard's hissing screech: a high squeal over a hiss.
Samples lizardCry()
{
    Noise spit(61);
    Oscillator squeal, vibrato;
    Filter hiss, throat;
    return render(0.7, [&](double t) {
        const double hz = 900 + 500 * (t / 0.7) + 60 * vibrato.sine(14);
        const double s = throat.bandPass(squeal.saw(hz), 1800, 3) * strike(t, 0.05, 0.2);
        const double h = hiss.bandPass(spit.next(), 5000, 1.5) * strike(t, 0.01, 0.25);
        return s + 0.8 * h;
    });
}

// A body falling: a first knock, a heavier one, a little dust settling.
Samples fall()
{
    Samples s = render(0.6, [](double) { return 0.0; });
    mixInto(s, hit(), 0.0, 0.6);
    mixInto(s, hit(), 0.14, 1.0);
    Noise dust(67);
    Filter settle;
    mixInto(s, render(0.4, [&](double t) { return settle.lowPass(dust.next(), 1500) * strike(t, 0.02, 0.1); }), 0.15,
            0.5);
    s.resize(static_cast<std::size_t>(samplesIn(0.6)));
    return s;
}

// A claw through the air: a swish rising in pitch, then a tearing scrape.
Samples clawStrike()
{
    Noise air(71), tear(73);
    Filter swish, scrape;
    return render(0.32, [&](double t) {
        const double centre = 600 + 4000 * std::min(t / 0.18, 1.0);
        const double whoosh = swish.bandPass(air.next(), centre, 2.5) * std::sin(pi * std::min(t / 0.2, 1.0));
        const double rip = t < 0.16 ? 0 : scrape.bandPass(tear.next(), 2600, 1.2) * strike(t - 0.16, 0.003, 0.04);
        return 1.4 * whoosh + 1.6 * rip;
    });
}

// The end-turn button: a short dry click with a little ring.
Samples endTurnClick()
{
    Noise tick(79);
    Oscillator ring;
    // the contact closes a few milliseconds in, after the fade-in
    return render(0.07, [&](double t) {
        if (t < 0.003)
            return 0.0;
        t -= 0.003;
        return ring.sine(2100) * strike(t, 0.0005, 0.008) + 0.4 * tick.next() * strike(t, 0.0002, 0.002);
    });
}

// A move refused: two soft, low notes falling a fourth, short and dull,
// unlike any sound of the battle.
Samples refused()
{
    Oscillator first, second;
    Filter soft;
    return render(0.16, [&](double t) {
        double low = first.square(220) * strike(t, 0.004, 0.03);
        if (t >= 0.07)
            low += second.square(165) * strike(t - 0.07, 0.004, 0.03);
        return soft.lowPass(low, 900);
    });
}

// The end of the battle: three falling notes over a low drone.
Samples battleEnd()
{
    Samples s = render(1.4, [](double) { return 0.0; });
    const double notes[3] = {293.66, 246.94, 196.0}; // D4, B3, G3
    for (int i = 0; i < 3; ++i) {
        Oscillator tone, octave;
        const double hz = notes[i];
        const double length = i == 2 ? 0.9 : 0.3;
        mixInto(s,
                render(length,
                       [&](double t) {
                           return (0.7 * tone.square(hz) * 0.3 + 0.5 * octave.sine(hz / 2)) *
                                  strike(t, 0.01, i == 2 ? 0.35 : 0.12);
                       }),
                0.25 * i, 0.8);
    }
    Oscillator drone;
    mixInto(s, render(1.4, [&](double t) { return drone.sine(98) * std::sin(pi * t / 1.4); }), 0.0, 0.3);
    s.resize(static_cast<std::size_t>(samplesIn(1.4)));
    return s;
}

Samples raw(forms::Sound which)
{
    using forms::Sound;
    switch (which) {
    case Sound::Step: return step();
    case Sound::PlasmaShot: return plasmaShot();
    case Sound::MinigunRound: return minigunRound();
    case Sound::Hit: return hit();
    case Sound::SoldierCry: return soldierCry();
    case Sound::ClawBeastCry: return clawBeastCry();
    case Sound::LizardCry: return lizardCry();
    case Sound::Fall: return fall();
    case Sound::ClawStrike: return clawStrike();
    case Sound::EndTurnClick: return endTurnClick();
    case Sound::BattleEnd: return battleEnd();
    case Sound::Refused: return refused();
    }
    return {};
}

} // namespace

Samples effect(forms::Sound which)
{
    return finish(raw(which), which == forms::Sound::Refused ? quietPeakDbfs : peakDbfs);
}

} // namespace sound
