#include "desktop/settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace desktop {

namespace {

constexpr qint64 largest = 64 * 1024; // far beyond any file of ours
constexpr int mostLinks = 40;         // the kernel's own limit on the links of one path

// Where a save goes: the file, or the file its chain of symbolic links ends
// at (a dotfile manager keeps it elsewhere), which need not be there yet.
// Nothing for a loop or a link that cannot be read.
std::optional<std::string> saveTarget(const QString& file)
{
    std::string at = QFile::encodeName(QFileInfo(file).absoluteFilePath()).toStdString();
    for (int link = 0; link <= mostLinks; ++link) {
        struct stat kind {};
        if (lstat(at.c_str(), &kind) != 0)
            return errno == ENOENT ? std::optional(at) : std::nullopt;
        if (!S_ISLNK(kind.st_mode))
            return at;
        char target[PATH_MAX];
        const ssize_t length = readlink(at.c_str(), target, sizeof target);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof target))
            return std::nullopt;
        const std::string next(target, static_cast<std::size_t>(length));
        // a relative target is read from the link's own folder, as the kernel does
        at = next.front() == '/' ? next : at.substr(0, at.rfind('/') + 1) + next;
    }
    return std::nullopt;
}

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
    // the choices are the file's own lines, not those of a [section]; a
    // value QSettings reads as a list or a variant is no word
    for (const QString& key : stored.childKeys()) {
        const QVariant value = stored.value(key);
        if (value.typeId() == QMetaType::QString)
            settings[key.toStdString()] = value.toString().toStdString();
    }
    return settings;
}

Saved saveSettings(const Settings& settings, const QString& file)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return Saved::Failed;
    const std::optional<std::string> target = saveTarget(file);
    if (!target)
        return Saved::Failed;
    struct stat old {};
    const bool replacing = stat(target->c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return Saved::Failed;
    // the player's own "keep out": a file without write permission stays
    // (root may write anything, so the bits are asked too)
    if (replacing && (access(target->c_str(), W_OK) != 0 || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        return Saved::ReadOnly;
    // written beside the file and renamed over it: a reader sees the old
    // file or the new one, never a part; a link stays a link to it
    const QString path = QFile::decodeName(QByteArray::fromStdString(*target));
    QTemporaryFile next(path + QStringLiteral(".XXXXXX"));
    if (!next.open())
        return Saved::Failed;
    if (replacing && fchmod(next.handle(), old.st_mode & 07777) != 0)
        return Saved::Failed;
    next.close();
    {
        QSettings written(next.fileName(), QSettings::IniFormat);
        for (const auto& [key, word] : settings)
            written.setValue(QString::fromStdString(key), QString::fromStdString(word));
        written.sync();
        if (written.status() != QSettings::NoError)
            return Saved::Failed;
    }
    if (std::rename(QFile::encodeName(next.fileName()).constData(), target->c_str()) != 0)
        return Saved::Failed;
    next.setAutoRemove(false);
    return Saved::Yes;
}

} // namespace desktop
