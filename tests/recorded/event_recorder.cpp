// The game as the player gets it, with every input event Qt hands to its
// widgets written to a file, one line each (recorded_events.h reads them
// back). record_gestures.sh runs it once per gesture to capture what Qt on
// X11 really delivers; the replay tests play those files again.
//   krombat-recorder <events file> <picture folder>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTextStream>

#include <cstdio>

#include "battle/battle_screen.h"
#include "desktop/battle_window.h"
#include "desktop/form_view.h"
#include "desktop/message_box_report.h"
#include "desktop/qt_timer_service.h"
#include "forms/random.h"
#include "recorded_events.h"

namespace {

class Recorder : public QObject {
public:
    explicit Recorder(const QString& path) : file_(path)
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            std::fprintf(stderr, "krombat-recorder: cannot write %s\n", qPrintable(path));
        out_.setDevice(&file_);
        clock_.start();
    }

    // One line, after the time since the start.
    void write(const QString& line)
    {
        out_ << "t=" << clock_.elapsed() << ' ' << line << '\n';
        out_.flush();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !recorded::isRecordedType(event->type()))
            return false;
        // an event that a widget leaves to its parent reaches the filter
        // again for the parent; only its first receiver is written
        const QString same = sameness(*event);
        if (event == last_ && same == lastSameness_)
            return false;
        last_ = event;
        lastSameness_ = same;
        write(recorded::describe(recorded::receiverName(*widget), *event));
        return false;
    }

private:
    // What a propagated event keeps from one receiver to the next.
    static QString sameness(const QEvent& event)
    {
        QString text = QString::number(event.type());
        if (event.isInputEvent())
            text += ' ' + QString::number(static_cast<const QInputEvent&>(event).timestamp());
        if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease)
            text += ' ' + QString::number(static_cast<const QKeyEvent&>(event).key());
        if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event))
            text += QStringLiteral(" %1,%2").arg(mouse->globalPosition().x()).arg(mouse->globalPosition().y());
        return text;
    }

    QFile file_;
    QTextStream out_;
    QElapsedTimer clock_;
    const QEvent* last_ = nullptr;
    QString lastSameness_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: krombat-recorder <events file> <picture folder>\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    // the name the window tests find the game by on the accessibility bus
    QApplication::setApplicationName(QStringLiteral("КРОМБАТ"));
    QApplication::setApplicationDisplayName(QStringLiteral("КРОМБАТ"));
    Recorder recorder(QString::fromLocal8Bit(argv[1]));

    desktop::QtTimerService timers;
    desktop::MessageBoxReport report;
    forms::Random random(forms::systemMillisecondClock());
    std::string pictures = argv[2];
    if (!pictures.empty() && pictures.back() != '/')
        pictures += '/';
    battle::BattleScreen battleScreen(pictures, timers, report, random);
    desktop::BattleWindow window(battleScreen.form, timers);
    // after the window's own filters, so that it is asked first and sees
    // what they take (the keys of the other layout)
    app.installEventFilter(&recorder);
    report.setParent(&window);
    report.setOnClosed([&window, &battleScreen] { window.view().deliver([&] { battleScreen.form.reportClosed(); }); });
    for (QAction* action : window.findChildren<QAction*>())
        QObject::connect(action, &QAction::triggered, &recorder,
                         [&recorder, action] { recorder.write(recorded::menuChoice(action->text())); });
    window.create();
    window.showCentred();
    return app.exec();
}
