// The picture folder told missing at the start: only when the folder itself
// is missing, not a folder or unreadable; missing files inside are not its business.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "forms/picture_folder.h"

namespace {

TEST(PictureFolder, ToldMissingOnlyWhenTheFolderItselfIsUnusable)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::string base = root.path().toStdString();
    QFile(root.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("empty")));
    const struct {
        std::string folder;
        std::optional<std::string> told;
    } cases[] = {
        {base + "/gone/pics/", "The picture folder " + base + "/gone/pics is missing: the installation is incomplete."},
        {base + "/file", "The picture folder " + base + "/file is not a folder: the installation is incomplete."},
        {base + "/file/", "The picture folder " + base + "/file is not a folder: the installation is incomplete."},
        {base + "/empty/", std::nullopt},
        {base + "/./empty", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forms::pictureFolderProblem(c.folder), c.told) << c.folder;
}

} // namespace
