#include "art/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace art {

namespace {

constexpr int zoom = 4;
constexpr int sheetWidth = 3400;
constexpr int margin = 16;
constexpr int labelHeight = 22;

struct Tile {
    QString name;
    QImage picture;
    QPoint at;
};

} // namespace

void writeContactSheet(Output& out, const QString& path)
{
    // Pictures are read back from disk, so the sheet shows what the game gets
    // (JPEG losses included). The large icons are left out: 16 px shows the design.
    std::vector<Tile> tiles;
    for (const QString& name : out.written()) {
        if (name.startsWith("art/icons/") && !name.startsWith("art/icons/16x16") && !name.startsWith("art/icons/32x32"))
            continue;
        QImage picture(out.absolute(name));
        if (picture.isNull())
            throw std::runtime_error("cannot read back " + name.toStdString());
        if (name.endsWith("icon.png"))
            picture = picture.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        tiles.push_back(
            {name, picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation), {}});
    }

    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(15);
    const QFontMetrics metrics(font);

    // Rows filled left to right, as wide as the sheet allows; a tile is as
    // wide as its picture or its name, whichever is wider.
    int x = margin, y = margin, rowHeight = 0;
    for (Tile& t : tiles) {
        const int w = std::max(t.picture.width(), metrics.horizontalAdvance(t.name));
        if (x + w > sheetWidth - margin && x > margin) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        t.at = {x, y};
        x += w + margin;
        rowHeight = std::max(rowHeight, t.picture.height() + labelHeight);
    }

    QImage sheet(sheetWidth, y + rowHeight + margin, QImage::Format_RGB32);
    sheet.fill(qRgb(40, 42, 46));
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(QColor(230, 230, 230));
    for (const Tile& t : tiles) {
        painter.drawText(t.at + QPoint(0, 15), t.name);
        // A grey ground shows where a PNG is see-through.
        painter.fillRect(QRect(t.at + QPoint(0, labelHeight), t.picture.size()), QColor(90, 90, 96));
        painter.drawImage(t.at + QPoint(0, labelHeight), t.picture);
    }
    painter.end();
    out.png(path, sheet);
}

} // namespace art
