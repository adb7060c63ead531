/*
 * Works the automatic piping settings dialog and checks what it writes to the settings file. The
 * dialog has one grid of six rows for each of two route kinds, and a row counts as registered once
 * its mark is set and MarkClicked has run. SaveGrids refuses while rows are unregistered. The
 * saved file is read back both as raw values and through LoadAutoPipingSettings, so the dialog and
 * the reader must agree on the row format.
 */
#include "PipeCommand.h"

#include "piping/frmSWPipeAuto.h"
#include "piping/mdlPipeAutoSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("設定");

struct PipeAutoSetDialog : PipeCommand {
    void SetUp() override
    {
        PipeCommand::SetUp();
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
        QFile::remove(mdlPipeAutoSettings::SettingsFilePath());
    }
    void TearDown() override
    {
        QFile::remove(mdlPipeAutoSettings::SettingsFilePath());
        PipeCommand::TearDown();
    }
    static QString read(const QString& key)
    {
        return mdlIniFile::ReadIniValue(mdlPipeAutoSettings::SettingsFilePath(), kSection, key);
    }
    // Registers every row of both grids through the fields, as a user would.
    static void registerAll(frmSWPipeAuto& d)
    {
        for (int g = 0; g < 2; ++g) {
            d.SetRouteKind(g);
            for (int r = 0; r < 6; ++r) {
                // Choosing the cell loads that row's values into the boxes, so it has to come
                // before the boxes are filled. MarkClicked comes last and takes them over into the
                // row.
                d.Grid(g)->setCurrentCell(r, 3);
                d.Grid(g)->item(r, 1)->setText(QStringLiteral("1"));
                if (r == 0) {
                    d.SumpBox(1)->setText(QStringLiteral("1200"));
                    d.SumpBox(6)->setText(QStringLiteral("100"));
                }
                d.MarkClicked(g);
            }
        }
    }
};

TEST_F(PipeAutoSetDialog, TheCommandShowsTheDialogAndEnds)
{
    QStringList seen;
    // The script answers the modal dialog, which would otherwise wait for a user, and notes its
    // title.
    script.onDialog([&](QDialog* dlg) {
        seen << dlg->windowTitle();
        return int(QDialog::Rejected);
    });
    CommandStartRecord r;
    r.CMDID = 1066;
    mdlManageCommand::ExecuteCommand(r);
    EXPECT_EQ(seen, QStringList{QStringLiteral("部品配置基本情報の設定")});
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    EXPECT_FALSE(QFile::exists(mdlPipeAutoSettings::SettingsFilePath()));
}

TEST_F(PipeAutoSetDialog, UnregisteredRowsAreRefusedAndNothingIsWritten)
{
    frmSWPipeAuto d;
    EXPECT_EQ(d.Grid(0)->item(3, 2)->text(), QStringLiteral("接続桝"));
    EXPECT_FALSE(d.SaveGrids());
    EXPECT_TRUE(shownWith(script, QStringLiteral("全ての部品が登録されていません"), QStringLiteral("自動配管設定")));
    EXPECT_FALSE(QFile::exists(mdlPipeAutoSettings::SettingsFilePath()));
}

TEST_F(PipeAutoSetDialog, SavedRowsAreWhatTheCommandReads)
{
    {
        frmSWPipeAuto d;
        registerAll(d);
        d.SetRouteKind(1);
        ASSERT_TRUE(d.SaveGrids());
    }
    EXPECT_EQ(read("TYPE"), QStringLiteral("1"));
    // Keys are the route kind and the row number counted from 1. The first field is 1 for a sump
    // row and 0 for a pipe row, such as row 5.
    EXPECT_TRUE(read("1_1").startsWith(QStringLiteral("1,1,起点桝,")));
    EXPECT_TRUE(read("0_5").startsWith(QStringLiteral("0,1,屋外管,")));
    EXPECT_EQ(read("1_1").split(',').size(), 21);
    mdlPipeAutoSettings::AutoPipingSettings s;
    ASSERT_TRUE(mdlPipeAutoSettings::LoadAutoPipingSettings(s));
    EXPECT_EQ(s.RouteKind, 1);
    // The box held 1200 and the step 100; the reader stores the depth without the step, 1200 - 100
    // = 1100.
    EXPECT_DOUBLE_EQ(s.SumpRows[0].SumpDepth, 1100);
    EXPECT_DOUBLE_EQ(s.SumpRows[0].DropStep, 100);

    // Reopened, the rows come back and unticking a mark clears its row, which then refuses to save.
    frmSWPipeAuto again;
    EXPECT_EQ(again.RouteKind(), 1);
    again.Grid(1)->setCurrentCell(0, 3);
    EXPECT_EQ(again.SumpBox(1)->text(), QStringLiteral("1200"));
    again.Grid(1)->item(0, 1)->setText(QString());
    again.MarkClicked(1);
    EXPECT_TRUE(again.Grid(1)->item(0, 5)->text().isEmpty());
    EXPECT_FALSE(again.SaveGrids());
}

}  // namespace
