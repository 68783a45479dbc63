// Colours shared by every picture of the game.
//
// Sprites are stored as 24-bit bitmaps whose background is the key colour
// magenta (255, 0, 255); the game takes the colour of a bitmap's bottom-left
// pixel as see-through, so no figure may ever use pure magenta. The panel
// frames use white (255, 255, 255) the same way, so they never use pure white.
#pragma once

#include <QRgb>

namespace art {

inline constexpr QRgb keyColour = qRgb(255, 0, 255);
inline constexpr QRgb frameKey = qRgb(255, 255, 255);
inline constexpr QRgb clear = 0x00000000u;

// Dark, middle and light tone of one material: pixel shading uses all three.
struct Ramp {
    QRgb dark;
    QRgb base;
    QRgb light;
};

namespace colours {
inline constexpr QRgb ink = qRgb(22, 18, 20); // outline of every figure
inline constexpr Ramp armour{qRgb(56, 68, 38), qRgb(94, 110, 60), qRgb(140, 156, 92)};
inline constexpr Ramp suit{qRgb(50, 52, 62), qRgb(84, 86, 98), qRgb(120, 122, 136)};
inline constexpr Ramp boots{qRgb(44, 32, 24), qRgb(74, 54, 38), qRgb(104, 78, 56)};
inline constexpr Ramp leather{qRgb(78, 48, 26), qRgb(114, 74, 40), qRgb(150, 104, 60)};
inline constexpr Ramp gunMetal{qRgb(52, 56, 66), qRgb(92, 98, 112), qRgb(150, 158, 172)};
inline constexpr Ramp darkMetal{qRgb(38, 40, 48), qRgb(68, 72, 82), qRgb(104, 110, 122)};
inline constexpr Ramp visor{qRgb(24, 120, 140), qRgb(60, 214, 226), qRgb(196, 250, 252)};
inline constexpr Ramp plasma{qRgb(30, 170, 90), qRgb(90, 250, 150), qRgb(220, 255, 230)};
inline constexpr Ramp flash{qRgb(230, 110, 20), qRgb(255, 196, 40), qRgb(255, 250, 200)};
inline constexpr Ramp brass{qRgb(140, 96, 30), qRgb(200, 150, 50), qRgb(250, 214, 110)};
inline constexpr Ramp blood{qRgb(70, 10, 10), qRgb(120, 20, 18), qRgb(160, 40, 30)};
inline constexpr Ramp beastHide{qRgb(78, 60, 48), qRgb(120, 96, 72), qRgb(162, 134, 100)};
inline constexpr Ramp beastBelly{qRgb(120, 96, 70), qRgb(164, 136, 98), qRgb(198, 172, 128)};
inline constexpr Ramp bone{qRgb(150, 138, 110), qRgb(214, 204, 174), qRgb(246, 240, 220)};
inline constexpr Ramp scales{qRgb(38, 98, 84), qRgb(64, 152, 118), qRgb(128, 206, 154)};
inline constexpr Ramp scalesBelly{qRgb(120, 130, 80), qRgb(170, 176, 110), qRgb(210, 212, 150)};
inline constexpr QRgb eye = qRgb(255, 214, 40);
inline constexpr QRgb mouth = qRgb(90, 14, 24);
} // namespace colours

} // namespace art
