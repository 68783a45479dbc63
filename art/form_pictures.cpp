/*
 * Draws the form's pictures, saves each through the shared Output, and then lists them in a Qt
 * resource file. The list is not kept by hand: it is filtered from the paths Output reports as
 * written, so a picture added among the others is listed too. That makes the order matter, with
 * the resource file last.
 */
#include "art/form_pictures.h"

#include <stdexcept>

#include <QFile>

#include "art/direction_cross.h"
#include "art/ground.h"
#include "art/icon.h"
#include "art/inscriptions.h"
#include "art/palette.h"
#include "art/panel_pieces.h"
#include "art/plates.h"
#include "art/weapon_pictures.h"

namespace art {

namespace {

// The closing slash is needed: file names are appended directly, and the same length is later cut
// off to get them back.
const QString folder = QStringLiteral("battle/form_pictures/");

void writeResourceFile(Output& out, const std::vector<QString>& names)
{
    QString text = QStringLiteral("<RCC>\n  <qresource prefix=\"/form\">\n");
    // The source path is relative to the resource file's own directory, battle/, while the alias
    // drops form_pictures/, so icon.png is opened as :/form/icon.png.
    for (const QString& name : names)
        text += QStringLiteral("    <file alias=\"%1\">form_pictures/%1</file>\n").arg(name);
    text += QStringLiteral("  </qresource>\n</RCC>\n");
    QFile file(out.absolute(QStringLiteral("battle/form_pictures.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write the resource file");
}

} // namespace

void writeFormPictures(Output& out)
{
    out.jpeg(folder + "ground.jpg", ground());
    out.jpeg(folder + "panel.jpg", panel());
    out.gif(folder + "weapon_frame.gif", weaponFrame());
    out.jpeg(folder + "plasma_gun.jpg", plasmaGunPicture());
    out.jpeg(folder + "minigun.jpg", minigunPicture());
    out.jpeg(folder + "message_screen.jpg", messageScreen());
    // the pictures with words, in every language
    for (const Inscriptions& words : inscriptionSets()) {
        // The set's folder is joined without a separator, so it has to bring its own slash, as in
        // en/, or be empty for names directly under the main folder.
        const QString set = folder + words.folder;
        out.bmp(set + "hp_frame.bmp", hitPointFrame(words));
        out.bmp(set + "range_frame.bmp", rangeFrame(words));
        out.gif(set + "end_turn.gif", endTurnPlate(words.endTurn, false), keyColour);
        out.bmp(set + "plate_a.bmp", smallPlate(words.plateA, qRgb(255, 196, 64)));
        out.bmp(set + "plate_b.bmp", smallPlate(words.plateB, qRgb(120, 230, 240)));
        out.bmp(set + "plate_c.bmp", smallPlate(words.plateC, qRgb(140, 255, 110)));
    }
    out.jpeg(folder + "cross.jpg", directionCross());
    out.bmp(folder + "arrow_left.bmp", arrow(Direction::Left));
    out.bmp(folder + "arrow_right.bmp", arrow(Direction::Right));
    out.bmp(folder + "arrow_up.bmp", arrow(Direction::Up));
    out.bmp(folder + "arrow_down.bmp", arrow(Direction::Down));
    // the window's own icon: window managers show it at 48 px or less, and a
    // larger one is decoded and kept for nothing (the menus and docks take the
    // installed icons, up to 256 px)
    out.png(folder + "icon.png", icon(64));

    std::vector<QString> names; // under the folder: "plate_a.bmp", "en/plate_a.bmp"
    // Output may also hold pictures from elsewhere, so the prefix picks out this folder's;
    // battle/form_pictures/en/plate_a.bmp becomes en/plate_a.bmp.
    for (const QString& path : out.written())
        if (path.startsWith(folder))
            names.push_back(path.mid(folder.size()));
    writeResourceFile(out, names);
}

} // namespace art
