// A form of a few elements on a service that never ticks, for the desktop
// tests, and a picture written to a temporary file.
#pragma once

#include <string>
#include <vector>

#include <QImage>
#include <QTemporaryDir>

#include "forms/form.h"
#include "forms/picture.h"
#include "support/recording_report.h"

namespace desktop_test {

class IdleTimers : public forms::TimerService {
public:
    bool start(forms::Timer&, int) override { return true; }
    void stop(forms::Timer&) override {}
};

struct FormFixture {
    IdleTimers timers;
    test_support::RecordingReport reports;
    forms::Form form{timers, reports};
    QTemporaryDir folder;

    FormFixture()
    {
        form.clientWidth = 100;
        form.clientHeight = 80;
    }

    // A bitmap of one colour whose bottom-left pixel is key (the colour a
    // see-through bitmap leaves out).
    forms::PicturePtr bitmap(int width, int height, QRgb fill, QRgb key, const char* name = "p.bmp")
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(fill);
        image.setPixel(0, height - 1, key);
        const QString path = folder.filePath(QString::fromLatin1(name));
        image.save(path, "BMP");
        return forms::Picture::load(path.toStdString());
    }
};

} // namespace desktop_test
