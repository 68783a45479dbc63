// The look of the game's own windows beside the battle ("Как играть", "О
// программе"): the colours of the battle's panel (pics/ and battle/layout.cpp),
// its dark steel around, the message screen's green-black under the text,
// lime headings and gold for what stands out, as on the weapons' frame.
#pragma once

#include <QPalette>
#include <QString>

class QTextDocument;

namespace desktop {

// The panel's colours for a window of ours and every widget in it.
QPalette panelPalette();

// A <style> element that gives rich text on that palette the same colours:
// put before the text of a label (Qt colours its links apart from the palette).
QString panelStyleElement();

// A document shown on that palette (Markdown as Qt reads it): headings lime,
// bold words and table headers gold, tables ruled in the frame's dark gold.
void colourLikeThePanel(QTextDocument& document);

} // namespace desktop
