#include "desktop/message_box_report.h"

#include "desktop/failure_words.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace desktop {

namespace {

// The first and the last `kept` characters of a text, with an ellipsis
// between; a character made of two UTF-16 units is never cut.
QString elideMiddle(const QString& text, qsizetype kept)
{
    qsizetype head = kept, tail = text.size() - kept;
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        --head;
    if (tail < text.size() && text.at(tail).isLowSurrogate())
        ++tail;
    return text.left(head) + QStringLiteral("\n…\n") + text.mid(tail);
}

// room kept for the window manager's frame, which may not be known yet
const QMargins frameRoom(16, 48, 16, 16);

bool fits(const QMessageBox& box, const QRect& area)
{
    const QRect inside = area.marginsRemoved(frameRoom);
    return box.width() <= inside.width() && box.height() <= inside.height();
}

QRect availableArea(const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// More characters than the area could show in the box's font: the start of
// the search for how many fit, which keeps a huge text from being laid out whole.
qsizetype characterBound(const QMessageBox& box, const QRect& area)
{
    const QFontMetrics metrics(box.font());
    return qsizetype(area.width() / std::max(1, metrics.averageCharWidth()) + 1) *
           (area.height() / std::max(1, metrics.lineSpacing()) + 1);
}

// Shown, the box has the size its text asks for: while it exceeds the
// area, the most of the text's start and end that fits, found by halving.
// Then it is moved onto the area if Qt centred it over a window partly off it.
void fitToScreen(QMessageBox& box, const QString& whole, const QRect& area, qsizetype longest)
{
    if (!fits(box, area)) {
        if (box.detailedText().isEmpty())
            box.setDetailedText(whole);
        qsizetype shortest = 0;
        while (shortest < longest) {
            const qsizetype kept = (shortest + longest + 1) / 2;
            box.setText(elideMiddle(whole, kept));
            if (fits(box, area))
                shortest = kept;
            else
                longest = kept - 1;
        }
        box.setText(elideMiddle(whole, shortest));
    }
    const QRect inside = area.marginsRemoved(frameRoom);
    const QRect client = box.geometry();
    QPoint corner = client.topLeft();
    corner.setX(std::clamp(corner.x(), inside.left(), std::max(inside.left(), inside.right() + 1 - client.width())));
    corner.setY(std::clamp(corner.y(), inside.top(), std::max(inside.top(), inside.bottom() + 1 - client.height())));
    if (corner != client.topLeft())
        box.move(box.pos() + (corner - client.topLeft())); // pos() is the frame's corner
}

// Which file of the game is damaged and what mends it, the path cut in its
// middle where it is wider than half the screen.
QString damagedFileNote(const QMessageBox& box, const QString& file, const QRect& area)
{
    const int widest = area.isValid() ? area.width() / 2 : 400;
    const QString shown = QFontMetrics(box.font()).elidedText(file, Qt::ElideMiddle, widest);
    return QCoreApplication::translate(
               "desktop::MessageBoxReport",
               "Файл игры: %1\nОн отсутствует или повреждён; переустановка игры восстановит его.")
        .arg(shown);
}

} // namespace

void reportFatal(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), QString::fromStdString(message),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageBoxReport::~MessageBoxReport() { delete box_.data(); }

void MessageBoxReport::show(const forms::ErrorMessage& message)
{
    if (quiet_)
        return;
    if (holding_) {
        held_ = message;
        return;
    }
    // without a window on the screen the box stands on its own in the middle
    // of the screen
    QWidget* owner = parent_ && parent_->isVisible() ? parent_.data() : nullptr;
    // the text is taken whole, with any NUL it holds
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), shownFailure(message),
                                QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    const QRect area = availableArea(owner);
    if (!message.file.empty())
        box->setInformativeText(damagedFileNote(*box, QString::fromStdString(message.file), area));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [this, box] {
        if (box_ == box)
            box_.clear();
        // without a window manager nobody else gives the window its keys back
        if (parent_ && parent_->isVisible())
            parent_->activateWindow();
        if (onClosed_)
            onClosed_();
    });
    box_ = box;
    const QString whole = box->text();
    const qsizetype longest = std::min(whole.size() / 2, characterBound(*box, area) / 2);
    if (longest < whole.size() / 2) {
        // a text this long cannot fit: it is kept whole in the details
        box->setText(elideMiddle(whole, longest));
        box->setDetailedText(whole);
    }
    box->show();
    if (area.isValid())
        fitToScreen(*box, whole, area, longest);
    // the keys go to the box, so Return or Escape closes it as it always did
    box->raise();
    box->activateWindow();
}

void MessageBoxReport::windowShown()
{
    holding_ = false;
    if (auto message = std::exchange(held_, std::nullopt))
        show(*message);
}

} // namespace desktop
