#include "desktop/message_box_report.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace desktop {

MessageBoxReport::~MessageBoxReport() { delete box_.data(); }

void MessageBoxReport::show(const std::string& message)
{
    // before the window shows (a failure while the form is created) the box
    // stands on its own in the middle of the screen
    QWidget* owner = parent_ && parent_->isVisible() ? parent_.data() : nullptr;
    // the text is taken whole, with any NUL it holds
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                QString::fromUtf8(message.data(), qsizetype(message.size())), QMessageBox::Ok,
                                owner);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [this, box] {
        if (box_ == box)
            box_.clear();
        if (onClosed_)
            onClosed_();
    });
    box_ = box;
    box->show();
    // the keys go to the box, so Return or Escape closes it as it always did
    box->raise();
    box->activateWindow();
}

} // namespace desktop
