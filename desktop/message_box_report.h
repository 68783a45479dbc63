// Failures shown the way the game always showed them: a message box with the
// game's title, an error icon and one OK button. A box never exceeds the
// screen's available area: a text too long for it shows its start and end
// with the middle elided, and whole in the box's details. The box does not hold the
// program in a loop of its own: the form decides what may happen while it is
// open (leaving, and nothing else), and is told when the player closes it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "forms/dispatcher.h"

namespace desktop {

// A failure that ends the program before its window opens: the line goes to
// standard error and into a box the player closes.
void reportFatal(const std::string& message);

class MessageBoxReport : public forms::ErrorReport {
public:
    ~MessageBoxReport() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    // Called when the player has closed a box (the form shows the next one).
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

    // A box shown before the window would be mapped under it: from this call
    // until windowShown(), a failure's box waits (and counts as open).
    void holdUntilWindowShown() { holding_ = true; }
    // While a battle is played again to where it stood, what it told was
    // told when it happened: nothing is shown.
    void setQuiet(bool quiet) { quiet_ = quiet; }
    void windowShown();

    // The text as the failure has it; a damaged file of the game is named
    // beside it, with how to mend it.
    void show(const forms::ErrorMessage& message) override;
    bool isOpen() const override { return !box_.isNull() || held_.has_value(); }
    QMessageBox* box() const { return box_.data(); }

private:
    QPointer<QWidget> parent_;
    QPointer<QMessageBox> box_;
    std::function<void()> onClosed_;
    bool holding_ = false;
    bool quiet_ = false;
    std::optional<forms::ErrorMessage> held_;
};

} // namespace desktop
