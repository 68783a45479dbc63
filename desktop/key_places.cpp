/*
 * A fixed table pairs US key codes with the Russian capital on the same key, and both public
 * functions look keys up in it through one linear search over the two columns. usKeyAtPlace
 * translates in one direction, onTheOtherLayout swaps to the opposite column and keeps the
 * modifiers. No value may stand in both columns, which holds as one is ASCII and the other
 * Cyrillic.
 */
#include "desktop/key_places.h"

#include <algorithm>
#include <iterator>

namespace desktop {

namespace {

struct KeyPlace {
    int us;           // the US layout's key (Qt's key code)
    char16_t russian; // the Russian layout's letter on it, as Qt reports it: the capital
};

// Every letter of the Russian layout on its US key.
constexpr KeyPlace places[] = {
    {Qt::Key_QuoteLeft, u'Ё'},
    {Qt::Key_Q, u'Й'},
    {Qt::Key_W, u'Ц'},
    {Qt::Key_E, u'У'},
    {Qt::Key_R, u'К'},
    {Qt::Key_T, u'Е'},
    {Qt::Key_Y, u'Н'},
    {Qt::Key_U, u'Г'},
    {Qt::Key_I, u'Ш'},
    {Qt::Key_O, u'Щ'},
    {Qt::Key_P, u'З'},
    {Qt::Key_BracketLeft, u'Х'},
    {Qt::Key_BracketRight, u'Ъ'},
    {Qt::Key_A, u'Ф'},
    {Qt::Key_S, u'Ы'},
    {Qt::Key_D, u'В'},
    {Qt::Key_F, u'А'},
    {Qt::Key_G, u'П'},
    {Qt::Key_H, u'Р'},
    {Qt::Key_J, u'О'},
    {Qt::Key_K, u'Л'},
    {Qt::Key_L, u'Д'},
    {Qt::Key_Semicolon, u'Ж'},
    {Qt::Key_Apostrophe, u'Э'},
    {Qt::Key_Z, u'Я'},
    {Qt::Key_X, u'Ч'},
    {Qt::Key_C, u'С'},
    {Qt::Key_V, u'М'},
    {Qt::Key_B, u'И'},
    {Qt::Key_N, u'Т'},
    {Qt::Key_M, u'Ь'},
    {Qt::Key_Comma, u'Б'},
    {Qt::Key_Period, u'Ю'},
};

const KeyPlace* placeOf(int qtKey)
{
    // The result points into the static table, so it stays valid; null means neither column has
    // the key.
    const auto found = std::find_if(std::begin(places), std::end(places),
                                    [qtKey](const KeyPlace& p) { return p.us == qtKey || p.russian == qtKey; });
    return found == std::end(places) ? nullptr : found;
}

} // namespace

int usKeyAtPlace(int qtKey)
{
    const KeyPlace* place = placeOf(qtKey);
    return place && place->russian == qtKey ? place->us : qtKey;
}

QKeySequence onTheOtherLayout(const QKeySequence& sequence)
{
    // An empty sequence must leave here, before element 0 is read.
    if (sequence.count() != 1)
        return {};
    const QKeyCombination keys = sequence[0];
    const KeyPlace* place = placeOf(keys.key());
    if (!place)
        return {};
    // Alt+Б matches the row of Key_Comma by its Russian side, so Alt+Comma comes out.
    const int other = place->us == keys.key() ? place->russian : place->us;
    return QKeySequence(QKeyCombination(keys.keyboardModifiers(), Qt::Key(other)));
}

} // namespace desktop
