// The water automatic piping as a user runs it: the meter, the outer walls, the options dialog
// with its preview, and the piping laid on the drawing.
#include "PipeCommand.h"

#include "piping/clsCmdWPipeMakeAuto.h"
#include "piping/frmWPipeMakeAute.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshSelect.h"
#include "settings/mdlIniFile.h"
#include "special/mdlSelmPipeWaterRoute.h"
#include "text/SafeFile.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace mdlSelmPipeWater;

namespace {

// The ini section that holds the options. Tests read its keys directly to see what was really
// saved.
const QString kSection = QStringLiteral("給水自動配管設定");

// The stage shared by the tests here: saved options, a meter below a house of four walls, and two
// parts inside it. The options live in a file outside the drawing, so each test writes its own and
// removes it at the end.
struct WPipeMakeAuto : PipeCommand {
    QString meter;
    QString ini;
    void SetUp() override
    {
        PipeCommand::SetUp();
        // The plain selection modes are the starting point. Tests of the add mode or the point row
        // set their own value afterwards.
        mdlSystemSettings::Values().AddSel = 0;
        mdlSystemSettings::Values().SelectPoly = 0;
        // The pipe type named in the options is also put into the catalogue, so that it stands for
        // a known pipe there.
        mdlToolboxCatalog::CatalogEntry e;
        e.Name = QStringLiteral("HIVP");
        e.CommandNumber = 1100;
        e.Option.OptionType = 1;
        mdlToolboxCatalog::Catalog(0).push_back(e);
        ini = AutoPipingSettingsPath();
        // An old file would leave keys that the write below might not cover.
        QFile::remove(ini);
        WaterAutoPipingSettings s;
        s.PipeType = s.PartPipeType = s.HeaderPartPipeType = e.Name;
        s.PipeCaliber = 25, s.PartPipeCaliber = 20, s.HeaderPartPipeCaliber = 13;
        s.WallPipeDist = 500;
        s.MeterPipeOutLeng = 300, s.MeterPipeLRLeng = 300, s.MeterPipeReturnLeng = 300;
        s.HeaderR = 100;
        // A single empty row does not count as a setting: the grid test finds SettingPartCnt at 0
        // in the file.
        s.Rows << AutoPipingPartRow{};
        ASSERT_TRUE(WriteWaterAutoPipingSettings(s));
        meter = layMeter();
        // The house 6000 x 4000 as four separate wall lines on the free layer 0.
        doc->AddLine(0, 0, 6000, 0);
        // The walls are drawn in mixed directions, so the connected outline has to be found by
        // touching ends, whichever end comes first.
        doc->AddLine(6000, 4000, 6000, 0);
        doc->AddLine(6000, 4000, 0, 4000);
        doc->AddLine(0, 0, 0, 4000);
        part(2000, 1000);
        part(3000, 2500);
    }
    void TearDown() override
    {
        // A test that stops early may leave the fault switched on, which would make the saves of
        // later tests fail.
        ptext::setSafeFileFault(ptext::SafeFileStep::None);
        QFile::remove(ini);
        PipeCommand::TearDown();
    }
    // A meter below the house, its outlet (marker 1) facing up, on the parts' layer 14.
    QString layMeter()
    {
        const QString name = QStringLiteral("200_MT");
        std::vector<int> elms;
        // Returns the element number, so a new element can be put on the layer, noted for the
        // group and turned into a marker in one expression.
        const auto add = [&](int no) {
            doc->AttrChange(no, -1, -1, -1, 14);
            elms.push_back(no);
            return no;
        };
        // This stroke is what the tests hit with a click at (950, -1350), its middle.
        add(doc->AddLine(950, -1500, 950, -1200));
        // Marker 0 sits on the insertion point and marker 1 is 300 above it. That direction agrees
        // with the angle of 90 in the record.
        mdlSelmPart::WritePartMarker(add(doc->AddCircle(1000, -1500, 10)), 0, pw);
        mdlSelmPart::WritePartMarker(add(doc->AddCircle(1000, -1200, 10)), 1, pw);
        for (int no : elms)
            doc->SetGroup(no, name);
        // The name is what makes this group a meter for the command. Other water parts are also
        // groups with code 200.
        mdlSelmPart::PartRecord rec;
        rec.PartName = QStringLiteral("量水器");
        rec.IdentName = rec.PartName;
        rec.X = 1000, rec.Y = -1500, rec.Angle = 90;
        short code = 200;
        EXPECT_TRUE(mdlSelmPart::WritePartGroup(name, code, rec, pw));
        return name;
    }
    static int pipeGroups(PwDocument& d)
    {
        // Works on any document, so the same count serves the drawing and the preview. Each pipe
        // has one group record, so records with a code from 100 to 111 are counted and not
        // strokes.
        int n = 0;
        const PwElements all = d.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            const int code = e.GetUserAreaInt(0);
            n += e.Type() == mdlZsh::ElmGroupRecord && !d.IsDeleted(e.ElmNo()) && code >= 100 && code <= 111;
        }
        return n;
    }
    // A pipe of the control ends at the point: a corner of the laid ring.
    static bool hasRingCorner(::Plotweaver* c, double x, double y)
    {
        PwDocument& d = c->Doc();
        const PwElements all = d.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() != mdlZsh::ElmGroupRecord || d.IsDeleted(e.ElmNo()))
                continue;
            short code = 0;
            mdlSelmPipe::PipeRecord r;
            // Groups that are not pipes, such as the parts and the meter, cannot be read as one
            // and are passed over.
            if (!mdlSelmPipe::ReadPipeGroup(e.GetGroupData(), code, r, c))
                continue;
            // Either end may lie on the corner, since the direction of a pipe in the ring is not
            // fixed.
            for (const auto& [px, py] : {std::pair{r.StartX, r.StartY}, std::pair{r.EndX, r.EndY}})
                if (std::fabs(px - x) < 0.01 && std::fabs(py - y) < 0.01)
                    return true;
        }
        return false;
    }
    // Reads from disk on purpose: a value that is only typed into the dialog does not show up
    // here.
    static QString raw(const QString& key) { return mdlIniFile::ReadIniValue(AutoPipingSettingsPath(), kSection, key); }
    void startCommand()
    {
        CommandStartRecord r;
        r.CMDID = 1103;
        // A false result is the expected one here, and the command then waits for its first pick.
        ASSERT_FALSE(mdlManageCommand::ExecuteCommand(r));
    }
};

TEST_F(WPipeMakeAuto, TheMenuItemStartsTheCommandAndTheWholePipingIsOneUndoStep)
{
    QFile menu(root.dir.path() + QStringLiteral("/SystemInf/Menu/WATER/Menu1.vrn"));
    ASSERT_TRUE(menu.open(QIODevice::ReadOnly));
    EXPECT_TRUE(menu.readAll().contains("CMDID::1103"));
    ASSERT_TRUE(mdlManageCommand::IsCommandRegistered(1103));

    startCommand();
    EXPECT_EQ(commandName(), QStringLiteral("給水自動配管"));
    EXPECT_EQ(guidance(), QStringLiteral("メーターを指定してください"));
    click(950, -1350);
    EXPECT_EQ(guidance(), QStringLiteral("外壁の線または領域1点目を指定してください"));
    // The pointer stays good after the run, because the command goes back to its first step and is
    // not closed.
    auto* cmd = dynamic_cast<clsCmdWPipeMakeAuto*>(mdlManageCommand::CurrentLevel()->Command.get());
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->MeterGroups(), QStringList{meter});

    // Starting at -1 makes a dialog that never opened visible: neither check after the click would
    // hold.
    int previewPipes = -1;
    int mainPipesWhileOpen = -1;
    // The handler must be in place before the wall is clicked, because the dialog opens and closes
    // within that click.
    script.onDialog([&](QDialog* dlg) {
        auto* f = qobject_cast<frmWPipeMakeAute*>(dlg);
        if (!f)
            return int(QDialog::Rejected);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("自動配管(給水)"));
        previewPipes = pipeGroups(f->Preview->Doc());
        mainPipesWhileOpen = pipeGroups(*doc);
        // The house corner is (0, 0) and the saved wall distance 500, so the ring turns at (-500,
        // -500).
        EXPECT_TRUE(hasRingCorner(f->Preview, -500, -500)) << "the preview ring at 500";
        // The user moves the ring out to 800 before OK.
        f->imnWallPipeDist->setText(QStringLiteral("800"));
        // OK saves the options, and the command lays the piping from the file. The new 800
        // therefore moves the corner to (-800, -800) in the drawing.
        f->cmdOk_Click();
        return int(QDialog::Accepted);
    });
    // A click on one wall line takes all four: they touch one another.
    click(3000, 0);
    EXPECT_GT(previewPipes, 0);
    EXPECT_EQ(mainPipesWhileOpen, 0) << "the preview works on its own copy";
    const int laid = pipeGroups(*doc);
    EXPECT_GT(laid, 0);
    EXPECT_TRUE(hasRingCorner(pw, -800, -800)) << "the command read the saved settings again";
    EXPECT_FALSE(hasRingCorner(pw, -500, -500));
    EXPECT_EQ(raw(QStringLiteral("WallPipeDist")), QStringLiteral("800"));
    EXPECT_EQ(guidance(), QStringLiteral("メーターを指定してください")) << "ready for the next house";
    EXPECT_EQ(cmd->Step(), 0);
    EXPECT_TRUE(cmd->MeterGroups().isEmpty());

    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(pipeGroups(*doc), 0) << "one undo takes back the whole piping";
    EXPECT_TRUE(exists(meter));
    EXPECT_TRUE(escape());
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
}

TEST_F(WPipeMakeAuto, CancelledDialogLaysNothingAndWritesNothing)
{
    // Compared with the file afterwards, so the test does not depend on the value SetUp wrote.
    const QString before = raw(QStringLiteral("WallPipeDist"));
    startCommand();
    click(950, -1350);
    script.onDialog([&](QDialog* dlg) {
        if (auto* f = qobject_cast<frmWPipeMakeAute*>(dlg)) {
            // A changed field makes the check count: with the old value still in the box, a wrong
            // save could not be told from none.
            f->imnWallPipeDist->setText(QStringLiteral("900"));
            f->cmdCancel_Click();
        }
        return int(QDialog::Rejected);
    });
    click(3000, 0);
    EXPECT_EQ(pipeGroups(*doc), 0);
    EXPECT_EQ(raw(QStringLiteral("WallPipeDist")), before);
    // Cancelling skips the checks of the fields, so there is no message either.
    EXPECT_TRUE(script.shown().isEmpty());
}

// The picks before the dialog: what each click leaves the command waiting for.
TEST_F(WPipeMakeAuto, PicksBeforeTheDialog)
{
    int dialogs = 0;
    // Rejecting each dialog keeps the drawing unchanged, so one test can open it from several
    // kinds of picks.
    script.onDialog([&](QDialog*) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    startCommand();
    auto* cmd = dynamic_cast<clsCmdWPipeMakeAuto*>(mdlManageCommand::CurrentLevel()->Command.get());
    ASSERT_NE(cmd, nullptr);

    click(-1500, -1500);
    EXPECT_EQ(cmd->Step(), 0) << "nothing hit: still the meter";
    // Button 3 over a part: it neither picks nor confirms while no meter has been chosen.
    click(2000, 1000, 3);
    EXPECT_EQ(cmd->Step(), 0) << "the confirm button is ignored before the walls";
    click(950, -1350);
    ASSERT_EQ(cmd->Step(), 1);

    // The middle of the house is far from all walls, so the click becomes the first corner of a
    // window.
    click(3000, 2000);
    EXPECT_EQ(cmd->Step(), 2) << "no wall at the click: a window";
    EXPECT_EQ(guidance(), QStringLiteral("変更領域の2点目(対角点)を指定してください"));
    const int beeps = script.beeps();
    // Only 0.1 away, so it is refused with a beep and the next click is still taken as the second
    // corner.
    click(3000.1, 2000.1);
    EXPECT_EQ(script.beeps(), beeps + 1) << "a second corner on the first";
    // The window from (3000, 2000) to (3100, 2100) holds no wall. The meter stays chosen and only
    // the wall pick is repeated.
    click(3100, 2100);
    EXPECT_EQ(cmd->Step(), 1) << "an empty window: back to the wall pick";
    EXPECT_EQ(dialogs, 0);

    // No wall is hit 100 outside the corner, so the two clicks span a window from (-100, -100) to
    // (6100, 4100) with the whole house in it.
    click(-100, -100);
    click(6100, 4100);
    EXPECT_EQ(dialogs, 1) << "a window round the house opens the options";
    EXPECT_EQ(cmd->Step(), 0);

    click(950, -1350);
    // Sent while the walls are awaited. It drops the meter as well, unlike the empty window above.
    text(QStringLiteral("119"));
    EXPECT_EQ(cmd->Step(), 0) << "the restart key starts again from the meter";
    EXPECT_TRUE(cmd->MeterGroups().isEmpty());
}

TEST_F(WPipeMakeAuto, AddModeTogglesWallsUntilConfirmed)
{
    mdlSystemSettings::Values().AddSel = 1;
    int dialogs = 0;
    script.onDialog([&](QDialog*) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    startCommand();
    auto* cmd = dynamic_cast<clsCmdWPipeMakeAuto*>(mdlManageCommand::CurrentLevel()->Command.get());
    click(950, -1350);
    // One click takes the outline, but in this mode it opens no dialog and waits in step 3 for
    // changes.
    click(3000, 0);
    ASSERT_EQ(cmd->Step(), 3);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    EXPECT_EQ(doc->SelectedElements().Count(), 4) << "the whole connected outline";
    // Here a click acts on the wall under it and not on the connected outline: four become three,
    // and the next click on the same wall makes it four again.
    click(6000, 2000);
    EXPECT_EQ(doc->SelectedElements().Count(), 3) << "a selected wall picked again is let go";
    click(6000, 2000);
    EXPECT_EQ(doc->SelectedElements().Count(), 4);
    EXPECT_EQ(dialogs, 0);
    // Only the confirmation opens the options, so the count goes from 0 to 1 at this point.
    rightClick();
    EXPECT_EQ(dialogs, 1);
}

// The point-row selection mode: the walls inside a row of points round the house, the restart
// key taking back the last point.
TEST_F(WPipeMakeAuto, APointRowSelectsTheWalls)
{
    // In this mode the clicks after the meter pick gather points, and the step stays at 1 until
    // the row is confirmed.
    mdlSystemSettings::Values().SelectPoly = 2;
    int dialogs = 0;
    script.onDialog([&](QDialog*) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    startCommand();
    auto* cmd = dynamic_cast<clsCmdWPipeMakeAuto*>(mdlManageCommand::CurrentLevel()->Command.get());
    click(950, -1350);
    ASSERT_EQ(cmd->Step(), 1);
    click(-200, -200);
    click(6200, -200);
    // A stray third point that would spoil the outline. The key removes it and leaves the two
    // before it.
    click(9000, 9000);
    text(QStringLiteral("119"));
    EXPECT_EQ(cmd->Step(), 1) << "the key took back a point, not the command";
    EXPECT_EQ(mdlZshPointRow::GetPointRowCount(), 2);
    // The row now goes round the house 200 outside each wall, so all four walls are inside it.
    click(6200, 4200);
    click(-200, 4200);
    EXPECT_EQ(dialogs, 0);
    // The right click closes the row and confirms it in one go. The rejected dialog then brings
    // the command back to step 0.
    rightClick();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(cmd->Step(), 0);
}

// Which groups a meter pick takes: meters, all of them hit, but no other water part.
TEST_F(WPipeMakeAuto, TheMeterPickTakesMetersOnly)
{
    startCommand();
    auto* cmd = dynamic_cast<clsCmdWPipeMakeAuto*>(mdlManageCommand::CurrentLevel()->Command.get());
    // The valve is a water part with a group record like the meter, so the pick has to look at
    // more than the kind of group.
    click(2000, 1000);
    EXPECT_EQ(cmd->Step(), 0) << "a stop valve is no meter";
    EXPECT_TRUE(cmd->MeterGroups().isEmpty());

    // A second meter, its name in half-width katakana, on top of the first.
    const QString second = QStringLiteral("200_MT2");
    // Lies exactly on the first meter's stroke, so one click reaches both groups. It is on layer
    // 15 while the first is on 14.
    const int line = doc->AddLine(950, -1500, 950, -1200);
    doc->AttrChange(line, -1, -1, -1, 15);
    doc->SetGroup(line, second);
    mdlSelmPart::PartRecord rec;
    rec.PartName = QStringLiteral("ﾒｰﾀｰ");
    short code = 200;
    ASSERT_TRUE(mdlSelmPart::WritePartGroup(second, code, rec, pw));
    click(950, -1350);
    EXPECT_EQ(cmd->Step(), 1);
    // Overlapping meters are all taken at once, without the choice that overlapping walls bring
    // up.
    EXPECT_EQ(cmd->MeterGroups().size(), 2);
    EXPECT_TRUE(cmd->MeterGroups().contains(meter));
    EXPECT_TRUE(cmd->MeterGroups().contains(second));
}

// A run that breaks off part way leaves the drawing as it was, and never takes back the step
// before it when it added nothing.
TEST_F(WPipeMakeAuto, AFailedRunTakesBackOnlyWhatItLaid)
{
    // Gives this line an undo step of its own, the one a careless undo would take back.
    doc->BeginCmd();
    const int earlier = doc->AddLine(0, -3000, 1000, -3000);
    const int lines = doc->AllElements().Count();
    // Each case adds some lines and then succeeds, reports failure or throws. The last field is
    // how many of its lines may remain.
    struct Case {
        const char* what;
        int add;
        bool result, throws;
        int left;
    } cases[] = {
        {"laid and done", 2, true, false, 2},
        {"failed after laying", 2, false, false, 0},
        {"threw after laying", 1, false, true, 0},
        {"failed before laying", 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = doc->AllElements().Count();
        // The function is handed the laying as a callable and answers with its result. An
        // exception does not get through to the caller but counts as false.
        const bool ok = clsCmdWPipeMakeAuto::LayAsOneUndoStep(pw, [&] {
            for (int i = 0; i < c.add; ++i)
                doc->AddLine(0, i * 100, 500, i * 100);
            if (c.throws)
                throw std::runtime_error("broken");
            return c.result;
        });
        EXPECT_EQ(ok, c.result);
        // The last case adds nothing. An undo there would take back the two lines kept by the
        // first case, and this count would fall short.
        EXPECT_EQ(doc->AllElements().Count(), before + c.left);
        EXPECT_TRUE(doc->ElementByNo(earlier).IsValid()) << "the step before stays";
    }
    // Over all cases only the two lines of the successful one were added.
    EXPECT_EQ(doc->AllElements().Count(), lines + 2);
}

// Two wall lines on top of each other: the pick offers both, and the one accepted starts the run.
TEST_F(WPipeMakeAuto, OverlappingWallsAreChosenAmongThenRun)
{
    // The same line as the lower wall, so a click at (3000, 0) cannot tell the two apart.
    doc->AddLine(0, 0, 6000, 0);
    int dialogs = 0;
    script.onDialog([&](QDialog*) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    startCommand();
    auto* cmd = dynamic_cast<clsCmdWPipeMakeAuto*>(mdlManageCommand::CurrentLevel()->Command.get());
    click(950, -1350);
    click(3000, 0);
    // The pick is held open with its candidates. Nothing is selected yet, so no dialog may appear.
    ASSERT_GE(mdlZshSelect::CandidateCount(), 2);
    EXPECT_EQ(cmd->Step(), 1) << "waiting for the choice";
    EXPECT_EQ(dialogs, 0);
    // Moves the highlight first. The event after it accepts the highlighted line, and the run
    // starts without a further click.
    ASSERT_TRUE(mdlZshSelect::CycleCandidateHighlight(2));
    mdlManageCommand::SendEventAction(EvtValue, CommandKeyword::CandidateOK, 0, 0, 0, 0);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(cmd->Step(), 0);
}

// The dialog on its own: the preview and its redraw.
struct WPipeMakeAuteDialog : WPipeMakeAuto {
    // The outline is closed by repeating its first point: five points for four walls. The arcs
    // list has an entry for each point and must keep the same length.
    std::vector<double> cx{0, 6000, 6000, 0, 0}, cy{0, 0, 4000, 4000, 0};
    std::vector<int> arcs{0, 0, 0, 0, 0};
    static int lines(PwDocument& d)
    {
        int n = 0;
        // Counts only lines outside groups: the copied walls and the outline, but no pipe or part
        // strokes.
        const PwElements all = d.AllElements();
        for (int i = 0; i < all.Count(); ++i)
            n += all.Item(i).Type() == mdlZsh::ElmLine && !d.IsDeleted(all.Item(i).ElmNo()) &&
                 all.Item(i).GetGroupData().isEmpty();
        return n;
    }
};

TEST_F(WPipeMakeAuteDialog, RedrawTwiceLeavesOnePreview)
{
    frmWPipeMakeAute f;
    EXPECT_EQ(f.imnWallPipeDist->text(), QStringLiteral("500"));
    EXPECT_EQ(f.imPipeType->text(), QStringLiteral("HIVP"));
    // Taken before the outline is set, when the preview holds just the copy of the drawing. The
    // four sides come on top of it.
    const int copied = lines(f.Preview->Doc());
    f.SetWPipeAutoInf(meter, 5, cx, cy, arcs);
    EXPECT_EQ(lines(f.Preview->Doc()), copied + 4) << "the outline drawn over the copy";
    const int first = pipeGroups(f.Preview->Doc());
    ASSERT_GT(first, 0);
    // A redraw has to remove the earlier pipes first. Without that, two redraws would leave three
    // times the number.
    f.cmdRedraw_Click();
    f.cmdRedraw_Click();
    EXPECT_EQ(pipeGroups(f.Preview->Doc()), first);
    EXPECT_EQ(lines(f.Preview->Doc()), copied + 4) << "the outline stays";

    // The preview follows the field, not the file, so the ring moves to 700 while 500 stays saved.
    f.imnWallPipeDist->setText(QStringLiteral("700"));
    f.cmdRedraw_Click();
    EXPECT_TRUE(hasRingCorner(f.Preview, -700, -700));
    EXPECT_FALSE(hasRingCorner(f.Preview, -500, -500)) << "the earlier preview is gone";
    EXPECT_EQ(raw(QStringLiteral("WallPipeDist")), QStringLiteral("500")) << "a redraw writes nothing";
    EXPECT_EQ(pipeGroups(*doc), 0);
}

TEST_F(WPipeMakeAuteDialog, ABadFieldKeepsTheDialogOpenWithItsMessage)
{
    struct Case {
        // Exactly one of the two member pointers is set in a case, and it tells which widget gets
        // the bad value.
        QLineEdit* frmWPipeMakeAute::*edit;
        QComboBox* frmWPipeMakeAute::*combo;
        const char* message;
    };
    const Case cases[] = {
        {&frmWPipeMakeAute::imnWallPipeDist, nullptr, "外壁からの距離が不正です。"},
        {&frmWPipeMakeAute::imnMeterPipeOutLeng, nullptr, "メーターからの最低長さが不正です。"},
        {&frmWPipeMakeAute::imnMeterPipeLRLeng, nullptr, "メーター迂回間隔が不正です。"},
        {&frmWPipeMakeAute::imnMeterPipeReturnLeng, nullptr, "メーター折り返し間隔が不正です。"},
        {nullptr, &frmWPipeMakeAute::cmbPipeCaliber, "メイン管口径が不正です。"},
        {nullptr, &frmWPipeMakeAute::cmbPipeHeight, "メイン管高さが不正です。"},
        {nullptr, &frmWPipeMakeAute::cmbPartPipeCaliber, "屋外初期枝管口径が不正です。"},
        {nullptr, &frmWPipeMakeAute::cmbPartPipeHeight, "屋外初期枝管高さが不正です。"},
        {&frmWPipeMakeAute::imnHeaderR, nullptr, "曲げ半径が不正です。"},
        {nullptr, &frmWPipeMakeAute::cmbHeaderPartPipeCaliber, "屋内初期枝管口径が不正です。"},
        {nullptr, &frmWPipeMakeAute::cmbHeaderPartPipeHeight, "屋内初期枝管高さが不正です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        script.clear();
        // A new dialog for each case, filled from the saved options, so only one field is wrong at
        // a time.
        frmWPipeMakeAute f;
        // Edits get text that is no number, combo boxes get an empty one.
        if (c.edit)
            (f.*c.edit)->setText(QStringLiteral("abc"));
        else
            (f.*c.combo)->setCurrentText(QString());
        f.cmdOk_Click();
        EXPECT_EQ(f.gnRet, 0);
        // Exactly one message: checking stops at the first bad field.
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(script.shown()[0].caption, QStringLiteral("自動配管(給水)"));
        // Checked in each case because a save before the last check would already have changed the
        // file.
        EXPECT_EQ(raw(QStringLiteral("WallPipeDist")), QStringLiteral("500"));
    }
}

TEST_F(WPipeMakeAuteDialog, GridRowsAreCheckedColouredAndWritten)
{
    frmWPipeMakeAute f;
    ASSERT_EQ(f.GridRows(), 1) << "only the empty row";
    // A fixed-outside row needs no indoor cells; its indoor cells are grey.
    f.SetGridText(0, 1, QStringLiteral("台所"));
    // The method decides which cells count. Columns 3 to 5 are the outdoor pipe and 6 to 8 the
    // indoor one, grey while not needed.
    f.SetGridText(0, 2, QStringLiteral("宅外固定"));
    f.SetGridText(0, 3, QStringLiteral("HIVP"));
    f.SetGridText(0, 4, QStringLiteral("13"));
    f.SetGridText(0, 5, QStringLiteral("-300"));
    EXPECT_EQ(f.GridColor(0, 6), QColor(128, 128, 128));
    EXPECT_EQ(f.GridColor(0, 5), QColor(255, 255, 255));
    f.SetGridText(0, 2, QStringLiteral("工法に従う"));
    // Changing the method recolours the row at once, without a check of its content.
    EXPECT_EQ(f.GridColor(0, 6), QColor(255, 255, 255));

    f.cmdOk_Click();
    EXPECT_EQ(f.gnRet, 0);
    EXPECT_TRUE(shownWith(script, QStringLiteral("個別枝管設定のデータが不正です。"), QStringLiteral("自動配管(給水)")));
    // The check marks the cells that are missing, not the whole row, so the filled outdoor cells
    // stay white.
    for (int c : {6, 7, 8})
        EXPECT_EQ(f.GridColor(0, c), QColor(255, 0, 0)) << "indoor column " << c;
    EXPECT_EQ(f.GridColor(0, 3), QColor(255, 255, 255));
    EXPECT_TRUE(raw(QStringLiteral("SettingPartCnt")) == QStringLiteral("0"));

    f.SetGridText(0, 6, QStringLiteral("XPEP"));
    // A number, but below the smallest allowed caliber. The cell is marked just like an empty one.
    f.SetGridText(0, 7, QStringLiteral("0.05"));
    f.SetGridText(0, 8, QStringLiteral("0"));
    script.clear();
    f.cmdOk_Click();
    EXPECT_EQ(f.GridColor(0, 7), QColor(255, 0, 0)) << "a caliber below 0.1";
    EXPECT_EQ(f.gnRet, 0);

    f.SetGridText(0, 7, QStringLiteral("16"));
    // A new caliber in a combo box as well, so the same save also shows how the box's history is
    // kept.
    f.cmbPipeCaliber->setCurrentText(QStringLiteral("30"));
    f.cmdOk_Click();
    EXPECT_EQ(f.gnRet, 1);
    EXPECT_EQ(raw(QStringLiteral("SettingPartCnt")), QStringLiteral("1"));
    // Columns 1 to 8 in order, joined by commas. The method is stored as the number 0 and not as
    // its text.
    EXPECT_EQ(raw(QStringLiteral("SettingPart0")), QStringLiteral("台所,0,HIVP,13,-300,XPEP,16,0"));
    EXPECT_EQ(raw(QStringLiteral("PipeCaliber")), QStringLiteral("30"));
    EXPECT_TRUE(raw(QStringLiteral("cmbPipeCaliber")).startsWith(QStringLiteral("30,")))
        << "the text heads the combo's history";

    // Opened again: the row, the history and the settings come back.
    frmWPipeMakeAute again;
    // The saved row comes back, followed by an empty one for the next entry, hence two.
    EXPECT_EQ(again.GridRows(), 2);
    EXPECT_EQ(again.GridText(0, 1), QStringLiteral("台所"));
    EXPECT_EQ(again.GridText(0, 2), QStringLiteral("工法に従う"));
    EXPECT_EQ(again.cmbPipeCaliber->currentText(), QStringLiteral("30"));
    EXPECT_EQ(again.cmbPipeCaliber->itemText(0), QStringLiteral("30"));
}

TEST_F(WPipeMakeAuteDialog, AFailedSaveIsToldAndLeavesTheFileAsItWas)
{
    QByteArray before;
    // The raw bytes are kept, so a change in any key or even in the layout would be noticed.
    ASSERT_TRUE(ptext::readFile(ini, before));
    frmWPipeMakeAute f;
    f.imnWallPipeDist->setText(QStringLiteral("650"));
    // A second changed option: after the retry both must be in the file.
    f.optPipeRoot[1]->setChecked(true);
    // Makes the save fail at the renaming step.
    ptext::setSafeFileFault(ptext::SafeFileStep::Rename);
    f.cmdOk_Click();
    ptext::setSafeFileFault(ptext::SafeFileStep::None);
    EXPECT_EQ(f.gnRet, 0) << "the dialog stays open";
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.startsWith(QStringLiteral("設定を保存できませんでした。")));
    QByteArray after;
    ASSERT_TRUE(ptext::readFile(ini, after));
    EXPECT_EQ(after, before) << "not one key of the half-done write reached the file";

    // The same dialog tries again with the fault off, which shows that the failed attempt kept the
    // typed values.
    f.cmdOk_Click();
    EXPECT_EQ(f.gnRet, 1);
    EXPECT_EQ(raw(QStringLiteral("WallPipeDist")), QStringLiteral("650"));
    EXPECT_EQ(raw(QStringLiteral("PipeRoot")), QStringLiteral("1"));
}

}  // namespace

namespace {

// With VORN_SCREENSHOT_WATERAUTO set (a path without extension), the options dialog with its
// preview (<path>-dialog.png) and the program after the piping was laid (<path>.png).
TEST_F(WPipeMakeAuto, ScreenshotAfterWaterAutoPiping)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_WATERAUTO");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_WATERAUTO not set";
    pw->SetViewArea(-2500, -2500, 8500, 6500);
    startCommand();
    click(950, -1350);
    // Set after the meter pick and before the wall click that opens the dialog.
    script.onDialog([&](QDialog* dlg) {
        if (auto* f = qobject_cast<frmWPipeMakeAute*>(dlg)) {
            f->resize(1200, 800);
            f->show();
            // The dialog is shown and laid out first, because the fit below depends on the final
            // size of the preview.
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
            f->Preview->ZoomFit();
            f->Preview->ReDraw();
            // The picture is taken before OK, while the preview is still as the user would see it.
            EXPECT_TRUE(f->grab().save(path + QStringLiteral("-dialog.png")));
            f->cmdOk_Click();
        }
        return int(QDialog::Accepted);
    });
    click(3000, 0);
    // Lets the main window repaint with the new piping before it is grabbed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path + QStringLiteral(".png")));
}

}  // namespace
