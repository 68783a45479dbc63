// The limit the game's view is compared with in the battle replay (plain Qt
// is stock_widgets.h): each dirty rectangle copied from the finished frame,
// which the replay draws beforehand with the game's painter, outside what it
// measures.
#pragma once

#include <QImage>
#include <QWidget>

#include "forms/form.h"

namespace bench {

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
