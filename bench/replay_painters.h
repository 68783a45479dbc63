// The two painters the game's view is compared with in the battle replay,
// each a window of its own that reads the live form:
//   PlainView  plain Qt: keeps no frame; its paintEvent paints only the region
//              Qt hands it, drawImage and drawText from the form's elements
//              (Qt's backing store is its only cache; a disabled control's
//              look is made by the style at every paint);
//   LimitView  the limit: each dirty rectangle copied from the finished frame,
//              which the replay draws beforehand, outside what it measures.
#pragma once

#include <QImage>
#include <QWidget>

#include "forms/form.h"

namespace bench {

class PlainView : public QWidget {
public:
    explicit PlainView(const forms::Form& form);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const forms::Form& form_;
};

class LimitView : public QWidget {
public:
    explicit LimitView(const forms::Form& form);
    // Draws the form as it is now into the finished frame.
    void finish();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const forms::Form& form_;
    QImage frame_;
};

} // namespace bench
