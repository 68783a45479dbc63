// The baseline the game's window is measured against: a bare Qt window of
// the same client size with a menu bar and the ground JPEG at its own size (the
// game never scales a picture), the rest of the client area in black. After
// its first frame it plays one short sound through the PulseAudio client
// library, as the game's sounds go, when a sound server answers (none: it
// stays silent, as the game does). The arrows walk a figure a step as the
// game's do (its action points shown at once, its three frames on a precise
// timer, 150 ms apart), and Ctrl+N begins again, for bench/player_feel.sh.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <pulse/pulseaudio.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

class Picture : public QWidget {
public:
    explicit Picture(const QImage& image) : image_(image)
    {
        setFixedSize(753, 537);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        frames_.setTimerType(Qt::PreciseTimer);
        frames_.setInterval(150);
        QObject::connect(&frames_, &QTimer::timeout, this, [this] {
            update(figure());
            figureX_ += direction_ * 4;
            update(figure());
            if (++frame_ == 3)
                frames_.stop();
        });
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
        painter.fillRect(0, image_.height(), width(), height() - image_.height(), Qt::black);
        if (event->region().intersects(figure()))
            painter.fillRect(figure(), Qt::darkGreen);
        if (event->region().intersects(points())) {
            painter.setPen(Qt::yellow);
            painter.drawText(points(), Qt::AlignLeft | Qt::AlignTop, QString::number(points_));
        }
        if (afterFirstFrame) // once this frame has reached the screen
            QTimer::singleShot(0, this, std::exchange(afterFirstFrame, {}));
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_N && event->modifiers() & Qt::ControlModifier) {
            points_ = 10;
            update();
            return;
        }
        if ((event->key() != Qt::Key_Right && event->key() != Qt::Key_Left) || event->isAutoRepeat() ||
            frames_.isActive() || points_ == 0)
            return;
        --points_;
        update(points());
        direction_ = event->key() == Qt::Key_Right ? 1 : -1;
        frame_ = 0;
        frames_.start();
    }

public:
    std::function<void()> afterFirstFrame;

private:
    QRect figure() const { return QRect(figureX_, 300, 40, 60); }
    static QRect points() { return QRect(20, 20, 60, 20); }

    QImage image_;
    QTimer frames_;
    int frame_ = 0;
    int direction_ = 1;
    int figureX_ = 360;
    int points_ = 10;
};

// One tenth of a second of a tone, played once on a stream of its own; the
// connection stays, as the game's does.
class Sound {
public:
    Sound()
    {
        loop_ = pa_threaded_mainloop_new();
        if (!loop_)
            return;
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "bare window");
        pa_context_set_state_callback(context_, onState, this);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
        pa_threaded_mainloop_start(loop_);
    }
    ~Sound()
    {
        if (!loop_)
            return;
        pa_threaded_mainloop_stop(loop_);
        if (stream_)
            pa_stream_unref(stream_);
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        pa_threaded_mainloop_free(loop_);
    }

private:
    static void onState(pa_context* context, void* self)
    {
        if (pa_context_get_state(context) != PA_CONTEXT_READY)
            return;
        auto* sound = static_cast<Sound*>(self);
        const pa_sample_spec spec{PA_SAMPLE_S16LE, 22050, 1};
        std::vector<std::int16_t> samples(2205);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / 22050));
        sound->stream_ = pa_stream_new(context, "tone", &spec, nullptr);
        pa_stream_connect_playback(sound->stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr);
        pa_stream_set_state_callback(
            sound->stream_,
            [](pa_stream* stream, void* data) {
                if (pa_stream_get_state(stream) != PA_STREAM_READY)
                    return;
                auto* samples = static_cast<std::vector<std::int16_t>*>(data);
                pa_stream_write(stream, samples->data(), samples->size() * sizeof(std::int16_t), nullptr, 0,
                                PA_SEEK_RELATIVE);
            },
            &sound->samples_);
        sound->samples_ = std::move(samples);
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::vector<std::int16_t> samples_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QImage jpeg(QStringLiteral(BARE_WINDOW_JPEG), "JPEG");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    for (const char* title : {"Игра", "Авторы", "Опции"})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QString::fromUtf8(title));
    auto* picture = new Picture(jpeg);
    window.setCentralWidget(picture);
    window.adjustSize();
    QRect area(QPoint(), window.size());
    area.moveCenter(window.screen()->availableGeometry().center());
    window.move(area.topLeft());
    window.show();
    picture->setFocus();
    // after the first frame, as the game's sound comes
    std::unique_ptr<Sound> sound;
    picture->afterFirstFrame = [&sound] { sound = std::make_unique<Sound>(); };
    return app.exec();
}
