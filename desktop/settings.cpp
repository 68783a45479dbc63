#include "desktop/settings.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace desktop {

namespace {

constexpr int mostLinks = 40; // the kernel's own limit on the links of one path
int injectedWriteError = 0;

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

SaveOutcome failedWith(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return {Saved::NoRoom, error};
    case EROFS:
    case EACCES:
    case EPERM: return {Saved::ReadOnly, error};
    default: return {Saved::Failed, error ? error : EIO};
    }
}

// mkdir -p, telling why it could not.
int makeFolders(const std::string& path)
{
    struct stat kind {};
    if (stat(path.c_str(), &kind) == 0)
        return S_ISDIR(kind.st_mode) ? 0 : ENOTDIR;
    if (const std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0)
        if (const int error = makeFolders(path.substr(0, slash)))
            return error;
    return mkdir(path.c_str(), 0777) == 0 || errno == EEXIST ? 0 : errno;
}

// A descriptor closed when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

// Up to `limit` bytes of an open file; nothing when reading fails.
std::optional<std::string> readUpTo(int fd, std::size_t limit)
{
    std::string bytes;
    char block[8192];
    while (bytes.size() < limit) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(block, std::size_t(got));
    }
    return bytes;
}

// Every byte written, or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        if (injectedWriteError)
            return injectedWriteError;
        const ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return put < 0 ? errno : EIO;
        bytes.remove_prefix(std::size_t(put));
    }
    return 0;
}

// A temporary the game makes beside its file `base` while it saves: the
// file's name, a dot and six letters or digits (QSaveFile's, and the
// QTemporaryFile an older game renamed), perhaps with the ".lock" QSettings
// kept beside it. A copy killed mid-save leaves one behind.
bool isOwnTemporary(std::string_view name, std::string_view base)
{
    if (name.size() != base.size() + 7 && name.size() != base.size() + 12)
        return false;
    if (name.substr(0, base.size()) != base || name[base.size()] != '.')
        return false;
    if (name.size() == base.size() + 12 && name.substr(base.size() + 7) != ".lock")
        return false;
    for (const char c : name.substr(base.size() + 1, 6))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Under the folder's lock no save of the game is under way in it: every
// temporary of the file there is stale.
void removeStaleTemporaries(const std::string& folder, const std::string& base)
{
    const QDir dir(QFile::decodeName(QByteArray::fromStdString(folder)));
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray encoded = QFile::encodeName(name);
        const std::string path = folder + "/" + encoded.toStdString();
        struct stat kind {};
        if (isOwnTemporary(std::string_view(encoded.constData(), std::size_t(encoded.size())), base) &&
            lstat(path.c_str(), &kind) == 0 && S_ISREG(kind.st_mode))
            unlink(path.c_str());
    }
}

} // namespace

QString xdgFolder(const char* variable, const char* underHome)
{
    const QByteArray value = qgetenv(variable);
    if (value.startsWith('/'))
        return QFile::decodeName(value);
    return QDir::homePath() + '/' + QLatin1String(underHome);
}

QString settingsFile() { return xdgFolder("XDG_CONFIG_HOME", ".config") + QStringLiteral("/krombat/krombat.conf"); }

ReadWords readWordFile(const QString& file)
{
    ReadWords read;
    const QFileInfo info(file);
    if (!info.exists())
        return read; // a link to nothing is no file yet: the first save makes its target
    read.state = ReadWords::State::Damaged;
    // a folder or a device (which a reader would read for ever) is not ours
    QFile in(file);
    if (!info.isFile() || !in.open(QIODevice::ReadOnly))
        return read;
    const QByteArray bytes = in.read(qint64(largestWordFile) + 1);
    if (in.error() != QFileDevice::NoError)
        return read;
    if (auto lines = readWordLines(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
        read.state = ReadWords::State::Read;
        read.lines = std::move(*lines);
    }
    return read;
}

Settings loadSettings(const QString& file)
{
    ReadWords read = readWordFile(file);
    return read.state == ReadWords::State::Read ? std::move(read.lines.words) : Settings{};
}

SaveOutcome replaceFile(const QString& file, std::size_t largest, const ContentChange& change)
{
    const std::string folderOfLink = QFile::encodeName(QFileInfo(file).absolutePath()).toStdString();
    if (const int error = makeFolders(folderOfLink))
        return failedWith(error);
    const std::optional<std::string> target = saveTarget(file);
    if (!target)
        return {Saved::Failed, ELOOP};
    const std::size_t slash = target->rfind('/');
    const std::string folder = slash == 0 ? "/" : target->substr(0, slash), base = target->substr(slash + 1);
    // one save at a time in the folder, whichever copy of the game makes it;
    // the kernel lets go of it when a copy dies, and it needs no room on the disk
    const Descriptor folderLock{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folderLock.fd < 0)
        return failedWith(errno);
    while (flock(folderLock.fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return failedWith(errno);

    struct stat old {};
    const bool replacing = stat(target->c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return {Saved::Failed, S_ISDIR(old.st_mode) ? EISDIR : EINVAL};
    // the player's own "keep out": a file without write permission stays
    // (root may write anything, so the bits are asked too)
    if (replacing && (access(target->c_str(), W_OK) != 0 || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        return {Saved::ReadOnly, EACCES};
    std::string bytes;
    if (replacing) {
        const Descriptor in{open(target->c_str(), O_RDONLY | O_CLOEXEC)};
        std::optional<std::string> read = in.fd < 0 ? std::nullopt : readUpTo(in.fd, largest + 1);
        if (!read)
            return {Saved::Damaged, errno};
        bytes = std::move(*read);
    }
    auto changed = change(replacing ? std::optional<std::string_view>(bytes) : std::nullopt);
    if (auto* refused = std::get_if<SaveOutcome>(&changed))
        return *refused;
    const std::string& next = std::get<std::string>(changed);
    // first, so that what they hold is free for the new file
    removeStaleTemporaries(folder, base);
    if (replacing && next == bytes)
        return {};

    // written beside the file and renamed over it: a reader sees the old
    // file or the new one, never a part; a link stays a link to it
    QSaveFile out(QFile::decodeName(QByteArray::fromStdString(*target)));
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return failedWith(errno);
    const int fd = out.handle();
    if (replacing && fchmod(fd, old.st_mode & 07777) != 0)
        return failedWith(errno);
    if (const int error = writeAll(fd, next))
        return failedWith(error);
    struct stat written {};
    if (fstat(fd, &written) != 0 || written.st_size != off_t(next.size()))
        return {Saved::Failed, EIO};
    if (fsync(fd) != 0)
        return failedWith(errno);
    errno = 0;
    if (!out.commit())
        return failedWith(errno);
    fsync(folderLock.fd); // the rename itself on the disk
    return {};
}

SaveOutcome updateWordFile(const QString& file, const WordsChange& change)
{
    return replaceFile(file, largestWordFile,
                       [&change](std::optional<std::string_view> now) -> std::variant<std::string, SaveOutcome> {
                           const std::string bytes(now.value_or(std::string_view()));
                           const std::optional<WordLines> lines = readWordLines(bytes);
                           if (!lines)
                               return SaveOutcome{Saved::Damaged, 0};
                           const std::optional<Settings> changes = change(*lines);
                           if (!changes)
                               return SaveOutcome{Saved::Damaged, 0};
                           for (const auto& [key, word] : *changes)
                               if (!isKey(key) || !isWord(word))
                                   return SaveOutcome{Saved::Failed, EINVAL};
                           return withWords(bytes, *changes);
                       });
}

SaveOutcome removeFile(const QString& file, const QString& asideAs)
{
    const std::optional<std::string> target = saveTarget(file);
    if (!target)
        return {Saved::Failed, ELOOP};
    const std::size_t slash = target->rfind('/');
    const std::string folder = slash == 0 ? "/" : target->substr(0, slash);
    const Descriptor folderLock{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folderLock.fd < 0)
        return errno == ENOENT ? SaveOutcome{} : failedWith(errno);
    while (flock(folderLock.fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return failedWith(errno);
    struct stat kind {};
    if (lstat(target->c_str(), &kind) != 0)
        return errno == ENOENT ? SaveOutcome{} : failedWith(errno);
    if (!S_ISREG(kind.st_mode))
        return {Saved::Failed, EINVAL};
    const int done = asideAs.isEmpty()
                         ? unlink(target->c_str())
                         : rename(target->c_str(), (*target + QFile::encodeName(asideAs).toStdString()).c_str());
    if (done != 0)
        return failedWith(errno);
    fsync(folderLock.fd);
    return {};
}

FileClaim& FileClaim::operator=(FileClaim&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileClaim::~FileClaim()
{
    if (fd_ >= 0)
        close(fd_);
}

std::optional<FileClaim> claimFile(const QString& lockFile)
{
    if (makeFolders(QFile::encodeName(QFileInfo(lockFile).absolutePath()).toStdString()) != 0)
        return std::nullopt;
    const int fd = open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::nullopt;
    FileClaim claim(fd);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            return std::nullopt;
    return claim;
}

Saved saveSettings(const Settings& changes, const QString& file)
{
    return updateWordFile(file, [&changes](const WordLines&) { return std::optional(changes); }).saved;
}

QString notKeptWords(PlayerFile which, const QString& path, const SaveOutcome& outcome)
{
    QString why;
    switch (outcome.saved) {
    case Saved::Yes: return {};
    case Saved::NoRoom: why = QCoreApplication::translate("desktop::PlayerFiles", "на диске нет места"); break;
    case Saved::ReadOnly: why = QCoreApplication::translate("desktop::PlayerFiles", "запись туда запрещена"); break;
    case Saved::Damaged:
        why = QCoreApplication::translate("desktop::PlayerFiles", "файл повреждён и оставлен как есть");
        break;
    case Saved::Failed: why = QString::fromLocal8Bit(std::strerror(outcome.error)); break;
    }
    QString what;
    switch (which) {
    case PlayerFile::Choices:
        what = QCoreApplication::translate("desktop::PlayerFiles", "Выбор в меню не сохранён в %1: %2.");
        break;
    case PlayerFile::Record:
        what = QCoreApplication::translate("desktop::PlayerFiles", "Рекорд битв не сохранён в %1: %2.");
        break;
    case PlayerFile::Battle:
        what = QCoreApplication::translate("desktop::PlayerFiles", "Битва не сохранена в %1: %2.");
        break;
    }
    return what.arg(path, why);
}

QString damagedFileWords(PlayerFile which, const QString& path)
{
    return (which == PlayerFile::Choices
                ? QCoreApplication::translate(
                      "desktop::PlayerFiles",
                      "Файл настроек %1 повреждён: он оставлен как есть, и выбор в меню не сохраняется.")
                : QCoreApplication::translate(
                      "desktop::PlayerFiles",
                      "Файл рекорда битв %1 повреждён: он оставлен как есть, и битвы не сохраняются."))
        .arg(path);
}

QString damagedLineWords(const QString& path, int line)
{
    return QCoreApplication::translate("desktop::PlayerFiles",
                                       "В файле %1 повреждена строка %2: она оставлена как есть.")
        .arg(path)
        .arg(line);
}

namespace testing {
void failWritesWith(int error) { injectedWriteError = error; }
} // namespace testing

} // namespace desktop
