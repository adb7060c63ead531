/*
 * Runs the folder, file and drive lists against a real temporary folder, which the fixture fills
 * afresh for each test and which is deleted with it. The tests set a path or pattern and read the
 * rows back, so the expected names follow from the files made in SetUp. A setPath call that later
 * checks rest on is asserted, so a refused path stops the test there.
 */
#include "controls/DriveList.h"
#include "controls/FileList.h"
#include "controls/FolderList.h"

#include "Printers.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pctl;

// A folder with part files in mixed case, other files and two subfolders.
class PartFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        for (const char* n : {"b.sif", "A.SIF", "仕切弁.sif", "c.txt", "noext", "p.BMP", "q.jpg"}) {
            QFile f(QDir(tmp.path()).filePath(QString::fromUtf8(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QDir(tmp.path()).mkdir(QStringLiteral("Zeta"));
        QDir(tmp.path()).mkdir(QStringLiteral("alpha"));
    }
    QStringList listed(const FileList& l) const
    {
        QStringList out;
        for (int i = 0; i < l.ListCount(); ++i)
            out << l.List(i);
        return out;
    }
    QTemporaryDir tmp;
};

TEST_F(PartFolder, FileListMatchesPatternsWithoutCase)
{
    FileList l;
    ASSERT_TRUE(l.setPath(tmp.path()));
    struct { const char* pattern; QStringList names; } cases[] = {
        {"*.sif", {"A.SIF", "b.sif", "仕切弁.sif"}},
        {"*.bmp;*.jpg;*.tif", {"p.BMP", "q.jpg"}},
        {"*.*", {"A.SIF", "b.sif", "c.txt", "noext", "p.BMP", "q.jpg", "仕切弁.sif"}},
        {"*.dxf", {}},
    };
    // One list serves all the cases, so setPattern alone has to list the folder again.
    for (const auto& c : cases) {
        l.setPattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(listed(l), c.names) << c.pattern;
    }
}

TEST_F(PartFolder, FileListKeepsItsFolderAndSelection)
{
    FileList l;
    l.setPattern(QStringLiteral("*.sif"));
    ASSERT_TRUE(l.setPath(tmp.path()));
    // Row 1 is b.sif, after A.SIF. The new 0.sif pushes it to row 2, so Refresh must find the
    // selection again by name, not by row number.
    l.setListIndex(1);
    EXPECT_EQ(l.FileName(), u"b.sif");
    QFile(QDir(tmp.path()).filePath(QStringLiteral("0.sif"))).open(QIODevice::WriteOnly);
    l.Refresh();
    EXPECT_EQ(l.FileName(), u"b.sif");
    EXPECT_FALSE(l.setPath(QDir(tmp.path()).filePath(QStringLiteral("無い"))));
    EXPECT_EQ(l.Path(), QDir::cleanPath(tmp.path()));
    l.setListIndex(99);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(l.FileName(), u"");
}

TEST_F(PartFolder, FolderListShowsTheChainAndSubfolders)
{
    FolderList d;
    QSignalSpy changes(&d, &FolderList::Change);
    ASSERT_TRUE(d.setPath(tmp.path()));
    EXPECT_EQ(d.ListCount(), 2);
    EXPECT_EQ(d.List(0), QDir(tmp.path()).filePath("alpha"));
    EXPECT_EQ(d.List(1), QDir(tmp.path()).filePath("Zeta"));
    // Subfolders count up from 0; the open folder is -1 and its parent -2.
    EXPECT_EQ(d.List(-1), QDir::cleanPath(tmp.path()));
    EXPECT_EQ(d.List(-2), QFileInfo(tmp.path()).absolutePath());
    EXPECT_EQ(d.ListIndex(), -1);
    // Activating a subfolder opens it.
    d.show();
    QListWidgetItem* zeta = d.item(d.count() - 1);
    emit d.itemActivated(zeta);
    EXPECT_EQ(d.Path(), QDir(tmp.path()).filePath("Zeta"));
    EXPECT_EQ(d.ListCount(), 0);
    // One change from setPath and one from the activation; the refused path below adds none.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(d.setPath(QStringLiteral("/無い/フォルダ")));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(PartFolder, DriveListChoosesTheVolumeOfAPath)
{
    DriveList drives;
    ASSERT_GE(drives.count(), 1);
    EXPECT_EQ(drives.Drive(), QDir::rootPath());
    drives.setDrive(tmp.path());
    // Without its last slash a root such as C:/ still matches as a prefix.
    EXPECT_TRUE(QDir::cleanPath(tmp.path()).startsWith(drives.Drive().chopped(drives.Drive().endsWith(u'/') ? 1 : 0)));
}
