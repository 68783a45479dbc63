// Failures shown the way the game always showed them: a message box with the
// game's title, an error icon and one OK button. The box does not hold the
// program in a loop of its own: the form decides what may happen while it is
// open (leaving, and nothing else), and is told when the player closes it.
#pragma once

#include <functional>

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "forms/dispatcher.h"



namespace desktop {

class MessageBoxReport : public forms::ErrorReport {
public:
    ~MessageBoxReport() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    // Called when the player has closed a box (the form shows the next one).
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

    void show(const std::string& message) override;
    bool isOpen() const override { return !box_.isNull(); }
    QMessageBox* box() const { return box_.data(); }

private:
    QPointer<QWidget> parent_;
    QPointer<QMessageBox> box_;
    std::function<void()> onClosed_;
};

} // namespace desktop
