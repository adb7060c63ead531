/*
 * Drives the grid dialogs without a user: boxes are filled, accept() is called or a button
 * clicked, and the outcome is read from the drawing's grid and the shared system settings. Spacing
 * and a number of divisions go in; a pitch and a count of steps come out, and a second dialog
 * turns them back into the typed values. The presets and the selected row live in program-wide
 * settings, so the fixture rewrites both before each test. Dialogs opened by a command need their
 * script handler queued first, because the command runs them modally.
 */
#include "frmGridSetting.h"
#include "mdlEnvDialogCommands.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

struct Grid : StartedDrawing {
    void SetUp() override
    {
        // The base set-up comes first; the presets are then overwritten, so each test starts from
        // the same two rows with row 0 selected.
        StartedDrawing::SetUp();
        auto& presets = mdlSystemFile::System().Grid.Presets;
        presets = {{1, QStringLiteral("細かい"), QStringLiteral("0"), 5, 5, 5, 5, 0},
                   {1, QStringLiteral("粗い"), QStringLiteral("1"), 20, 20, 4, 4, 30}};
        mdlSystemSettings::Values().GridSelected = 0;
    }
    void fill(frmGridSettingBase& d, const QString& x, const QString& split, const QString& angle = "0")
    {
        d.txtX->setText(x);
        d.txtY->setText(x);
        d.txtSplit->setText(split);
        d.txtAng->setText(angle);
    }
};

// The pitch is spacing divided by divisions, 10 / 5 = 2, and the steps are one fewer than the
// divisions, 5 - 1 = 4. Reading back reverses this: 2 * (4 + 1) = 10.
TEST_F(Grid, SpacingAndDivisionsBecomePitchAndStepsAndReadBack)
{
    {
        frmGridSetting2 d;
        fill(d, "10", "5");
        d.ckGridOpt[1]->setChecked(true);
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    double x1, y1, x2, y2, px, py;
    int sx, sy;
    pw->GetGridArea(x1, y1, x2, y2, px, py, sx, sy);
    EXPECT_DOUBLE_EQ(px, 2);
    EXPECT_DOUBLE_EQ(py, 2);
    EXPECT_EQ(sx, 4);
    EXPECT_EQ(sy, 4);
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(pw));
    frmGridSetting2 again;
    EXPECT_EQ(again.txtX->text(), QStringLiteral("10"));
    EXPECT_EQ(again.txtSplit->text(), QStringLiteral("5"));
    EXPECT_TRUE(again.ckGridOpt[1]->isChecked());
}

// The checks run spacing, divisions, angle, and stop at the first failure: "abc", "x", "y" is
// wrong in all three boxes but reports the spacing. Divisions must be whole, so 2.5 is refused.
TEST_F(Grid, BadBoxesAreRefusedInOrderAndNothingIsApplied)
{
    double x1, y1, x2, y2, before, py;
    int sx, sy;
    pw->GetGridArea(x1, y1, x2, y2, before, py, sx, sy);
    struct Case {
        QString x, split, angle, message;
    };
    for (const Case& c : {Case{"0", "5", "0", "間隔が不正です"}, Case{"0.0", "5", "0", "間隔が不正です"},
                          Case{"-10", "5", "0", "間隔が不正です"}, Case{"abc", "x", "y", "間隔が不正です"},
                          Case{"10", "0", "0", "分割数が不正です"}, Case{"10", "2.5", "0", "分割数が不正です"},
                          Case{"10", "5", "斜め", "角度が不正です"}}) {
        // Emptied for each case so that a message from an earlier case cannot satisfy the check.
        script.clear();
        frmGridSetting2 d;
        fill(d, c.x, c.split, c.angle);
        d.accept();
        EXPECT_TRUE(shownWith(script, c.message, QStringLiteral("グリッド設定"))) << c.x.toStdString() << " " << c.split.toStdString();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    double after;
    pw->GetGridArea(x1, y1, x2, y2, after, py, sx, sy);
    EXPECT_DOUBLE_EQ(after, before);
}

TEST_F(Grid, ThreeDimensionalGridKeepsTheYAngleAtZero)
{
    {
        frmGridSetting2 d;
        fill(d, "10", "5", "30");
        d.optType[1]->setChecked(true);
        d.accept();
    }
    double ax, ay;
    pw->GetGridAngle(ax, ay);
    EXPECT_DOUBLE_EQ(ax, 30);
    EXPECT_DOUBLE_EQ(ay, 0);
    frmGridSetting2 again;
    EXPECT_TRUE(again.optType[1]->isChecked());
}

// Row 2 is the ticked one but is dropped for its blank name, which leaves no ticked row among
// those stored. GridSelected then stays 1 instead of falling back to 0, and the text in Unused
// survives the round trip.
TEST_F(Grid, StoringDropsNamelessRowsAndKeepsTheSelectionWhenNoneIsTicked)
{
    mdlSystemSettings::Values().GridSelected = 1;
    frmGridSetting2 d;
    ASSERT_EQ(d.vaGridList->rowCount(), 2);
    d.vaGridList->item(1, 0)->setCheckState(Qt::Unchecked);
    d.AddRow();
    d.vaGridList->item(2, 0)->setCheckState(Qt::Checked);   // ticked, but without a name
    EXPECT_EQ(d.vaGridList->item(0, 0)->checkState(), Qt::Unchecked);
    ASSERT_TRUE(d.StoreRows());
    EXPECT_EQ(mdlSystemFile::System().Grid.Presets.size(), 2);
    EXPECT_EQ(mdlSystemSettings::Values().GridSelected, 1);
    EXPECT_EQ(mdlSystemFile::System().Grid.Presets[1].Unused, QStringLiteral("1"));
}

TEST_F(Grid, InitialSettingsShowTheSelectedPresetAndRunAsACommand)
{
    mdlSystemSettings::Values().GridSelected = 1;
    {
        frmGridSetting3 d;
        EXPECT_EQ(d.txtX->text(), QStringLiteral("20"));
        EXPECT_EQ(d.txtSplit->text(), QStringLiteral("4"));
        EXPECT_TRUE(d.optType[1]->isChecked());
        EXPECT_EQ(d.vaGridList->item(1, 0)->checkState(), Qt::Unchecked);
    }
    // Queued before ExecuteCommand, which returns only after the dialog has been closed from
    // inside this handler.
    script.onDialog([](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmGridSetting3"));
        d->findChild<QCheckBox*>(QStringLiteral("ckGridOpt(0)"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return d->result();
    });
    mdlManageCommand::ExecuteCommand(mdlEnvDialogCommands::kGridInitialSettings);
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    EXPECT_EQ(mdlSystemFile::System().Grid.Snap, 1);
    double x1, y1, x2, y2, px, py;
    int sx, sy;
    pw->GetGridArea(x1, y1, x2, y2, px, py, sx, sy);
    // Nothing was typed, so these come from preset 1: 20 / 4 = 5 for the pitch and 4 - 1 = 3
    // steps.
    EXPECT_DOUBLE_EQ(px, 5);
    EXPECT_EQ(sx, 3);
}

}  // namespace

namespace {

TEST_F(Grid, TheViewMenuStartsTheInitialSettings)
{
    QAction* item = nullptr;
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text().contains(QStringLiteral("方眼初期設定")))
            item = a;
    // Stops here if no menu text matched, since trigger() on a null action would crash.
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(script.dialogs().contains(QStringLiteral("frmGridSetting3")));
}

}  // namespace
