// Seeded pseudo-randomness: every picture is drawn from fixed seeds, so a run
// of the tool always gives the same bytes.
#pragma once

#include <cstdint>

namespace art {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    std::uint32_t next();
    // In [lo, hi], both ends included.
    int range(int lo, int hi);
    // In [0, 1).
    double unit();

private:
    std::uint32_t state_;
};

// A hash of a lattice point: the same point always gives the same value.
double latticeValue(int x, int y, std::uint32_t seed);
// Smooth value noise in [0, 1) at a real point.
double valueNoise(double x, double y, std::uint32_t seed);
// Several octaves of value noise, largest scale first, in [0, 1).
double layeredNoise(double x, double y, double scale, int octaves, std::uint32_t seed);

} // namespace art
