/*
 * Checks how paths written for Windows are led to files on a case-sensitive system, and where the
 * program's own folders lie. One call corrects the case of each path part against the disk; the
 * other first turns drive letters and backslashes into a local path and then gets the same
 * correction. The disk decides the result, so each test builds its own small tree.
 */
#include "sys/SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace psys;

namespace {

void touch(const QString& p)
{
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(Folders, ResolvesNamesWithoutCase)
{
    QTemporaryDir dir;
    touch(dir.filePath("Data/SystemInf/LineDef.Ini"));
    touch(dir.filePath("Data/exact.ini"));
    // Needs a file system that keeps names apart by case; elsewhere this would open exact.ini
    // again.
    touch(dir.filePath("Data/EXACT.ini"));
    const QString base = dir.path();
    // The correction is all or nothing: /data/missing.ini keeps its small "data" although Data
    // exists. A doubled slash shrinks to one, while a "." part and a trailing slash stay.
    struct Case {
        QString given, expect;
    } cases[] = {
        {base + "/data/systeminf/linedef.ini", base + "/Data/SystemInf/LineDef.Ini"},
        {base + "/DATA/SYSTEMINF/", base + "/Data/SystemInf/"},
        {base + "/Data/exact.ini", base + "/Data/exact.ini"},     // an exact match wins
        {base + "/Data/EXACT.ini", base + "/Data/EXACT.ini"},
        {base + "/data/missing.ini", base + "/data/missing.ini"}, // nothing matches: as given
        {base + "/Data//systeminf/./LINEDEF.INI", base + "/Data/SystemInf/./LineDef.Ini"},
        {QString(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(resolveCaseInsensitive(c.given), c.expect) << c.given.toStdString();

    // A relative path must come back relative. The current folder belongs to the whole process, so
    // it is put back for the tests that follow.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(base));
    EXPECT_EQ(resolveCaseInsensitive("data/systeminf/linedef.ini"), "Data/SystemInf/LineDef.Ini");
    QDir::setCurrent(cwd);
}

TEST(Folders, ConvertsWindowsPaths)
{
    QTemporaryDir dir;
    touch(dir.filePath("Vorn/LineDef.Ini"));
    struct Case {
        QString given, expect;
    } cases[] = {
        {"C:\\a\\b.ini", "/a/b.ini"},
        {"c:\\", "/"},
        {"Data\\Sub\\f.txt", "Data/Sub/f.txt"},
        {"\\\\server\\share\\f", "//server/share/f"},
        {"a\\\\b", "a/b"},
        {"D:" + QDir::toNativeSeparators(dir.path()).replace('/', '\\') + "\\vorn\\linedef.ini", dir.filePath("Vorn/LineDef.Ini")},
    };
    for (const Case& c : cases) EXPECT_EQ(fromWindowsPath(c.given), c.expect) << c.given.toStdString();
}

TEST(Folders, TempFolderIsPrivateAndProgramFolderIsOurs)
{
    const QString t = tempFolder();
    ASSERT_FALSE(t.isEmpty());
    struct stat st;
    // lstat does not follow links, so a link standing in for the folder would fail the directory
    // check.
    ASSERT_EQ(::lstat(QFile::encodeName(t).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask picks the group and other bits: mode 0700 gives 0, while 0755 would give 055.
    EXPECT_EQ(st.st_mode & 0077, 0u);
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(userDocumentsFolder().isEmpty());
}
