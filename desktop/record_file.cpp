#include "desktop/record_file.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace desktop {

QString recordFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/krombat/record.conf");
}

std::optional<Settings> loadRecordWords(const QString& file)
{
    // a link to nothing is no file yet: the first save makes its target
    if (!QFileInfo::exists(file))
        return Settings{};
    Settings words = loadSettings(file);
    if (words.empty())
        return std::nullopt;
    return words;
}

} // namespace desktop
