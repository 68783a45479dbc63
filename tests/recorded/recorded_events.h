// Input events as Qt delivered them to the game's widgets, one line each:
//   t=<ms> <receiver> <type> [key=<hex> text=<hex utf-8> repeat=<0|1>]
//                            [button=<hex> buttons=<hex> x=<n> y=<n>] [mods=<hex> ts=<n>] [reason=<n>]
//   t=<ms> menu MenuChosen item=<hex utf-8>    (a menu item was chosen)
// t is the recorder's clock; ts the event's own time stamp (the X server's).
// <receiver> is the widget's object name (the form's element names for the
// panel's controls, "client" for the battlefield and panel view, "battleScreen" for
// the window), or "box" for anything inside a message box. The recorder
// writes them; the replay tests read them back and send them again.
#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

namespace recorded {

// Not an event of Qt's: the choice of a menu item, which the replay makes
// again through the window's own menu action.
constexpr QEvent::Type MenuChosen = QEvent::Type(QEvent::User + 1);

inline const char* typeName(QEvent::Type type)
{
    if (type == MenuChosen)
        return "MenuChosen";
    switch (type) {
    case QEvent::MouseButtonPress: return "MouseButtonPress";
    case QEvent::MouseButtonRelease: return "MouseButtonRelease";
    case QEvent::MouseButtonDblClick: return "MouseButtonDblClick";
    case QEvent::MouseMove: return "MouseMove";
    case QEvent::KeyPress: return "KeyPress";
    case QEvent::KeyRelease: return "KeyRelease";
    case QEvent::FocusIn: return "FocusIn";
    case QEvent::FocusOut: return "FocusOut";
    case QEvent::WindowBlocked: return "WindowBlocked";
    case QEvent::WindowUnblocked: return "WindowUnblocked";
    default: return nullptr;
    }
}

inline std::optional<QEvent::Type> typeNamed(const QString& name)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseMove, QEvent::KeyPress, QEvent::KeyRelease, QEvent::FocusIn,
                              QEvent::FocusOut, QEvent::WindowBlocked, QEvent::WindowUnblocked, MenuChosen})
        if (name == QLatin1String(typeName(type)))
            return type;
    return std::nullopt;
}

inline bool isRecordedType(QEvent::Type type) { return type != MenuChosen && typeName(type) != nullptr; }

inline QString menuChoice(const QString& item)
{
    return QStringLiteral("menu MenuChosen item=") + QString::fromLatin1(item.toUtf8().toHex());
}

inline QString receiverName(const QWidget& widget)
{
    for (const QWidget* w = &widget; w; w = w->parentWidget())
        if (qobject_cast<const QMessageBox*>(w))
            return QStringLiteral("box");
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

inline QString hex(quint64 value) { return QString::number(value, 16); }

// One event as a line, without the time.
inline QString describe(const QString& receiver, const QEvent& event)
{
    QString line = receiver + ' ' + QLatin1String(typeName(event.type()));
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        line += QStringLiteral(" key=%1 text=%2 repeat=%3 mods=%4 ts=%5")
                    .arg(hex(quint64(key.key())), QString::fromLatin1(key.text().toUtf8().toHex()))
                    .arg(key.isAutoRepeat() ? 1 : 0)
                    .arg(hex(quint64(key.modifiers().toInt())))
                    .arg(key.timestamp());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        const QPoint at = mouse.position().toPoint();
        line += QStringLiteral(" button=%1 buttons=%2 x=%3 y=%4 mods=%5 ts=%6")
                    .arg(hex(quint64(mouse.button())), hex(quint64(mouse.buttons().toInt())))
                    .arg(at.x())
                    .arg(at.y())
                    .arg(hex(quint64(mouse.modifiers().toInt())))
                    .arg(mouse.timestamp());
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        line += QStringLiteral(" reason=%1").arg(int(static_cast<const QFocusEvent&>(event).reason()));
        break;
    default: break;
    }
    return line;
}

// One line read back.
struct Line {
    qint64 time = 0;
    QString receiver;
    QEvent::Type type = QEvent::None;
    int key = 0;
    QString text;
    bool autoRepeat = false;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    QPoint at;
    Qt::KeyboardModifiers modifiers;
    Qt::FocusReason reason = Qt::OtherFocusReason;
    quint64 timestamp = 0;
    QString item; // of a menu choice

    // The event itself, for the replay (none for focus and blocking, which
    // the replay brings about rather than sends).
    std::unique_ptr<QEvent> event(const QWidget& to) const
    {
        std::unique_ptr<QInputEvent> event;
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: event = std::make_unique<QKeyEvent>(type, key, modifiers, text, autoRepeat); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            event = std::make_unique<QMouseEvent>(type, QPointF(at), to.mapToGlobal(QPointF(at)), button, buttons,
                                                  modifiers);
            break;
        default: return nullptr;
        }
        event->setTimestamp(timestamp);
        return event;
    }
};

// Parses "t=<ms> <receiver> <type> name=value..."; nullopt for comments,
// blank lines and anything it cannot read.
inline std::optional<Line> parse(const QString& text)
{
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    if (words.size() < 3 || !words[0].startsWith(QLatin1String("t=")))
        return std::nullopt;
    Line line;
    bool ok = false;
    line.time = words[0].mid(2).toLongLong(&ok);
    const auto type = typeNamed(words[2]);
    if (!ok || !type)
        return std::nullopt;
    line.receiver = words[1];
    line.type = *type;
    for (int i = 3; i < words.size(); ++i) {
        const QString name = words[i].section('=', 0, 0);
        const QString value = words[i].section('=', 1);
        if (name == QLatin1String("key"))
            line.key = int(value.toLongLong(nullptr, 16));
        else if (name == QLatin1String("item"))
            line.item = QString::fromUtf8(QByteArray::fromHex(value.toLatin1()));
        else if (name == QLatin1String("text"))
            line.text = QString::fromUtf8(QByteArray::fromHex(value.toLatin1()));
        else if (name == QLatin1String("repeat"))
            line.autoRepeat = value == QLatin1String("1");
        else if (name == QLatin1String("button"))
            line.button = Qt::MouseButton(value.toUInt(nullptr, 16));
        else if (name == QLatin1String("buttons"))
            line.buttons = Qt::MouseButtons::fromInt(int(value.toUInt(nullptr, 16)));
        else if (name == QLatin1String("x"))
            line.at.setX(value.toInt());
        else if (name == QLatin1String("y"))
            line.at.setY(value.toInt());
        else if (name == QLatin1String("mods"))
            line.modifiers = Qt::KeyboardModifiers::fromInt(int(value.toUInt(nullptr, 16)));
        else if (name == QLatin1String("ts"))
            line.timestamp = value.toULongLong();
        else if (name == QLatin1String("reason"))
            line.reason = Qt::FocusReason(value.toInt());
    }
    return line;
}

} // namespace recorded
