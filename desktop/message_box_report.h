// Failures shown the way the game always showed them: a modal message box
// with the game's title, an error icon and one OK button.
#pragma once

#include <QPointer>
#include <QWidget>

#include "forms/dispatcher.h"

namespace desktop {

class MessageBoxReport : public forms::ErrorReport {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(const std::string& message) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace desktop
