// Saves pictures under an output root and remembers what was written, in
// order, for the contact sheet.
#pragma once

#include <optional>
#include <vector>

#include <QDir>
#include <QImage>
#include <QString>

namespace art {

class Output {
public:
    explicit Output(const QString& root);

    // The path is relative to the root; its extension picks the format.
    // Throws std::runtime_error when the file cannot be written.
    void bmp(const QString& path, const QImage& image);
    void jpeg(const QString& path, const QImage& image);
    void png(const QString& path, const QImage& image);
    void gif(const QString& path, const QImage& image, std::optional<QRgb> seeThrough = std::nullopt);

    QString absolute(const QString& path) const { return root_.filePath(path); }
    const std::vector<QString>& written() const { return written_; }

private:
    QString prepare(const QString& path);
    void save(const QString& path, const QImage& image, const char* format, int quality);

    QDir root_;
    std::vector<QString> written_;
};

} // namespace art
