/*
 * Builds a sample plan and a sheet frame in code, runs the print screen on them and saves a
 * picture of the main window. The plan is drawn into the running program, while the frame is saved
 * in the district folder, where the picker finds it. One dialog handler serves both commands: it
 * chooses the first frame, then names the plan to be placed. Without the environment variable that
 * gives the picture's path the test is skipped.
 */
#include "draw/tests/DrawFixture.h"

#include "bars/frmSWFrmDrawPut2.h"
#include "bars/frmUsubFrame.h"
#include "core/mdlDrawingTable.h"
#include "plotweaver/PwFile.h"
#include "settings/mdlSystemPath.h"
#include "sets/clsCmdSWFrmDrawPut.h"
#include "sets/clsCmdWCalcFrmOpen.h"

#include <QComboBox>
#include <QListWidget>

// With VORN_SCREENSHOT_SETS set, the print screen after a district frame was opened and the
// plan placed into it at its own scale.
TEST_F(DrawCommand, ScreenshotPrintScreenWithPlacedPlan)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_SETS");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_SETS not set";
    // Remembered now, because opening the frame changes the active tab and the placing dialog
    // needs the plan's name.
    const QString plan = w->DrawForm()->GetSelectedTabName();
    // A plan with a house outline, a road and a label.
    doc->LineColor(1);
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 12000, 0}, {12000, 0, 12000, 8000}, {12000, 8000, 0, 8000},
                                  {0, 8000, 0, 0}, {-4000, -3000, 16000, -3000}})
        doc->AddLine(x1, y1, x2, y2);
    doc->TextColor(1);
    doc->TextHeight2(600);
    doc->TextWidth2(600);
    doc->AddString(1, {2000}, {4000}, QStringLiteral("給水装置平面図"));
    mdlDrawingTable::SetDrawingModified(pw);

    const QString folder = mdlSystemPath::AreaWorkFolder() + QStringLiteral("/Frame/");
    QDir().mkpath(folder);
    PwDocument f;
    const double W = 420, H = 297;
    f.SetDrawArea(0, 0, W, H, 1);
    f.LineColor(2);
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, W, 0}, {W, 0, W, H}, {W, H, 0, H}, {0, H, 0, 0},
                                  {10, 10, W - 10, 10}, {W - 10, 10, W - 10, H - 10},
                                  {W - 10, H - 10, 10, H - 10}, {10, H - 10, 10, 10},
                                  {W - 130, 10, W - 130, 60}, {W - 130, 60, W - 10, 60}})
        f.AddLine(x1, y1, x2, y2);
    f.TextColor(2);
    f.TextHeight2(8);
    f.TextWidth2(8);
    f.AddString(1, {W - 125}, {30}, QStringLiteral("給水装置工事申請図"));
    ASSERT_TRUE(PwFile::SaveFile(f, folder + QStringLiteral("A3横.drf")));
    script.onDialog([&](QDialog* d) {
        if (auto* u = qobject_cast<frmUsubFrame*>(d)) {
            u->lstFrameName[0]->setCurrentRow(0);
            u->ChooseFrame(0);
            u->cmdOk();
            return int(QDialog::Accepted);
        }
        if (auto* p = qobject_cast<frmSWFrmDrawPut2*>(d)) {
            p->cmbTab->setCurrentText(plan);
            p->cmdOk();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(mdlManageCommand::ExecuteCommand(clsCmdWCalcFrmOpen::Number));
    // False is the expected result: the command is still running and waits for the click that sets
    // the position on the sheet.
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(clsCmdSWFrmDrawPut::Number));
    EXPECT_TRUE(click(60, 90));
    Plotweaver* sheet = w->DrawForm()->ActiveControl();
    sheet->ZoomFit();
    // Lets pending layout and paint events run, so that the grabbed window shows the placed plan.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}
