#include "desktop/record_file.h"

namespace desktop {

QString recordFile() { return xdgFolder("XDG_DATA_HOME", ".local/share") + QStringLiteral("/krombat/record.conf"); }

std::optional<Settings> loadRecordWords(const QString& file)
{
    ReadWords read = readWordFile(file);
    if (read.state == ReadWords::State::Damaged)
        return std::nullopt;
    return std::move(read.lines.words);
}

} // namespace desktop
