/*
 * Drives the folder dialog without a user: a MessageScript handler receives the open dialog,
 * changes the tree or the edit field, presses OK and returns the result. The string handed to
 * browseForFolder is both the starting folder and the answer, so it holds the picked folder after
 * OK and is empty after a cancel. The last test works on the widget directly, since it looks only
 * at which folder is selected at the start.
 */
#include "sys/FolderPicker.h"
#include "sys/MessageService.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QCoreApplication>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace psys;

namespace {

class Picker : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MessageScript script;
    QString root;
    void SetUp() override
    {
        // Paths are compared as strings below, so links in the temporary path are resolved once
        // here.
        root = QDir(dir.path()).canonicalPath();
        for (const char* d : {"地区/上水", "地区/下水", ".hidden"}) QDir().mkpath(root + "/" + d);
    }
    // Clicks the real button so that the dialog's own check of the folder runs; calling accept()
    // from here could pass it by.
    static void ok(QDialog* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
};

} // namespace

TEST_F(Picker, StartsAtTheFolderAndAnswersTheOnePicked)
{
    QString shownStatus, shownTitle;
    script.onDialog([&](QDialog* d) {
        auto* picker = qobject_cast<FolderPicker*>(d);
        shownTitle = d->windowTitle();
        // Read before the tree selection moves, because the status should still show the starting
        // folder.
        shownStatus = picker->status()->text();
        // Pick the sibling in the tree, as a click would.
        auto* model = qobject_cast<QFileSystemModel*>(picker->tree()->model());
        picker->tree()->setCurrentIndex(model->index(root + u"/地区/下水"_qs));
        ok(d);
        return d->result();
    });
    // The start has a trailing slash; the status line and the answer are expected without one.
    QString folder = root + u"/地区/上水/"_qs;
    EXPECT_TRUE(browseForFolder(nullptr, folder));
    EXPECT_EQ(folder, root + u"/地区/下水"_qs);
    EXPECT_EQ(shownTitle, u"フォルダを選択して下さい。"_qs);
    EXPECT_EQ(shownStatus, root + u"/地区/上水"_qs);
    EXPECT_EQ(script.dialogs(), QStringList{"FolderPicker"});
}

TEST_F(Picker, TypedFoldersAreCheckedBeforeClosing)
{
    int tries = 0;
    script.onDialog([&](QDialog* d) {
        auto* picker = qobject_cast<FolderPicker*>(d);
        picker->edit()->setText(u"無い"_qs);
        ok(d); // refused: stays open
        // After the refused OK the result is still not Accepted, so this adds 1; a dialog that
        // took the bad name would leave tries at 0.
        tries += d->result() != QDialog::Accepted;
        picker->edit()->setText(u"下水"_qs); // counts from the selected folder
        ok(d);
        return d->result();
    });
    QString folder = root + u"/地区"_qs;
    EXPECT_TRUE(browseForFolder(nullptr, folder));
    EXPECT_EQ(folder, root + u"/地区/下水"_qs);
    EXPECT_EQ(tries, 1);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains(u"無い"_qs));
}

TEST_F(Picker, CancelEmptiesTheFolderAndHiddenFoldersAreNotOffered)
{
    QStringList offered;
    script.onDialog([&](QDialog* d) {
        auto* picker = qobject_cast<FolderPicker*>(d);
        auto* model = qobject_cast<QFileSystemModel*>(picker->tree()->model());
        const QModelIndex at = model->index(root);
        // The model lists folders in the background.
        for (int i = 0; i < 500 && model->rowCount(at) == 0; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        for (int r = 0; r < model->rowCount(at); ++r) offered << model->fileName(model->index(r, 0, at));
        return int(QDialog::Rejected);
    });
    QString folder = root + "/gone/deeper"; // a missing start falls back to what exists
    EXPECT_FALSE(browseForFolder(nullptr, folder));
    EXPECT_TRUE(folder.isEmpty());
    // The folder .hidden exists on disk beside 地区, so a list of one name shows that it was
    // filtered out.
    EXPECT_EQ(offered, QStringList{u"地区"_qs});

    MessageScript none; // no handler: cancelled without blocking
    // The cancel above emptied the string, so it is filled again to start from a real folder.
    folder = root;
    EXPECT_FALSE(browseForFolder(nullptr, folder));
}

TEST_F(Picker, MissingStartSelectsTheNearestExistingFolder)
{
    FolderPicker picker;
    // Two levels are missing here, so the selection has to climb past both to 地区.
    picker.setFolder(root + u"/地区/無い/もっと"_qs);
    EXPECT_EQ(picker.status()->text(), root + u"/地区"_qs);
    // Builds the Windows spelling of the same folder: the leading slash is dropped and the rest
    // joined to the drive, so /tmp/x becomes C:\tmp\x and must lead back to /tmp/x.
    picker.setFolder(QStringLiteral("C:\\") + QDir::toNativeSeparators(root.mid(1)).replace('/', '\\'));
    EXPECT_EQ(picker.status()->text(), root);
}
