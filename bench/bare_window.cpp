// The baseline the game's window is measured against: a bare Qt window of
// the same client size with a menu bar and the ground JPEG at its own size (the
// game never scales a picture), the rest of the client area in black.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class Picture : public QWidget {
public:
    explicit Picture(const QImage& image) : image_(image)
    {
        setFixedSize(753, 537);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
        painter.fillRect(0, image_.height(), width(), height() - image_.height(), Qt::black);
    }

private:
    QImage image_;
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
    window.setCentralWidget(new Picture(jpeg));
    window.adjustSize();
    QRect area(QPoint(), window.size());
    area.moveCenter(window.screen()->availableGeometry().center());
    window.move(area.topLeft());
    window.show();
    return app.exec();
}
