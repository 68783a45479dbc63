// The baseline the game's window is measured against: a bare Qt window of
// the same client size with a menu bar and one JPEG over the whole client area.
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
        setFixedSize(image.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QImage jpeg = QImage(QStringLiteral(BARE_WINDOW_JPEG), "JPEG")
                            .scaled(753, 537, Qt::IgnoreAspectRatio, Qt::FastTransformation);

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
