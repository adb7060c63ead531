/*
 * Checks the Windows-style attribute calls against real files in a temporary folder. Attributes
 * are worked out from what the file system has: the leading dot of a name, the file type and the
 * write permission. Setting them changes permissions alone, so the tests read results back both
 * through GetFileAttributes and through Qt. The tree clearing is tested on folders that are
 * themselves locked, and the fixture relies on the same call for its cleanup.
 */
#include "sys/FileAttributes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace psys;

namespace {

class Attributes : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString p(const QString& rel) const { return dir.filePath(rel); }
    void put(const QString& rel)
    {
        // Parent folders are made first, so a nested path such as sub/.cfg/inner.txt takes a
        // single call.
        QDir().mkpath(QFileInfo(p(rel)).absolutePath());
        QFile f(p(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    void TearDown() override { clearReadOnlyTree(dir.path()); } // so the folder can go
};

} // namespace

TEST_F(Attributes, MappedToThisPlatform)
{
    put("plain.txt");
    put(".hidden");
    put("sub/.cfg/inner.txt");
    QFile::link(p("plain.txt"), p("link"));
    // Hidden depends on the last name of the path alone, also with a slash after it; "sub/."
    // counts as the folder sub, not as a dot name. A link reports what its target is.
    struct Case {
        QString path;
        quint32 want;
    } cases[] = {
        {p("plain.txt"), FILE_ATTRIBUTE_ARCHIVE},
        {p(".hidden"), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
        {p("sub"), FILE_ATTRIBUTE_DIRECTORY},
        {p("sub/.cfg"), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
        {p("sub/.cfg/"), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN},
        {p("sub/.cfg/inner.txt"), FILE_ATTRIBUTE_ARCHIVE}, // a hidden folder does not hide its files
        {p("sub/."), FILE_ATTRIBUTE_DIRECTORY},
        {p("link"), FILE_ATTRIBUTE_ARCHIVE},
        {p("missing"), INVALID_FILE_ATTRIBUTES},
    };
    for (const Case& c : cases) EXPECT_EQ(GetFileAttributes(c.path), c.want) << c.path.toStdString();
    EXPECT_FALSE(isSystemFile(p("plain.txt")));
}

TEST_F(Attributes, ReadOnlySetAndCleared)
{
    put("a.txt");
    // Hidden has no counterpart for a name without a dot, so the call succeeds and the next read
    // shows read-only and archive alone.
    ASSERT_TRUE(SetFileAttributes(p("a.txt"), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(GetFileAttributes(p("a.txt")), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(QFileInfo(p("a.txt")).permissions() & (QFile::WriteGroup | QFile::WriteOther));
    EXPECT_TRUE(QFile::exists(p("a.txt"))); // not renamed to hide it
    // NORMAL carries no read-only bit, so the owner gets write permission back.
    ASSERT_TRUE(SetFileAttributes(p("a.txt"), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributes(p("a.txt")), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(SetFileAttributes(p("missing"), FILE_ATTRIBUTE_NORMAL));
}

TEST_F(Attributes, ClearingATreeCopiedFromAReadOnlyMedium)
{
    put("data/a.ini");
    put("data/sub/b.ini");
    put("outside.txt");
    SetFileAttributes(p("outside.txt"), FILE_ATTRIBUTE_READONLY);
    // The link sits inside the tree and its target outside, so following it would clear
    // outside.txt as well.
    QFile::link(p("outside.txt"), p("data/sub/link"));
    for (const char* f : {"data/a.ini", "data/sub/b.ini"}) SetFileAttributes(p(f), FILE_ATTRIBUTE_READONLY);
    // Read and execute without write still lets the walk enter the folders, as on a tree copied
    // from a disc.
    QFile::setPermissions(p("data/sub"), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(p("data"), QFile::ReadOwner | QFile::ExeOwner);

    EXPECT_TRUE(clearReadOnlyTree(p("data")));
    // The starting folder is in the list because it must become writable too, not just what it
    // holds.
    for (const char* f : {"data", "data/a.ini", "data/sub", "data/sub/b.ini"})
        EXPECT_FALSE(GetFileAttributes(p(f)) & FILE_ATTRIBUTE_READONLY) << f;
    EXPECT_TRUE(GetFileAttributes(p("outside.txt")) & FILE_ATTRIBUTE_READONLY); // links are not followed
    EXPECT_FALSE(clearReadOnlyTree(p("missing")));
}
