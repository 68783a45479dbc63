#include "desktop/message_box_report.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace desktop {

void MessageBoxReport::show(const std::string& message)
{
    // before the window shows (a failure while the form is created) the box
    // stands on its own in the middle of the screen
    QWidget* owner = parent_ && parent_->isVisible() ? parent_.data() : nullptr;
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(message), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace desktop
