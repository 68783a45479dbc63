/*
 * Turns text into pixels from a built-in table of letter shapes. drawText walks the string, has
 * glyphFor find each letter's shape, and paints every set cell as a scaleX by scaleY block;
 * drawStamped runs it twice for a shadowed look. textWidth and textHeight compute the same layout
 * without drawing, so callers can centre text first, and their arithmetic must stay in step with
 * drawText.
 */
#include "art/pixel_font.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace art {

namespace {

struct Glyph {
    char16_t letter;
    // Top to bottom, '#' marks a painted cell. drawText reads columns 0 to 4 without a length
    // check, so each string needs five characters.
    std::array<const char*, 7> rows;
};

constexpr Glyph glyphs[] = {
    {u'А', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {u'Б', {"#####", "#....", "#....", "####.", "#...#", "#...#", "####."}},
    {u'Д', {".###.", ".#.#.", ".#.#.", ".#.#.", ".#.#.", "#####", "#...#"}},
    {u'Ж', {"#.#.#", "#.#.#", "#.#.#", ".###.", "#.#.#", "#.#.#", "#.#.#"}},
    {u'З', {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
    {u'И', {"#...#", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#"}},
    {u'Н', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {u'О', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {u'Р', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {u'С', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {u'Т', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {u'Х', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    // Latin capitals without a Cyrillic twin
    {u'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {u'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {u'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {u'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {u'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {u'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {u'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {u'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
    {u'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {u'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {u'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};

// Latin capitals drawn as the Cyrillic letter of the same shape.
constexpr std::pair<char16_t, char16_t> twins[] = {
    {u'A', u'А'}, {u'C', u'С'}, {u'H', u'Н'}, {u'O', u'О'}, {u'P', u'Р'}, {u'T', u'Т'}, {u'X', u'Х'},
};

const Glyph& glyphFor(QChar c)
{
    // Swaps a Latin capital for its twin before the search, so both spellings share one drawing.
    // No twin's result is itself a Latin key, so at most one swap happens.
    for (const auto& [latin, cyrillic] : twins)
        if (c.unicode() == latin)
            c = QChar(cyrillic);
    for (const Glyph& g : glyphs)
        if (g.letter == c.unicode())
            return g;
    // Lower-case letters, digits and punctuation end up here too, as matching is exact.
    throw std::runtime_error("no glyph for letter " + QString(c).toStdString());
}

} // namespace

int textWidth(const QString& text, const Lettering& style)
{
    // Without this an empty string would give a negative width, -gap * scaleX.
    if (text.isEmpty())
        return 0;
    // Gaps count only between letters: three letters at scaleX 2 and gap 1 take (15 + 2) * 2 = 34
    // pixels.
    return (text.size() * 5 + (text.size() - 1) * style.gap) * style.scaleX;
}

int textHeight(const Lettering& style) { return 7 * style.scaleY; }

void drawText(QImage& image, int x, int y, const QString& text, QRgb colour, const Lettering& style)
{
    int left = x;
    for (QChar c : text) {
        // A space has no glyph and would throw, so it only advances the pen.
        if (c != QChar(' ')) {
            const Glyph& g = glyphFor(c);
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col) {
                    if (g.rows[row][col] != '#')
                        continue;
                    for (int j = 0; j < style.scaleY; ++j)
                        for (int i = 0; i < style.scaleX; ++i) {
                            const int px = left + col * style.scaleX + i, py = y + row * style.scaleY + j;
                            // Clips pixel by pixel, so text may run over the image's edge.
                            if (image.rect().contains(px, py))
                                image.setPixel(px, py, colour);
                        }
                }
        }
        // The gap is scaled with the letter: at scaleX 2 and gap 1 the step is 12 pixels.
        left += (5 + style.gap) * style.scaleX;
    }
}

void drawStamped(QImage& image, int x, int y, const QString& text, QRgb face, QRgb shadow, const Lettering& style)
{
    // The shadow goes first so the face covers it where they overlap. Its offset is one image
    // pixel at any scale, so it reaches one pixel beyond textWidth and textHeight.
    drawText(image, x + 1, y + 1, text, shadow, style);
    drawText(image, x, y, text, face, style);
}

} // namespace art
