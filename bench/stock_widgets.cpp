#include "stock_widgets.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "forms/picture.h"

namespace bench {

namespace {

QFont fontOf(const forms::Font& font)
{
    QFont qfont(QString::fromStdString(font.family));
    qfont.setPixelSize(font.pixelSize);
    qfont.setBold(font.bold);
    if (font.stretch != 100)
        qfont.setStretch(font.stretch);
    return qfont;
}

QColor colorOf(const forms::Color& c) { return QColor(c.r, c.g, c.b); }

QRect rectOf(const forms::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

} // namespace

StockWidgetsView::StockWidgetsView(forms::Form& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setFixedSize(form.clientWidth, form.clientHeight);
    setMouseTracking(true);
    // the battlefield's colour where no element covers it
    QPalette background = palette();
    background.setColor(QPalette::Window, colorOf(form.color));
    setPalette(background);
    setAutoFillBackground(true);
    for (const forms::Element* element : form.elements()) {
        const auto* image = dynamic_cast<const forms::Image*>(element);
        const auto* text = dynamic_cast<const forms::Label*>(element);
        if (!image && !text)
            continue;
        auto* label = new QLabel(this);
        // the pointer is the battle's, wherever it is
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (image) {
            // at its own size from the top left, cut to the element
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // dimmed from the desktop's colours, not the battlefield's
            QPalette palette = label->palette();
            const QPalette desktop = QApplication::palette();
            palette.setColor(QPalette::Disabled, QPalette::Window, desktop.color(QPalette::Disabled, QPalette::Window));
            label->setPalette(palette);
        } else {
            const forms::Label::Settings& settings = text->settings();
            label->setTextFormat(Qt::PlainText);
            label->setFont(fontOf(settings.font));
            label->setAlignment(settings.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(settings.wordWrap);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colorOf(settings.font.color));
            palette.setColor(QPalette::Window, colorOf(settings.background));
            label->setPalette(palette);
            label->setAutoFillBackground(!settings.seeThrough);
        }
        shown_.push_back({element, label});
    }
    sync();
}

void StockWidgetsView::sync()
{
    for (Shown& shown : shown_) {
        const forms::Element& element = *shown.element;
        QLabel& label = *shown.label;
        if (!element.visible()) {
            label.hide();
            continue;
        }
        label.setGeometry(rectOf(element.bounds()));
        if (const auto* image = dynamic_cast<const forms::Image*>(&element)) {
            const forms::PicturePtr& picture = image->picture();
            if (picture != shown.picture) {
                shown.picture = picture;
                if (picture)
                    label.setPixmap(
                        QPixmap::fromImage(image->seeThrough() ? picture->seeThrough() : picture->opaque()));
                else
                    label.clear();
            }
            // a disabled QLabel draws its pixmap as the style draws a disabled icon
            label.setEnabled(!image->dimmedWhenDisabled || image->enabled());
        } else {
            const auto& text = static_cast<const forms::Label&>(element);
            if (text.caption() != shown.caption) {
                shown.caption = text.caption();
                label.setText(QString::fromStdString(shown.caption));
            }
        }
        label.show();
    }
}

namespace {

bool buttonOf(Qt::MouseButton button, forms::MouseButton& result)
{
    switch (button) {
    case Qt::LeftButton: result = forms::MouseButton::Left; return true;
    case Qt::RightButton: result = forms::MouseButton::Right; return true;
    case Qt::MiddleButton: result = forms::MouseButton::Middle; return true;
    default: return false;
    }
}

} // namespace

void StockWidgetsView::mousePressEvent(QMouseEvent* event)
{
    forms::MouseButton button;
    if (!buttonOf(event->button(), button))
        return;
    const QPoint at = event->position().toPoint();
    form_.mouseDown(at.x(), at.y(), button);
    sync();
    showCursorAt(at);
}

void StockWidgetsView::mouseReleaseEvent(QMouseEvent* event)
{
    forms::MouseButton button;
    if (!buttonOf(event->button(), button))
        return;
    const QPoint at = event->position().toPoint();
    form_.mouseUp(at.x(), at.y(), button);
    sync();
    showCursorAt(at);
}

void StockWidgetsView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    form_.mouseMove(at.x(), at.y());
    sync();
    showCursorAt(at);
}

// The cursor of the topmost shown element under the pointer.
void StockWidgetsView::showCursorAt(const QPoint& at)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (!it->label->isVisible() || !it->label->geometry().contains(at))
            continue;
        if (it->element->cursor == forms::Cursor::Cross)
            shape = Qt::CrossCursor;
        else if (it->element->cursor == forms::Cursor::HandPoint)
            shape = Qt::PointingHandCursor;
        break;
    }
    if (cursor().shape() != shape)
        setCursor(shape);
}

} // namespace bench
