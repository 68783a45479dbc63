#include "desktop/settings.h"

#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace desktop {

namespace {

const QString speedKey = QStringLiteral("speed");
const QString soundKey = QStringLiteral("sound");
constexpr std::int32_t slowest = 200; // "Медленно"; typed speeds stay below it
constexpr qint64 largest = 64 * 1024;  // far beyond any file of ours

} // namespace

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/krombat/krombat.conf");
}

Settings loadSettings(const QString& file)
{
    Settings settings;
    // QSettings would take a folder or a device for an empty file; only a
    // regular file of a settings file's size can be ours
    QFile in(file);
    if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly))
        return settings;
    const QByteArray bytes = in.read(largest + 1);
    if (bytes.size() > largest)
        return settings;
    // QSettings keeps what it parsed of a path for the next reader of that
    // path and reads the file again only when its size or time changed; a
    // copy of its own is read as it is now
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size())
        return settings;
    copy.close();
    const QSettings stored(copy.fileName(), QSettings::IniFormat);
    if (stored.status() != QSettings::NoError)
        return settings; // a file half read is not trusted at all
    bool whole = false;
    const int speed = stored.value(speedKey).toString().toInt(&whole, 10);
    if (whole && speed >= 1 && speed <= slowest)
        settings.speed = speed;
    // only the two words QSettings writes; anything else is no choice
    const QString sound = stored.value(soundKey).toString();
    if (sound == QStringLiteral("true") || sound == QStringLiteral("false"))
        settings.soundOn = sound == QStringLiteral("true");
    return settings;
}

bool saveSettings(const Settings& settings, const QString& file)
{
    const QFileInfo where(file);
    if (!QDir().mkpath(where.absolutePath()))
        return false;
    // written beside the file and renamed over it: a reader sees the old
    // file or the new one, never a part, and whatever was there is replaced
    QTemporaryFile next(where.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!next.open())
        return false;
    next.close();
    {
        QSettings written(next.fileName(), QSettings::IniFormat);
        if (settings.speed)
            written.setValue(speedKey, *settings.speed);
        if (settings.soundOn)
            written.setValue(soundKey, *settings.soundOn);
        written.sync();
        if (written.status() != QSettings::NoError)
            return false;
    }
    if (std::rename(QFile::encodeName(next.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        return false;
    next.setAutoRemove(false);
    return true;
}

} // namespace desktop
