/*
 * Gives windows and rich text one set of colours by three routes: a QPalette for widgets, a style
 * element for HTML text, and formats written into a finished QTextDocument. They share the
 * constants below, so one changed constant moves every route that uses it. No state is kept
 * between calls. The document must already hold its text, since text inserted later is not
 * visited.
 */
#include "desktop/panel_look.h"

#include <utility>
#include <vector>

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace desktop {

namespace {

// taken from the pictures: panel.jpg, message_screen.jpg, weapon_frame.gif, end_turn.gif
const QColor steel(58, 61, 68);         // the panel's plates
const QColor darkSteel(44, 48, 54);     // the panel's grooves
const QColor lightSteel(168, 174, 182); // the panel's bevels
const QColor screenGround(15, 30, 20);  // the message screen
const QColor screenText(214, 226, 214); // long text: the lime would tire the eyes, a pale green does not
const QColor lime(0, 255, 0);           // the readouts' captions
const QColor gold(250, 216, 116);       // the weapons' frame, light
const QColor buttonGold(255, 196, 64);  // "ХОД"
const QColor darkGold(162, 116, 31);    // the weapons' frame, shaded
const QColor teal(0, 128, 128);         // the readouts' numbers

} // namespace

QPalette panelPalette()
{
    // The two-colour constructor derives a value for every role; the loop overrides the named
    // ones, and roles it leaves out keep the derived colour.
    QPalette palette(steel, steel);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the three text roles differ when disabled: plain text falls to a darker grey
        // (brightness 182 / 1.4, about 130) and button text to dark gold.
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, steel);
        palette.setColor(group, QPalette::WindowText, disabled ? lightSteel.darker(140) : screenText);
        palette.setColor(group, QPalette::Base, screenGround);
        palette.setColor(group, QPalette::AlternateBase, darkSteel);
        palette.setColor(group, QPalette::Text, disabled ? lightSteel.darker(140) : screenText);
        palette.setColor(group, QPalette::PlaceholderText, lightSteel);
        palette.setColor(group, QPalette::Button, steel);
        palette.setColor(group, QPalette::ButtonText, disabled ? darkGold : buttonGold);
        palette.setColor(group, QPalette::BrightText, gold);
        palette.setColor(group, QPalette::Light, lightSteel);
        // The factors are percentages: lighter(130) lifts steel's brightness of 68 to about 88,
        // and darker(150) takes dark steel's 54 down to 36.
        palette.setColor(group, QPalette::Midlight, steel.lighter(130));
        palette.setColor(group, QPalette::Mid, darkSteel);
        palette.setColor(group, QPalette::Dark, darkSteel.darker(150));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Highlight, teal);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, lime);
        palette.setColor(group, QPalette::LinkVisited, lime.darker(130));
        palette.setColor(group, QPalette::ToolTipBase, screenGround);
        palette.setColor(group, QPalette::ToolTipText, lime);
    }
    return palette;
}

QString panelStyleElement()
{
    // One two-argument call fills every place: both %1 become #00ff00 and %2 becomes #fad874.
    return QStringLiteral("<style>h1, h2, h3 { color: %1; } a { color: %1; } b, strong, th { color: %2; }</style>")
        .arg(lime.name(), gold.name());
}

void colourLikeThePanel(QTextDocument& document)
{
    // the places first: changing a format splits and joins the fragments
    std::vector<std::pair<QTextCursor, QColor>> colours;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const bool heading = block.blockFormat().headingLevel() > 0;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A heading's fragments are taken whatever their weight, so a bold word inside a
            // heading comes out lime; elsewhere only bold or heavier text goes on.
            if (!heading && fragment.charFormat().fontWeight() < QFont::Bold)
                continue;
            QTextCursor place(&document);
            place.setPosition(fragment.position());
            // KeepAnchor leaves the anchor at the start: a fragment at 10 of length 5 selects 10
            // to 15.
            place.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            colours.emplace_back(place, heading ? lime : gold);
        }
    }
    // Only the root's direct child frames are looked at, so a table inside another table keeps its
    // own format.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderBrush(darkGold);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100)); // the names in one or two lines
        table->setFormat(format);
        // Row 0 is taken as the header, bold or not; its entries come after the text's, so gold
        // wins there.
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(0, column);
            QTextCursor place = cell.firstCursorPosition();
            place.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            colours.emplace_back(place, gold);
        }
    }
    for (auto& [place, colour] : colours) {
        // Merging sets the foreground alone, so weight, size and links survive.
        QTextCharFormat format;
        format.setForeground(colour);
        place.mergeCharFormat(format);
    }
}

} // namespace desktop
