// The baselines a full repaint of the battle screen is measured against,
// widgets of their own outside desktop::FormView:
//   PlainQtFrame  the same pictures and texts drawn the plain Qt way,
//                 drawImage and drawText on every paint;
//   OneBlitFrame  the physical limit, one drawImage of the finished frame.
#pragma once

#include <variant>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include "forms/form.h"

namespace bench {

class PlainQtFrame : public QWidget {
public:
    // Takes what the form shows now: its visible pictures and captions.
    explicit PlainQtFrame(const forms::Form& form);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Picture {
        QPoint at;
        QImage pixels;
        QRect source;
    };
    struct Text {
        QRect area;
        QString caption;
        QFont font;
        QColor color;
        int flags;
        bool opaque;
        QColor background;
    };
    QColor ground_;
    std::vector<std::variant<Picture, Text>> drawn_;
};

class OneBlitFrame : public QWidget {
public:
    explicit OneBlitFrame(QImage frame);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage frame_;
};

// What a widget paints, whole, into a new image of its size.
QImage renderedFrame(QWidget& widget);

} // namespace bench
