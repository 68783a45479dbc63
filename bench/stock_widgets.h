// The battle screen as a Qt programmer would write it without our form layer:
// a QLabel per image (its pixmap) and per label two, its rim (a pixmap made
// when the caption changes) and its text above it, placed on a plain QWidget
// in the order they are drawn, each painting itself through Qt. After every
// input the labels are brought in step with the battle's elements by setting
// their geometry, pixmaps, texts and visibility; Qt repaints what that
// changed. The pointer goes to the battle's own handlers; nothing of the
// game's view or painting is used here.
#pragma once

#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

#include "forms/form.h"

class QLabel;

namespace bench {

class StockWidgetsView : public QWidget {
public:
    explicit StockWidgetsView(forms::Form& form, QWidget* parent = nullptr);

    // The labels as the battle's elements are now.
    void sync();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showCursorAt(const QPoint& at);

    struct Shown {
        const forms::Element* element;
        QLabel* label;
        QLabel* rim = nullptr;     // a text's, under it
        forms::PicturePtr picture; // an image's, as last set (held: no other takes its address)
        bool dimmed = false;       // an image's disabled look, as last set
        std::string caption;       // a text's, as last set
        QRect area;                // a text's box, as its rim was made for
        bool made = false;         // a text's rim
    };
    forms::Form& form_;
    std::vector<Shown> shown_;
};

} // namespace bench
