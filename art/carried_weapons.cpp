#include "art/carried_weapons.h"

namespace art {

using namespace colours;

QPoint drawPlasmaGun(Sprite& s, QPoint g)
{
    const int x = g.x(), y = g.y();
    s.box(x - 7, y - 3, 5, 3, darkMetal.base); // stock against the shoulder
    s.box(x - 7, y - 3, 5, 1, darkMetal.light);
    s.shadedBox(x - 3, y - 4, 10, 5, gunMetal); // receiver
    s.box(x - 2, y - 6, 8, 2, darkMetal.dark);  // coil housing
    s.box(x - 1, y - 6, 2, 2, plasma.base);     // glowing cells
    s.box(x + 2, y - 6, 2, 2, plasma.base);
    s.dot(x + 5, y - 6, plasma.light);
    s.box(x, y + 1, 2, 3, darkMetal.base);    // grip
    s.box(x + 7, y - 3, 6, 2, gunMetal.base); // barrel
    s.box(x + 7, y - 3, 6, 1, gunMetal.light);
    s.box(x + 9, y - 4, 1, 4, darkMetal.dark);  // cooling fin
    s.box(x + 13, y - 4, 2, 4, darkMetal.base); // emitter ring
    s.dot(x + 15, y - 3, plasma.base);
    s.dot(x + 15, y - 2, plasma.dark);
    return {x + 16, y - 3};
}

QPoint drawMinigun(Sprite& s, QPoint g)
{
    const int x = g.x(), y = g.y();
    s.shadedBox(x - 3, y - 5, 10, 7, gunMetal);             // motor housing
    s.line({x - 1, y - 6}, {x + 4, y - 6}, darkMetal.base); // carrying handle
    s.dot(x - 1, y - 5, darkMetal.base);
    s.dot(x + 4, y - 5, darkMetal.base);
    s.box(x - 5, y - 3, 2, 4, darkMetal.base); // rear grip
    for (int row = 0; row < 3; ++row) {        // barrels, bound twice
        s.box(x + 7, y - 4 + 2 * row, 12, 1, row == 0 ? darkMetal.light : darkMetal.base);
        s.box(x + 7, y - 3 + 2 * row, 12, 1, darkMetal.dark);
    }
    s.box(x + 10, y - 5, 2, 8, gunMetal.base);
    s.box(x + 16, y - 5, 2, 8, gunMetal.base);
    s.box(x - 2, y + 2, 6, 3, leather.base); // ammunition box
    s.box(x - 2, y + 2, 6, 1, leather.light);
    return {x + 19, y - 2};
}

} // namespace art
