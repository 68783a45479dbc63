#include "desktop/message_box_report.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace desktop {

void MessageBoxReport::show(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(message), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace desktop
