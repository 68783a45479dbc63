// Metal surfaces shared by the panel pieces: brushed plates, bevels, rivets.
#pragma once

#include <cstdint>

#include <QImage>
#include <QRect>

#include "art/palette.h"

namespace art {

inline constexpr Ramp steel{qRgb(44, 48, 54), qRgb(92, 98, 106), qRgb(168, 174, 182)};
inline constexpr Ramp darkSteel{qRgb(26, 28, 32), qRgb(56, 60, 66), qRgb(104, 110, 118)};
inline constexpr Ramp gold{qRgb(112, 76, 18), qRgb(192, 146, 46), qRgb(250, 216, 116)};
// The sunk slots the weapon pictures lie in: a quiet mid grey, so the
// weapons, not their slots, catch the eye.
inline constexpr QRgb slotGrey = qRgb(104, 110, 118);

QImage blank(int width, int height, QRgb colour);
void fill(QImage& image, const QRect& area, QRgb colour);
// Horizontal brushed grain around the base colour; grain is the largest
// change of each channel.
void brushed(QImage& image, const QRect& area, QRgb base, int grain, std::uint32_t seed);
// A frame of the given width: raised looks lit from the top-left, sunk the other way.
void bevel(QImage& image, const QRect& area, const Ramp& ramp, int width, bool raised);
void rivet(QImage& image, int x, int y, const Ramp& ramp);
// Paints the corners outside a rounded rectangle of the given radius.
void cutCorners(QImage& image, int radius, QRgb outside);

} // namespace art
